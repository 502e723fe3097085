// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MidiFile.h"

#include <algorithm>
#include <tuple>

namespace quintora::music {

namespace {

using Bytes = std::vector<std::uint8_t>;

void append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// The most significant byte goes first and bits beyond byteCount bytes are cut off: 500000 in
// three bytes gives 07 A1 20.
void appendBigEndian(Bytes& out, std::uint32_t value, int byteCount)
{
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The tick counts from the beginning of the piece, and data is the bare message. The distance to
// the previous event is added by trackChunk, once the order is known.
struct Event {
    int tick;
    Bytes data;
};

Bytes textMeta(std::uint8_t type, const std::string& text)
{
    Bytes data{0xFF, type};
    // The length counts bytes, not characters, so text with multi-byte characters still reads back
    // whole.
    append(data, variableLength(static_cast<std::uint32_t>(text.size())));
    data.insert(data.end(), text.begin(), text.end());
    return data;
}

// The sort is stable, so events of one tick keep the order the caller gave them. No tick may be
// below 0, since distances are measured from 0 and written unsigned.
Bytes trackChunk(std::vector<Event> events)
{
    // Note-offs sort before note-ons of the same tick, so a repeated key is released
    // before it sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
    Bytes body;
    int lastTick = 0;
    for (const Event& event : events) {
        // Each event stores its distance from the one before: ticks 0, 480, 480 are written as 0,
        // 480, 0.
        append(body, variableLength(static_cast<std::uint32_t>(event.tick - lastTick)));
        append(body, event.data);
        lastTick = event.tick;
    }
    // Every MIDI track must close with this end-of-track event, here right at the last event's
    // tick.
    append(body, {0x00, 0xFF, 0x2F, 0x00});

    Bytes chunk{'M', 'T', 'r', 'k'};
    // The length covers the body without the eight header bytes, so the body has to be finished
    // first.
    appendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    append(chunk, body);
    return chunk;
}

Bytes conductorTrack(const Song& song)
{
    std::vector<Event> events;
    events.push_back({0, textMeta(0x03, song.title)});
    Bytes tempo{0xFF, 0x51, 0x03};
    appendBigEndian(tempo, static_cast<std::uint32_t>(song.microsecondsPerQuarter), 3);
    events.push_back({0, tempo});
    // Metre over a quarter-note beat, a click every beat, eight 32nds a quarter.
    events.push_back({0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(song.beatsPerBar), 2, 24, 8}});
    return trackChunk(events);
}

Bytes partTrack(const Part& part)
{
    const auto channel = static_cast<std::uint8_t>(part.channel & 0x0F);
    const auto control = static_cast<std::uint8_t>(0xB0 | channel);
    std::vector<Event> events;
    // The set-up events go in ahead of the notes, so a note at tick 0 already sounds with the
    // right program, volume and pan.
    events.push_back({0, textMeta(0x03, part.name)});
    events.push_back({0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(part.program)}});
    // Data bytes must lie in 0..127: a set top bit would make a reader take them for a status
    // byte.
    events.push_back({0, {control, 7, static_cast<std::uint8_t>(part.volume)}});
    events.push_back({0, {control, 10, static_cast<std::uint8_t>(part.pan)}});
    events.push_back({0, {control, 91, static_cast<std::uint8_t>(part.reverb)}});

    std::vector<Note> notes = part.notes;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return std::tie(a.start, a.key) < std::tie(b.start, b.key); });
    std::vector<Event> offs;
    std::vector<Event> ons;
    for (const Note& note : notes) {
        const auto key = static_cast<std::uint8_t>(note.key);
        ons.push_back(
            {note.start, {static_cast<std::uint8_t>(0x90 | channel), key, static_cast<std::uint8_t>(note.velocity)}});
        // The length must be above 0, or the release would sort before its own note-on.
        offs.push_back({note.start + note.length, {static_cast<std::uint8_t>(0x80 | channel), key, 0}});
    }
    // Releases are added before note-ons; the stable sort in trackChunk depends on this to put
    // them first within a tick.
    events.insert(events.end(), offs.begin(), offs.end());
    events.insert(events.end(), ons.begin(), ons.end());
    return trackChunk(events);
}

} // namespace

// Collects seven-bit groups from the low end, then reverses them: 480 gives 60, then 83, and is
// returned as 83 60. The first byte is stored before the loop, so 0 still yields one byte.
Bytes variableLength(std::uint32_t value)
{
    Bytes reversed{static_cast<std::uint8_t>(value & 0x7F)};
    for (value >>= 7; value != 0; value >>= 7)
        reversed.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    return Bytes(reversed.rbegin(), reversed.rend());
}

Bytes midiFileBytes(const Song& song)
{
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    // The extra track is the conductor's.
    appendBigEndian(file, static_cast<std::uint32_t>(song.parts.size() + 1), 2);
    // Must stay below 32768, because the top bit of this field switches the file to time-code
    // units.
    appendBigEndian(file, static_cast<std::uint32_t>(song.ticksPerQuarter), 2);
    append(file, conductorTrack(song));
    for (const Part& part : song.parts)
        append(file, partTrack(part));
    return file;
}

} // namespace quintora::music
