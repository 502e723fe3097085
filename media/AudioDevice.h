// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>
#include <atomic>
#include <future>

namespace quintora {

struct AudioOutputFunctions;

// The one audio output that music and move sound share. Loads the audio output module
// and opens the system's device in the background, so that neither holds up the
// window; closes the device when destroyed. Without a usable device it ends up closed
// and everything that plays through it stays silent.
class AudioDevice : public QObject {
    Q_OBJECT
public:
    enum class Opening {
        Now,
        // Once the application has painted its first window (or a second has passed),
        // so that loading the audio libraries does not compete with the first frame.
        AfterFirstFrame,
    };
    explicit AudioDevice(Opening when = Opening::Now, QObject* parent = nullptr);
    ~AudioDevice() override;

    bool isOpen() const { return state_ == State::Open; }
    // True until the background open has ended, one way or the other.
    bool isOpening() const { return state_ == State::Opening; }
    // The output's functions while the device is open, else null.
    const AudioOutputFunctions* output() const;

signals:
    // Sent on the device's thread when the background open has ended; isOpen() tells how.
    void settled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Opening, Open, Unavailable };
    void startOpening();
    void settle(bool open);

    State state_ = State::Opening;
    std::atomic<bool> deviceOpen_{false}; // set by the opening thread
    std::future<void> opening_;
};

} // namespace quintora
