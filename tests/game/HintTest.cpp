// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Hint.h"
#include "BoardFixtures.h"
#include "opponent/CellChoice.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

// Checks which cell a hint suggests and what it draws, on boards set up stone by stone. Each test
// goes through hint, which copies the state, clears the recorded view calls, runs showHint and
// returns the calls it made. The same helper checks that the game is unchanged, so the tests
// themselves look only at the mark, the suggested cell and the result.
struct Hint : GameFixture {
    // Asks for a hint and checks that the game itself is exactly as it was.
    Calls hint(Random& random)
    {
        const GameState before = *state;
        view.calls.clear();
        showHint(*state, settings, random, view);
        EXPECT_TRUE(sameGame(*state, before)) << "the hint changed the game";
        return view.calls;
    }
};

TEST_F(Hint, SuggestsTheHumansFiveBeforeTheBlockAtEveryLevel)
{
    const std::pair<int32_t, bool> levels[] = {{1, false}, {1, true}, {2, false}, {2, true}, {3, false}};
    for (const auto& [level, weakened] : levels) {
        state = newBoard(10);
        // Both sides have four in a row with open ends, so blocking at row 7 competes with winning
        // at row 2. The hint must take the win.
        put(*state, CellHuman, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {9, 9}});
        put(*state, CellComputer, {{2, 7}, {3, 7}, {4, 7}, {5, 7}, {9, 5}});
        settings.skillLevel = level;
        // The first draw is fixed so that levels 1 and 2 are tried both weakened and at full
        // strength.
        Random random = randomWithFirstDraw(weakeningFor(level).chance, weakened ? 1 : 0);

        EXPECT_EQ(hint(random), Calls{"hint 1,2"}) << "level " << level;
        EXPECT_EQ(state->hintX, 1);
        EXPECT_EQ(state->hintY, 2);
        EXPECT_EQ(state->moveX, 1) << "the suggested cell stays the move";
        EXPECT_EQ(state->moveY, 2);
    }
}

TEST_F(Hint, BlocksTheComputersFour)
{
    put(*state, CellHuman, {{9, 9}, {8, 2}});
    put(*state, CellComputer, {{3, 6}, {3, 7}, {3, 8}, {3, 9}});
    Random random(1);

    EXPECT_EQ(hint(random), Calls{"hint 3,10"});
}

TEST_F(Hint, SecondHintWipesTheFirstMark)
{
    put(*state, CellHuman, {{5, 5}});
    put(*state, CellComputer, {{4, 4}});
    Random random(1);

    const Calls first = hint(random);
    ASSERT_EQ(first.size(), 1u);
    // Cuts off the five characters of "hint ", so "hint 4,8" would leave "4,8" for the two calls
    // expected next.
    const std::string cell = first[0].substr(5);
    EXPECT_EQ(hint(random), (Calls{"tile " + cell + " 0", "hint " + cell}));
}

TEST_F(Hint, NeverEndsTheGame)
{
    struct Case {
        const char* name;
        int32_t size;
    };
    // The suggestion completes the human's five, or takes the last free cell.
    for (const Case& c : {Case{"five", 10}, Case{"last cell", 5}}) {
        state = newBoard(c.size);
        if (c.size == 5) {
            fillWithoutFive(*state);
            clear(*state, {{2, 4}});
        } else {
            // The computer's stone on 4,3 closes one end, so 4,8 is the only cell that completes
            // the five.
            put(*state, CellHuman, {{4, 4}, {4, 5}, {4, 6}, {4, 7}});
            put(*state, CellComputer, {{4, 3}, {1, 1}, {9, 9}, {9, 1}});
        }
        Random random(1);

        const Calls calls = hint(random);

        EXPECT_EQ(state->gameResult, GameResult::InPlay) << c.name;
        EXPECT_EQ(calls, Calls{c.size == 5 ? "hint 2,4" : "hint 4,8"}) << c.name;
    }
}

TEST_F(Hint, DoesNothingOnAFinishedGame)
{
    for (const GameResult result : {GameResult::HumanFive, GameResult::ComputerFive, GameResult::FullBoard}) {
        state->gameResult = result;
        // A mark set by hand shows that a finished game returns before the old hint is wiped.
        state->hintX = 3;
        state->hintY = 3;
        Random random(1);

        EXPECT_TRUE(hint(random).empty()) << result;
        EXPECT_EQ(state->hintX, 3);
    }
}

TEST_F(Hint, NoMarkWithoutAFreeCell)
{
    // A loaded full board can still be in play.
    state = newBoard(5);
    // The stones are placed directly, so no turn sets a result and the full board still counts as
    // in play.
    fillWithoutFive(*state);
    state->hintX = 2;
    state->hintY = 2;
    Random random(1);

    EXPECT_EQ(hint(random), Calls{"tile 2,2 2"});
    // Cells count from 1, so 0 stands for no hint.
    EXPECT_EQ(state->hintX, 0);
    EXPECT_EQ(state->hintY, 0);
}

TEST_F(Hint, EmptyFieldGetsARandomFreeCell)
{
    Random random(3);
    const Calls calls = hint(random);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(state->isPlayCell(state->hintX, state->hintY));
    EXPECT_EQ(calls[0], "hint " + std::to_string(state->hintX) + "," + std::to_string(state->hintY));
}

} // namespace
} // namespace quintora::test
