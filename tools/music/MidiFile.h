// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quintora::music {

struct Note {
    int start = 0;  // ticks from the beginning of the piece
    int length = 0; // ticks
    int key = 60;   // MIDI key, 60 = middle C
    int velocity = 64;
};

// One instrument on its own MIDI channel.
struct Part {
    std::string name;
    int channel = 0;
    int program = 0; // General MIDI program, 0-based
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<Note> notes;
};

struct Song {
    std::string title;
    int ticksPerQuarter = 480;
    int microsecondsPerQuarter = 500000;
    int beatsPerBar = 4;
    std::vector<Part> parts;
};

// A standard MIDI file of format 1: a first track with the title, tempo and metre,
// then one track a part.
std::vector<std::uint8_t> midiFileBytes(const Song& song);

// MIDI's variable-length number: seven bits a byte, most significant first, the top
// bit set on every byte but the last.
std::vector<std::uint8_t> variableLength(std::uint32_t value);

} // namespace quintora::music
