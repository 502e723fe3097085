// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Redo gives back the last move as play left it, whatever moved it since the undo, so
// that a replayed five is found and marked through it again.
#include "BoardFixtures.h"
#include "core/WinningLine.h"
#include "game/Hint.h"
#include "game/UndoRedo.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

struct RedoLastMove : PlayFixture {};

TEST_F(RedoLastMove, ReplayedFiveNamesItsStoneAfterAHintOrAPressOnATakenCell)
{
    struct Case {
        const char* name;
        bool humanFive;
        bool hint; // else a press on a taken cell
    };
    for (const Case& c : {Case{"human five, hint", true, true}, Case{"human five, taken cell", true, false},
                          Case{"computer five, hint", false, true}, Case{"computer five, taken cell", false, false}}) {
        state = newBoard(10);
        put(*state, CellHuman, {{3, 3}, {4, 3}, {5, 3}, {6, 3}});
        if (!c.humanFive)
            put(*state, CellComputer, {{9, 5}, {9, 6}, {9, 7}, {9, 8}});
        play(c.humanFive ? 7 : 1, c.humanFive ? 3 : 10);
        ASSERT_EQ(state->gameResult, c.humanFive ? GameResult::HumanFive : GameResult::ComputerFive) << c.name;
        const std::pair<int, int> last{state->moveX, state->moveY};

        undoTurn(*state, view);
        if (c.hint)
            showHint(*state, settings, random, view);
        else
            play(3, 3);
        ASSERT_NE(std::make_pair(state->moveX, state->moveY), last) << c.name;
        redoTurn(*state, view);

        EXPECT_EQ(std::make_pair(state->moveX, state->moveY), last) << c.name;
        EXPECT_TRUE(hasFiveThrough(*state, state->moveX, state->moveY)) << c.name;
    }
}

} // namespace
} // namespace quintora::test
