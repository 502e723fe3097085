// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How often each skill level weakens its reply, and that the hint plays at the chosen level.
#include "BoardFixtures.h"
#include "game/Hint.h"
#include "opponent/MoveChoice.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

using Cell = std::pair<int, int>;

// With one stone of the other side at (5, 5) of a 10 x 10 field, the plain reply is (4, 4);
// a weakened one is (2, 2) at level 1 and (3, 3) at level 2.
struct LevelCase {
    int32_t level;
    int32_t chance; // the weakening fires when a draw from 0..chance-1 is 1; 0 for never
    Cell weakened;
};
constexpr LevelCase Levels[] = {{1, 4, {2, 2}}, {2, 10, {3, 3}}, {3, 0, {4, 4}}};
constexpr Cell Plain{4, 4};

TEST(Weakening, FiresOnceInFourAtLevelOneOnceInTenAtLevelTwoAndNeverAtLevelThree)
{
    // Every reply draws one number, so a generator with the same seed, asked with the
    // chance written here, tells beforehand which replies must be weakened.
    constexpr int Replies = 400;
    for (const LevelCase& c : Levels) {
        Random random(2024);
        Random foresight(2024);
        int weakened = 0;
        for (int i = 0; i < Replies; ++i) {
            auto state = newBoard(10);
            put(*state, CellHuman, {{5, 5}});
            const bool fires = foresight(c.chance) == 1;

            playComputerMove(*state, c.level, random);

            ASSERT_EQ(Cell(state->moveX, state->moveY), fires ? c.weakened : Plain)
                << "level " << c.level << ", reply " << i;
            weakened += fires ? 1 : 0;
        }
        // The seed must show both kinds of reply at the weakening levels.
        if (c.chance > 0) {
            EXPECT_GT(weakened, Replies / c.chance / 2) << "level " << c.level;
        }
    }
}

TEST(HintLevel, SuggestsWhatTheChosenLevelWouldPlay)
{
    for (const LevelCase& c : Levels) {
        for (const bool fires : {false, true}) {
            if (c.chance == 0 && fires)
                continue;
            // The computer's lone stone is what the hint answers, as the computer answers the human's.
            auto state = newBoard(10);
            put(*state, CellComputer, {{5, 5}});
            const Settings settings{.skillLevel = c.level, .skinIndex = 1};
            Random random = c.chance > 0 ? randomWithFirstDraw(c.chance, fires ? 1 : 0) : Random(1);
            RecordingView view;

            showHint(*state, settings, random, view);

            EXPECT_EQ(Cell(state->hintX, state->hintY), fires ? c.weakened : Plain)
                << "level " << c.level << (fires ? " weakened" : " plain");
        }
    }
}

} // namespace
} // namespace quintora::test
