// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stored choices a start cannot use, as a hand-edited or older settings file gives them.
#include "game/Settings.h"
#include "core/Position.h"
#include "game/Skins.h"

#include <gtest/gtest.h>

namespace quintora::test {
namespace {

// Runs a table of stored choices through checkStoredChoices and compares the outcome with what the
// game is to start with. Each row holds two sets of the same six values: what was stored and what
// must come out. The loop copies the first set into a fresh Settings and a separate board size,
// then makes one call. That call changes both in place, so the checks read the same two objects
// afterwards.
struct Stored {
    int32_t skillLevel;
    int32_t skinIndex;
    int32_t boardSize;
    FrameStyle frameStyle;
    int32_t musicOn;
    int32_t soundOn;
};

// `started` spells out all six values, also those equal to `stored`, so a fallback that disturbs a
// neighbouring choice fails its row.
struct ChoicesCase {
    const char* name;
    Stored stored;
    Stored started;
};

constexpr FrameStyle Square = FrameStyle::Square;
constexpr FrameStyle Round = FrameStyle::Round;
constexpr FrameStyle Classic = FrameStyle::Classic;

// From the skill above Master to the cyclic skin, a row has one choice that must change: a skill
// of MaxSkillLevel + 1 with skin 2 and size 10 comes back as DefaultSkillLevel, 2 and 10. The
// limits themselves are usable, so the lowest and highest skill and size must come back untouched.
const ChoicesCase Cases[] = {
    {"usable choices stay", {3, 2, 15, Square, 1, 0}, {3, 2, 15, Square, 1, 0}},
    {"the lowest skill and size",
     {MinSkillLevel, 1, MinBoardSize, Classic, 0, 1},
     {MinSkillLevel, 1, MinBoardSize, Classic, 0, 1}},
    {"the highest skill and size",
     {MaxSkillLevel, SkinCount, MaxBoardSize, Round, 1, 1},
     {MaxSkillLevel, SkinCount, MaxBoardSize, Round, 1, 1}},
    {"an unread file: all zero",
     {0, 0, 0, Square, 0, 0},
     {DefaultSkillLevel, FallbackSkinIndex, DefaultBoardSize, Square, 0, 0}},
    {"skill above Master", {MaxSkillLevel + 1, 2, 10, Square, 0, 0}, {DefaultSkillLevel, 2, 10, Square, 0, 0}},
    {"negative skill", {-3, 2, 10, Square, 0, 0}, {DefaultSkillLevel, 2, 10, Square, 0, 0}},
    {"board too small", {1, 2, MinBoardSize - 1, Square, 0, 0}, {1, 2, DefaultBoardSize, Square, 0, 0}},
    {"board too large", {1, 2, MaxBoardSize + 1, Square, 0, 0}, {1, 2, DefaultBoardSize, Square, 0, 0}},
    {"unknown frame style", {1, 2, 10, static_cast<FrameStyle>(2), 0, 0}, {1, 2, 10, Round, 0, 0}},
    {"negative frame style", {1, 2, 10, static_cast<FrameStyle>(-1), 0, 0}, {1, 2, 10, Round, 0, 0}},
    {"skin past the cyclic ones", {1, MaxSkinIndex + 2, 10, Square, 0, 0}, {1, FallbackSkinIndex, 10, Square, 0, 0}},
    {"cyclic skin starts one back",
     {1, CyclicSkinBase + 3, 10, Square, 0, 0},
     {1, CyclicSkinBase + 2, 10, Square, 0, 0}},
    {"any music or sound but 0 is on", {1, 2, 10, Square, 7, -1}, {1, 2, 10, Square, 1, 1}},
};

TEST(StoredChoices, OutOfRangeChoicesGetTheirFallbackAndTheRestStay)
{
    for (const ChoicesCase& c : Cases) {
        // The checks below do not say which row they belong to; the trace adds its name to a
        // failure.
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.skillLevel = c.stored.skillLevel;
        settings.skinIndex = c.stored.skinIndex;
        settings.frameStyle = c.stored.frameStyle;
        settings.musicOn = c.stored.musicOn;
        settings.soundOn = c.stored.soundOn;
        settings.languageFile = "Languages\\Polski.lng";
        int32_t boardSize = c.stored.boardSize;

        checkStoredChoices(settings, boardSize);

        EXPECT_EQ(settings.skillLevel, c.started.skillLevel);
        EXPECT_EQ(settings.skinIndex, c.started.skinIndex);
        EXPECT_EQ(boardSize, c.started.boardSize);
        EXPECT_EQ(settings.frameStyle, c.started.frameStyle);
        EXPECT_EQ(settings.musicOn, c.started.musicOn);
        EXPECT_EQ(settings.soundOn, c.started.soundOn);
        EXPECT_EQ(settings.languageFile, "Languages\\Polski.lng") << "the language is checked when its file is read";
    }
}

} // namespace
} // namespace quintora::test
