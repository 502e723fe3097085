// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed music and move sound are what their generators make, and have the
// shape the game relies on.
#include "CalmPiece.h"
#include "MidiFile.h"
#include "StoneClick.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

namespace quintora::test {
using Bytes = std::vector<std::uint8_t>;

namespace {

// Reads the whole file byte for byte. A file that cannot be opened gives an empty vector, so the
// comparison or size check in the calling test fails instead of crashing.
Bytes committed(const char* name)
{
    std::ifstream in(std::string(QUINTORA_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Shifts the value so far up by eight bits before adding each byte, so the first byte ends up
// highest: 01 E0 reads as 0x01E0, or 480. With at() a read past the end throws and fails the test.
// The result holds four bytes, the largest count used here.
std::uint32_t bigEndian(const Bytes& b, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | b.at(at + i);
    return value;
}

// Same as bigEndian but starts from the last byte, so 44 AC 00 00 reads as 0x0000AC44, or 44100.
std::uint32_t littleEndian(const Bytes& b, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | b.at(at + i);
    return value;
}

// Compares every byte, so a change to the piece or to the MIDI writer needs the stored file
// rebuilt with it.
TEST(MusicFile, CommittedFileIsTheGeneratorsOutput)
{
    EXPECT_EQ(committed("music.mid"), music::midiFileBytes(music::calmPiece()))
        << "rebuild the target regenerate_music";
}

TEST(MusicFile, PieceLastsOneToTwoMinutes)
{
    const double seconds = music::lengthInSeconds(music::calmPiece());
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 120);
}

// Walks every track event by event: a wrong chunk length, delta time or event size
// shows up as a track that does not end exactly where its chunk does.
TEST(MusicFile, EveryTrackIsWellFormedAndReleasesEveryNote)
{
    const Bytes file = music::midiFileBytes(music::calmPiece());
    ASSERT_EQ(bigEndian(file, 0, 4), 0x4D546864u); // MThd
    ASSERT_EQ(bigEndian(file, 4, 4), 6u);
    EXPECT_EQ(bigEndian(file, 8, 2), 1u);
    const std::uint32_t tracks = bigEndian(file, 10, 2);
    // The file holds one track more than the piece has parts.
    EXPECT_EQ(tracks, music::calmPiece().parts.size() + 1);

    // The first track follows the 8 bytes of chunk name and length plus the 6 bytes of header data
    // checked above.
    std::size_t at = 14;
    for (std::uint32_t track = 0; track < tracks; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        ASSERT_EQ(bigEndian(file, at, 4), 0x4D54726Bu); // MTrk
        const std::size_t end = at + 8 + bigEndian(file, at + 4, 4);
        at += 8;
        int sounding = 0;
        bool ended = false;
        while (at < end && !ended) {
            // Each delta time byte with its top bit set has another after it. The loop also steps
            // over the last one, whose top bit is clear, and leaves `at` on the status byte.
            while (file.at(at++) & 0x80) {} // delta time
            const std::uint8_t status = file.at(at);
            ASSERT_TRUE(status & 0x80) << "running status is never written";
            // A meta event is FF, a type, a variable-length size and that many data bytes. Type 2F
            // ends the track.
            if (status == 0xFF) {
                ended = file.at(at + 1) == 0x2F;
                std::size_t length = at + 2;
                std::uint32_t size = 0;
                do
                    size = size << 7 | (file.at(length) & 0x7F);
                while (file.at(length++) & 0x80);
                // The loop above left `length` on the first data byte, so adding the size lands on
                // the next delta time.
                at = length + size;
                continue;
            }
            const int kind = status >> 4;
            // Only an 8x event lowers the count. A release written as a 9x event with velocity 0
            // would count as another note and leave `sounding` above zero.
            if (kind == 0x9)
                ++sounding;
            if (kind == 0x8)
                --sounding;
            at += kind == 0xC ? 2 : 3;
        }
        EXPECT_TRUE(ended);
        // The walk must stop exactly where the chunk length says: bytes left after the end event,
        // or an event running over, both fail here.
        EXPECT_EQ(at, end);
        EXPECT_EQ(sounding, 0);
    }
    EXPECT_EQ(at, file.size());
}

TEST(MidiFile, VariableLengthNumbers)
{
    // Seven bits go in each byte, highest first, with the top bit set on all but the last. 0x80 is
    // 1 * 128 + 0, hence 81 00. The values sit on both sides of the points where another byte is
    // needed, up to the 28 bits that fit in four.
    const std::vector<std::pair<std::uint32_t, Bytes>> cases{
        {0x00, {0x00}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [value, bytes] : cases)
        EXPECT_EQ(music::variableLength(value), bytes) << std::hex << value;
}

TEST(MidiFile, KeyNames)
{
    // The numbers follow 12 * (octave + 1) + semitone: F#5 is 72 + 6 = 78 and Bb3 is 48 + 10 = 58.
    EXPECT_EQ(music::keyNumber("C4"), 60);
    EXPECT_EQ(music::keyNumber("A4"), 69);
    EXPECT_EQ(music::keyNumber("F#5"), 78);
    EXPECT_EQ(music::keyNumber("Bb3"), 58);
    EXPECT_EQ(music::keyNumber("C0"), 12);
    for (const char* bad : {"", "H4", "C", "C#", "C10", "c4"})
        EXPECT_THROW(music::keyNumber(bad), std::invalid_argument) << bad;
}

TEST(SoundFile, CommittedFileIsTheGeneratorsOutput)
{
    EXPECT_EQ(committed("open.wav"), sound::waveFileBytes(sound::stoneClick()))
        << "rebuild the target regenerate_sound";
}

TEST(SoundFile, ShortMonoClickWithoutClippingOrOffsetThatEndsAtRest)
{
    const Bytes file = committed("open.wav");
    ASSERT_GE(file.size(), 44u);
    EXPECT_EQ(littleEndian(file, 20, 2), 1u); // PCM
    EXPECT_EQ(littleEndian(file, 22, 2), 1u); // mono
    EXPECT_EQ(littleEndian(file, 24, 4), 44100u);
    EXPECT_EQ(littleEndian(file, 34, 2), 16u);
    const std::uint32_t dataBytes = littleEndian(file, 40, 4);
    ASSERT_EQ(dataBytes + 44, file.size());

    std::vector<int> samples;
    // The cast to 16 bits brings the sign back: FF FF reads as 65535 and becomes -1.
    for (std::size_t at = 44; at < file.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(littleEndian(file, at, 2)));
    // 150 ms at 44100 samples a second is 6615 samples.
    EXPECT_LT(samples.size(), 44100u * 150 / 1000);

    int peak = 0;
    for (int s : samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 32767 / 2);
    EXPECT_LT(peak, 32767) << "clipped";

    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    // The average may be off zero by at most half a percent of full scale, about 163.
    EXPECT_LT(std::abs(mean), 32767 * 0.005);

    // The last 5 ms, 220 samples after rounding down, must each stay below 327, one percent of
    // full scale.
    const std::size_t tail = 44100 * 5 / 1000;
    for (std::size_t i = samples.size() - tail; i < samples.size(); ++i)
        ASSERT_LT(std::abs(samples[i]), 32767 / 100) << "sample " << i;
}

} // namespace
} // namespace quintora::test
