#include "media/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace quintora {

namespace {
// A small buffer keeps the move sound close to the click; 1024 frames is about 23 ms.
constexpr int MixerFrames = 1024;
}

AudioDevice::AudioDevice()
{
    // The audio subsystem pulls in SDL's event subsystem, which would otherwise take
    // over SIGINT and SIGTERM from the application.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audioStarted_)
        mixerOpen_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, MixerFrames) == 0;
}

AudioDevice::~AudioDevice()
{
    if (mixerOpen_)
        Mix_CloseAudio();
    if (audioStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace quintora
