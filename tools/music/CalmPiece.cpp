// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalmPiece.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quintora::music {

namespace {

constexpr int Quarter = 480;
constexpr int Eighth = Quarter / 2;
constexpr int Bar = 4 * Quarter;

// One bar of the piece: its chord and the flute's notes, each a key name and a
// length in eighths ("r" is a rest).
struct BarPlan {
    const char* chord;
    const char* melody;
};

constexpr std::array<BarPlan, 26> Plan{{
    // Two bars of piano alone.
    {"C", "r:8"},
    {"C", "r:8"},
    // First theme.
    {"C", "E5:3 D5:1 C5:2 G4:2"},
    {"Am", "A4:3 C5:1 E5:4"},
    {"F", "F5:2 E5:2 D5:2 C5:2"},
    {"G", "D5:6 r:2"},
    {"C", "E5:3 G5:1 G5:2 E5:2"},
    {"Em", "B4:3 C5:1 B4:2 G4:2"},
    {"F", "A4:2 C5:2 F5:2 E5:2"},
    {"G", "D5:4 B4:2 G4:2"},
    // Middle part, a little higher.
    {"Am", "C5:2 E5:2 A5:4"},
    {"F", "A5:2 G5:1 F5:1 C5:4"},
    {"C", "E5:2 G5:2 C6:3 B5:1"},
    {"G", "G5:4 D5:4"},
    {"Dm", "F5:3 E5:1 D5:2 A4:2"},
    {"G", "B4:2 D5:2 G5:2 F5:2"},
    {"C", "E5:6 D5:1 C5:1"},
    {"C", "C5:4 E5:2 G5:2"},
    // The theme's answer and the way home.
    {"F", "A5:4 G5:2 F5:2"},
    {"G", "G5:3 F5:1 E5:2 D5:2"},
    {"Em", "E5:3 D5:1 B4:4"},
    {"Am", "C5:2 E5:2 A5:2 G5:2"},
    {"Dm", "F5:4 E5:2 D5:2"},
    {"G7", "D5:3 E5:1 F5:2 D5:2"},
    {"C", "G5:3 F5:1 E5:4"},
    {"C", "C5:8"},
}};

int pitchClass(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: throw std::invalid_argument(std::string("not a note letter: ") + letter);
    }
}

// Pitch class of the name's letter and accidental; `rest` is what follows them.
int leadingPitchClass(std::string_view name, std::string_view& rest)
{
    if (name.empty())
        throw std::invalid_argument("empty note name");
    int pc = pitchClass(name[0]);
    rest = name.substr(1);
    if (!rest.empty() && (rest[0] == '#' || rest[0] == 'b')) {
        pc += rest[0] == '#' ? 1 : -1;
        rest = rest.substr(1);
    }
    return pc;
}

struct Chord {
    int root; // pitch class
    std::vector<int> intervals;
};

Chord chordNamed(std::string_view name)
{
    std::string_view quality;
    const int root = (leadingPitchClass(name, quality) + 12) % 12;
    if (quality.empty())
        return {root, {0, 4, 7}};
    if (quality == "m")
        return {root, {0, 3, 7}};
    if (quality == "7")
        return {root, {0, 4, 7, 10}};
    throw std::invalid_argument("unknown chord: " + std::string(name));
}

// The key of a pitch class in the octave that starts at `low`.
int keyFrom(int low, int pitch)
{
    return low + ((pitch - low) % 12 + 12) % 12;
}

std::vector<Note> flute()
{
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < Plan.size(); ++bar) {
        std::istringstream tokens(Plan[bar].melody);
        int tick = static_cast<int>(bar) * Bar;
        bool barStart = true;
        for (std::string token; tokens >> token;) {
            const auto colon = token.find(':');
            const int length = std::stoi(token.substr(colon + 1)) * Eighth;
            const std::string name = token.substr(0, colon);
            if (name != "r") {
                // Slightly detached, the first note of a bar a little stronger.
                notes.push_back({tick, length - Eighth / 8, keyNumber(name), barStart ? 78 : 70});
            }
            tick += length;
            barStart = false;
        }
        if (tick != static_cast<int>(bar + 1) * Bar)
            throw std::logic_error("melody of bar " + std::to_string(bar + 1) + " does not fill it");
    }
    return notes;
}

// Broken chords in eighths rising from the bass; the last bar holds the chord.
std::vector<Note> piano()
{
    constexpr std::array<int, 8> Accents{60, 50, 54, 48, 56, 48, 52, 46};
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < Plan.size(); ++bar) {
        const Chord chord = chordNamed(Plan[bar].chord);
        const int root = keyFrom(48, chord.root);
        const int third = root + 12 + chord.intervals[1];
        const std::array<int, 8> figure{root, root + 7, root + 12, third, root + 19, third, root + 12, root + 7};
        const int start = static_cast<int>(bar) * Bar;
        if (bar + 1 == Plan.size()) {
            for (int i = 0; i < 4; ++i) // rolled from the bottom
                notes.push_back({start + i * Eighth / 4, Bar - i * Eighth / 4, figure[i], 52});
            continue;
        }
        for (int i = 0; i < 8; ++i)
            notes.push_back({start + i * Eighth, Eighth, figure[i], Accents[i]});
    }
    return notes;
}

// The chord held through each bar, close to the middle of the keyboard.
std::vector<Note> strings()
{
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < Plan.size(); ++bar) {
        const Chord chord = chordNamed(Plan[bar].chord);
        for (int interval : chord.intervals)
            notes.push_back({static_cast<int>(bar) * Bar, Bar, keyFrom(55, chord.root + interval), 44});
    }
    return notes;
}

std::vector<Note> cello()
{
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < Plan.size(); ++bar)
        notes.push_back({static_cast<int>(bar) * Bar, Bar, keyFrom(36, chordNamed(Plan[bar].chord).root), 56});
    return notes;
}

} // namespace

int keyNumber(std::string_view name)
{
    std::string_view octave;
    const int pc = leadingPitchClass(name, octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9')
        throw std::invalid_argument("bad octave in note name: " + std::string(name));
    return 12 * (octave[0] - '0' + 1) + pc;
}

Song calmPiece()
{
    Song song;
    song.title = "Quintora - Quiet Board";
    song.ticksPerQuarter = Quarter;
    song.microsecondsPerQuarter = 60'000'000 / 72; // 72 beats a minute
    song.beatsPerBar = 4;
    song.parts = {
        {"Flute", 0, 73, 92, 76, 50, flute()},
        {"Piano", 1, 0, 100, 52, 40, piano()},
        {"Strings", 2, 48, 80, 64, 60, strings()},
        {"Cello", 3, 42, 84, 58, 45, cello()},
    };
    return song;
}

double lengthInSeconds(const Song& song)
{
    int lastTick = 0;
    for (const Part& part : song.parts)
        for (const Note& note : part.notes)
            lastTick = std::max(lastTick, note.start + note.length);
    return lastTick / static_cast<double>(song.ticksPerQuarter) * song.microsecondsPerQuarter / 1e6;
}

} // namespace quintora::music
