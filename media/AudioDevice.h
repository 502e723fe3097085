#pragma once

namespace quintora {

// The one audio output that music and move sound share. Opens SDL's audio and the
// mixer when made and closes them when destroyed; without a usable device it stays
// closed and everything that plays through it stays silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return mixerOpen_; }

private:
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
};

} // namespace quintora
