// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MidiFileCheck.h"
#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace quintora::test {
namespace {

// Passes the size explicitly because MIDI data contains zero bytes, which would end a plain C
// string early. The view borrows the bytes for this call only.
bool check(const QByteArray& bytes)
{
    return isStandardMidiFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Works on its own copy, so the shared ShortPiece stays whole for the other cases.
QByteArray withByte(QByteArray bytes, int at, char value)
{
    bytes[at] = value;
    return bytes;
}

TEST(MidiFileCheck, AcceptsWholeFilesEvenWithPadding)
{
    EXPECT_TRUE(check(ShortPiece));
    EXPECT_TRUE(check(ShortPiece + QByteArray(7, '\0')));
    QFile music(dataFile("music.mid"));
    ASSERT_TRUE(music.open(QIODevice::ReadOnly));
    EXPECT_TRUE(check(music.readAll()));
}

TEST(MidiFileCheck, RejectsDamagedFiles)
{
    // Offsets into ShortPiece: 4 to 7 hold the header length, 8 and 9 the format, 10 and 11 the
    // track count, 18 to 21 the track length. Setting byte 18 to 1 turns a length of 15 into
    // 0x0100000F.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"text", "MThd is how a MIDI file starts, but this is text"},
        {"track cut short", ShortPiece.chopped(1)},
        {"track missing", ShortPiece.left(14)},
        {"header length 5", withByte(ShortPiece, 7, 5)},
        {"header longer than the file", withByte(ShortPiece, 4, 1)},
        {"format 3", withByte(ShortPiece, 9, 3)},
        {"no tracks announced", withByte(ShortPiece, 11, 0)},
        {"two tracks announced, one there", withByte(ShortPiece, 11, 2)},
        {"track length beyond the file", withByte(ShortPiece, 18, 1)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(check(c.bytes)) << c.what;
}

} // namespace
} // namespace quintora::test
