// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MidiFileCheck.h"

#include <cstdint>

namespace quintora {

namespace {

// Walks a byte string chunk by chunk, without looking at the track events, to decide whether it is
// a whole MIDI file. Numbers are read through bigEndian, which checks no bounds, so the caller
// compares sizes first.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

bool isStandardMidiFile(std::string_view bytes)
{
    constexpr std::size_t ChunkHead = 8;
    if (bytes.size() < ChunkHead + 6 || bytes.substr(0, 4) != "MThd")
        return false;
    const std::uint32_t headerLength = bigEndian(bytes, 4, 4);
    if (headerLength < 6 || headerLength > bytes.size() - ChunkHead)
        return false;
    const std::uint32_t format = bigEndian(bytes, 8, 2);
    const std::uint32_t announcedTracks = bigEndian(bytes, 10, 2);
    if (format > 2 || announcedTracks == 0)
        return false;

    std::uint32_t tracks = 0;
    // Bytes too few for another chunk are padding, which some writers leave.
    for (std::size_t at = ChunkHead + headerLength; bytes.size() - at >= ChunkHead;) {
        const std::uint32_t length = bigEndian(bytes, at + 4, 4);
        // Cannot wrap, as the loop leaves at least 8 bytes; it also keeps at from passing the end,
        // on which the unsigned loop condition relies.
        if (length > bytes.size() - at - ChunkHead)
            return false;
        if (bytes.substr(at, 4) == "MTrk")
            ++tracks;
        // With a header length of 6 the first chunk is at 14; a length of 20 there moves on to 42.
        at += ChunkHead + length;
    }
    return tracks >= announcedTracks;
}

} // namespace quintora
