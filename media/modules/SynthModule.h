// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions of the MIDI synthesiser module, loaded at run time only when the music
// is first switched on.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quintora {

struct SynthFunctions {
    // A synthesiser on the General MIDI font; null when the font cannot be loaded.
    // `ended` runs on the audio thread once a piece has played to its end.
    void* (*create)(const char* soundFont, int sampleRate, void (*ended)(void* context), void* context);
    void (*destroy)(void* synth);
    // Plays the MIDI file in `bytes` from its beginning, replacing the piece before;
    // false when the synthesiser cannot read it.
    bool (*start)(void* synth, const char* bytes, std::size_t size);
    // Stops the piece and silences every note.
    void (*stop)(void* synth);
    bool (*isPlaying)(void* synth);
    // Renders interleaved 16-bit stereo; the audio thread's music source. Never called
    // at the same time as start or stop.
    void (*render)(void* synth, std::int16_t* samples, int frames);
};

inline constexpr const char* SynthEntry = "quintoraSynth";

} // namespace quintora
