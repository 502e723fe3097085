#include "media/MoveSound.h"

#include "media/AudioDevice.h"

#include <SDL_mixer.h>

namespace quintora {

namespace {
// Every move sound uses this one mixer channel, so a new one replaces the last.
constexpr int MoveChannel = 0;
}

MoveSound::MoveSound(const AudioDevice& device, const QString& file, std::function<void()> beep)
    : beep_(std::move(beep))
{
    if (device.isOpen())
        chunk_ = Mix_LoadWAV(file.toUtf8().constData());
}

MoveSound::~MoveSound()
{
    if (chunk_ == nullptr)
        return;
    Mix_HaltChannel(MoveChannel);
    Mix_FreeChunk(chunk_);
}

void MoveSound::play()
{
    if (chunk_ != nullptr) {
        Mix_HaltChannel(MoveChannel);
        if (Mix_PlayChannel(MoveChannel, chunk_, 0) == MoveChannel)
            return;
    }
    if (beep_)
        beep_();
}

} // namespace quintora
