// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QMetaObject>
#include <QString>
#include <functional>

namespace quintora {

class AudioDevice;
struct AudioOutputFunctions;

// The sound of the human's stone. Plays in the background; a sound still playing is
// cut off by the next one. Without the sound file or an audio device, and while the
// device is still opening, it falls back to the beep it is given (the window system's
// beep in the game). Destroy it before the device it plays through.
class MoveSound {
public:
    MoveSound(const AudioDevice& device, const QString& file, std::function<void()> beep);
    ~MoveSound();
    MoveSound(const MoveSound&) = delete;
    MoveSound& operator=(const MoveSound&) = delete;

    // Returns at once.
    void play();
    // True while the sound is heard.
    bool isPlaying() const;

private:
    void load(const AudioDevice& device, const QString& file);

    const AudioOutputFunctions* output_ = nullptr;
    void* sound_ = nullptr;
    std::function<void()> beep_;
    QMetaObject::Connection waitForDevice_;
};

} // namespace quintora
