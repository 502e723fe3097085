#pragma once
#include <QString>
#include <functional>

struct Mix_Chunk;

namespace quintora {

class AudioDevice;

// The sound of the human's stone. Plays in the background; a sound still playing is
// cut off by the next one. Without the sound file or an audio device it falls back
// to the beep it is given (the window system's beep in the game).
// Destroy it before the device it plays through.
class MoveSound {
public:
    MoveSound(const AudioDevice& device, const QString& file, std::function<void()> beep);
    ~MoveSound();
    MoveSound(const MoveSound&) = delete;
    MoveSound& operator=(const MoveSound&) = delete;

    // Returns at once.
    void play();

private:
    Mix_Chunk* chunk_ = nullptr;
    std::function<void()> beep_;
};

} // namespace quintora
