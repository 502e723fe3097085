// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions of the audio output module, which the game loads at run time so that
// SDL and the sound server's libraries stay out of its start-up.
#pragma once
#include <cstdint>

namespace quintora {

// Fills `frames` frames of interleaved 16-bit stereo; runs on the audio thread.
using MusicRender = void (*)(void* context, std::int16_t* samples, int frames);

struct AudioOutputFunctions {
    // Opens the system's default output at 44.1 kHz, 16-bit stereo, with a buffer of
    // `frames` frames; false when there is no usable device.
    bool (*open)(int frames);
    void (*close)();
    // A sound file converted for the output; null when it cannot be read.
    void* (*loadSound)(const char* path);
    void (*freeSound)(void* sound);
    // Starts the sound from its beginning, cutting off the one still playing.
    void (*playSound)(void* sound);
    bool (*isSoundPlaying)();
    // The music mixed under the sounds, or none when `render` is null. Returns once the
    // audio thread no longer uses the source set before.
    void (*setMusic)(MusicRender render, void* context);
};

// The name the module exports its functions under.
inline constexpr const char* AudioOutputEntry = "quintoraAudioOutput";

} // namespace quintora
