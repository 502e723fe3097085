// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The audio output module: one SDL audio device that mixes the move sound over the
// music. Built as a module of its own so that the game loads SDL after its window shows.
#include "media/modules/AudioOutputModule.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace quintora {

namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;

struct Sound {
    std::vector<std::int16_t> samples; // interleaved stereo at the device's rate
};

// The device and what its thread plays; the audio thread reads these with the device
// locked, everything else changes them with the device locked.
SDL_AudioDeviceID device = 0;
const Sound* playing = nullptr;
std::size_t playedSamples = 0;
MusicRender music = nullptr;
void* musicContext = nullptr;

std::int16_t clampedSum(std::int16_t a, std::int16_t b)
{
    const int sum = a + b;
    return static_cast<std::int16_t>(
        std::clamp<int>(sum, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void SDLCALL mix(void*, Uint8* stream, int bytes)
{
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    if (music != nullptr)
        music(musicContext, out, static_cast<int>(samples / Channels));
    else
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
    if (playing == nullptr)
        return;
    const std::size_t count = std::min(samples, playing->samples.size() - playedSamples);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = clampedSum(out[i], playing->samples[playedSamples + i]);
    playedSamples += count;
    if (playedSamples == playing->samples.size())
        playing = nullptr;
}

// Runs `change` while the audio thread is outside its callback.
template <class Change> void locked(Change change)
{
    SDL_LockAudioDevice(device);
    change();
    SDL_UnlockAudioDevice(device);
}

bool open(int frames)
{
    // The audio subsystem pulls in SDL's event subsystem, which would otherwise take
    // over SIGINT and SIGTERM from the application.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = static_cast<Uint16>(frames);
    wanted.callback = mix;
    // No changes allowed: SDL converts to whatever the hardware takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void close()
{
    if (device == 0)
        return;
    SDL_CloseAudioDevice(device);
    device = 0;
    playing = nullptr;
    music = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* loadSound(const char* path)
{
    SDL_AudioSpec fileFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path, &fileFormat, &buffer, &length) == nullptr)
        return nullptr;
    SDL_AudioCVT convert;
    const int needed = SDL_BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels, fileFormat.freq,
                                         AUDIO_S16SYS, Channels, SampleRate);
    auto* sound = new Sound;
    if (needed >= 0) {
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
        std::memcpy(work.data(), buffer, length);
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        if (needed == 0 || SDL_ConvertAudio(&convert) == 0) {
            const auto converted = static_cast<std::size_t>(needed == 0 ? convert.len : convert.len_cvt);
            sound->samples.resize(converted / sizeof(std::int16_t));
            std::memcpy(sound->samples.data(), work.data(), sound->samples.size() * sizeof(std::int16_t));
        }
    }
    SDL_FreeWAV(buffer);
    if (sound->samples.empty()) {
        delete sound;
        return nullptr;
    }
    return sound;
}

void freeSound(void* sound)
{
    locked([sound] {
        if (playing == sound)
            playing = nullptr;
    });
    delete static_cast<Sound*>(sound);
}

void playSound(void* sound)
{
    locked([sound] {
        playing = static_cast<const Sound*>(sound);
        playedSamples = 0;
    });
}

bool isSoundPlaying()
{
    bool result = false;
    locked([&result] { result = playing != nullptr; });
    return result;
}

void setMusic(MusicRender render, void* context)
{
    locked([render, context] {
        music = render;
        musicContext = context;
    });
}

constexpr AudioOutputFunctions Functions{open, close, loadSound, freeSound, playSound, isSoundPlaying, setMusic};

} // namespace

} // namespace quintora

extern "C" __attribute__((visibility("default"))) const quintora::AudioOutputFunctions* quintoraAudioOutput()
{
    return &quintora::Functions;
}
