// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics counters and the move number: each finished game lands in its own
// counter, and no counter wraps past the 32-bit maximum.
#include "BoardFixtures.h"
#include "game/Statistics.h"
#include "game/UndoRedo.h"
#include <gtest/gtest.h>
#include <limits>

namespace quintora::test {
namespace {

using Stats = std::array<int32_t, 4>;
constexpr int32_t Most = std::numeric_limits<int32_t>::max();

struct Counters : PlayFixture {};

TEST(CountFinishedGame, EachResultGoesToItsOwnCounterAndStopsAtTheMaximum)
{
    struct Case {
        const char* name;
        GameResult result;
        Stats before;
        Stats after;
    };
    const Case cases[] = {
        {"in play", GameResult::InPlay, {4, 1, 2, 1}, {4, 1, 2, 1}},
        {"human five", GameResult::HumanFive, {4, 1, 2, 1}, {5, 2, 2, 1}},
        {"computer five", GameResult::ComputerFive, {4, 1, 2, 1}, {5, 1, 3, 1}},
        {"draw", GameResult::FullBoard, {4, 1, 2, 1}, {5, 1, 2, 2}},
        {"all at the maximum", GameResult::FullBoard, {Most, Most, Most, Most}, {Most, Most, Most, Most}},
        {"only the total at the maximum", GameResult::HumanFive, {Most, 7, 0, 0}, {Most, 8, 0, 0}},
        {"one below", GameResult::ComputerFive, {Most - 1, 0, Most - 1, 0}, {Most, 0, Most, 0}},
    };
    for (const Case& c : cases) {
        auto state = newBoard(5);
        state->gameResult = c.result;
        state->stats = c.before;

        countFinishedGame(*state);

        EXPECT_EQ(state->stats, c.after) << c.name;
        EXPECT_EQ(state->gameResult, c.result) << c.name;
    }
}

TEST_F(Counters, DrawnGameIsCountedAsADrawWhenTheNextGameStarts)
{
    // Two free cells on a full 5 x 5 field: the human takes one, the computer the last.
    state = newBoard(5);
    fillWithoutFive(*state);
    clear(*state, {{2, 2}, {4, 4}});
    play(2, 2);
    ASSERT_EQ(state->gameResult, GameResult::FullBoard);

    newGame(*state, settings, view);

    EXPECT_EQ(state->stats, (Stats{1, 0, 0, 1}));
}

TEST_F(Counters, MoveNumberStaysAtTheMaximumThroughATurnAndARedo)
{
    play(5, 5);
    undoTurn(*state, view);
    state->moveNumber = Most;

    redoTurn(*state, view);
    EXPECT_EQ(state->moveNumber, Most) << "redo";
    EXPECT_EQ(state->cell(5, 5), CellHuman);

    play(8, 8);
    EXPECT_EQ(state->moveNumber, Most) << "turn";
    EXPECT_EQ(state->cell(8, 8), CellHuman);
}

} // namespace
} // namespace quintora::test
