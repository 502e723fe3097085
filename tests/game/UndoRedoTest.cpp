// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/UndoRedo.h"
#include "BoardFixtures.h"
#include "game/TurnCycle.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

struct UndoRedo : PlayFixture {
    // A record written straight into the history and onto the board.
    void record(int x, int y, int player, GameResult result = GameResult::InPlay)
    {
        state->history.append({x, y, player, result});
        state->cell(x, y) = static_cast<uint8_t>(player);
        ++state->stoneCount;
        if (player == CellHuman)
            ++state->moveNumber;
    }

    Calls undo()
    {
        view.calls.clear();
        undoTurn(*state, view);
        return view.calls;
    }

    Calls redo()
    {
        view.calls.clear();
        redoTurn(*state, view);
        return view.calls;
    }
};

// Every play cell drawn from its code, column by column.
Calls fullRedraw(const GameState& state)
{
    Calls calls;
    for (int x = 1; x <= state.boardSize; ++x)
        for (int y = 1; y <= state.boardSize; ++y)
            calls.push_back("tile " + std::to_string(x) + "," + std::to_string(y) + " "
                            + std::to_string(state.cell(x, y)));
    return calls;
}

Calls joined(Calls first, const Calls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(UndoRedo, FirstTurnTakenBackAndReplayed)
{
    play(5, 5);

    EXPECT_EQ(undo(), (Calls{"tile 4,4 0", "tile 5,5 0"}));
    EXPECT_EQ(countStones(*state), 0);
    EXPECT_EQ(state->history.top, 0);
    EXPECT_EQ(state->moveNumber, 0);
    EXPECT_EQ(state->stoneCount, 0);
    EXPECT_EQ(state->history.redoCount, 2);

    EXPECT_EQ(redo(), (Calls{"tile 5,5 1", "tile 4,4 2"}));
    EXPECT_EQ(state->cell(5, 5), CellHuman);
    EXPECT_EQ(state->cell(4, 4), CellComputer);
    EXPECT_EQ(state->history.top, 2);
    EXPECT_EQ(state->moveNumber, 1);
    EXPECT_EQ(state->stoneCount, 2);
    EXPECT_EQ(state->history.redoCount, 0);
}

TEST_F(UndoRedo, HumanFiveIsTakenBackAloneAndMarkedAgainOnRedo)
{
    for (int i = 0; i < 4; ++i) {
        record(2 + i, 2, CellHuman);
        record(9, 9 - i, CellComputer);
    }
    record(6, 2, CellHuman, GameResult::HumanFive);
    state->gameResult = GameResult::HumanFive;
    const Calls redraw = fullRedraw(*state);

    EXPECT_EQ(undo(), joined(redraw, {"tile 6,2 0"})) << "the whole board wipes the line";
    EXPECT_EQ(state->gameResult, GameResult::InPlay);
    EXPECT_EQ(state->history.top, 8);
    EXPECT_EQ(state->history.redoCount, 1);
    EXPECT_EQ(state->moveNumber, 4);
    EXPECT_EQ(state->stoneCount, 8);

    EXPECT_EQ(redo(), (Calls{"tile 6,2 1", "dl 2,2 6,2"}));
    EXPECT_EQ(state->gameResult, GameResult::HumanFive);
    EXPECT_EQ(state->moveNumber, 5);
    EXPECT_EQ(state->history.redoCount, 0);
    EXPECT_EQ(state->stoneCount, 9);
}

TEST_F(UndoRedo, FullBoardIsTakenBackAndReplayedWithoutALine)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> free; // the human takes the first
        Calls undoTail;
        Calls redoCalls;
    };
    const Case cases[] = {
        {"draw record", {{3, 3}}, {"tile 3,3 0"}, {"tile 3,3 1"}},
        {"computer's last stone", {{3, 3}, {2, 3}}, {"tile 2,3 0", "tile 3,3 0"}, {"tile 3,3 1", "tile 2,3 2"}},
    };
    for (const Case& c : cases) {
        // A loaded position: stones without history.
        state = newBoard(5);
        fillWithoutFive(*state);
        for (const auto& cell : c.free)
            clear(*state, {cell});
        state->moveNumber = 11;
        const GameState loaded = *state;
        play(3, 3);
        ASSERT_EQ(state->gameResult, GameResult::FullBoard) << c.name;
        const GameState full = *state;

        EXPECT_EQ(undo(), joined(fullRedraw(full), c.undoTail)) << c.name;
        EXPECT_TRUE(sameGame(*state,
                             [&] {
                                 GameState expected = loaded;
                                 expected.history.redoCount = 2;
                                 expected.history.records = state->history.records;
                                 return expected;
                             }()))
            << c.name;

        EXPECT_EQ(redo(), c.redoCalls) << c.name;
        EXPECT_TRUE(sameGame(*state, full)) << c.name;
    }
}

TEST_F(UndoRedo, NothingToTakeBackOrReplay)
{
    // Right after a load the history is empty although moves were made.
    put(*state, CellHuman, {{5, 5}});
    put(*state, CellComputer, {{4, 4}});
    state->moveNumber = 1;
    const GameState before = *state;

    EXPECT_TRUE(undo().empty());
    EXPECT_TRUE(redo().empty());
    EXPECT_TRUE(sameGame(*state, before));

    // A history without a move number (nothing a game can reach) is left alone too.
    record(6, 6, CellHuman);
    state->moveNumber = 0;
    const GameState odd = *state;
    EXPECT_TRUE(undo().empty());
    EXPECT_TRUE(sameGame(*state, odd));
}

// At Master the human's stone waits for the reply chosen off the window thread; an undo in
// that moment takes the stone back, and there is no half turn left to replay.
TEST_F(UndoRedo, UnansweredStoneIsTakenBackWithNothingToReplay)
{
    play(5, 5);
    const GameState afterFirstTurn = *state;
    ASSERT_TRUE(playHumanStone(*state, settings, view, 7, 7));
    ASSERT_TRUE(computerMustChoose(*state, view));

    EXPECT_EQ(undo(), (Calls{"tile 7,7 0"}));
    EXPECT_TRUE(sameGame(*state, afterFirstTurn));
    EXPECT_TRUE(redo().empty());
    EXPECT_TRUE(sameGame(*state, afterFirstTurn));

    // The turns below it are still whole: undo and redo move by them as before.
    undo();
    redo();
    EXPECT_TRUE(sameGame(*state, afterFirstTurn));
}

TEST_F(UndoRedo, OnlyTheTurnsSinceALoadAreTakenBack)
{
    put(*state, CellHuman, {{5, 5}, {6, 5}});
    put(*state, CellComputer, {{4, 4}, {4, 5}});
    state->moveNumber = 2;
    play(8, 8);
    ASSERT_EQ(state->history.top, 2);

    undo();
    EXPECT_TRUE(undo().empty());
    EXPECT_EQ(state->moveNumber, 2);
    EXPECT_EQ(state->stoneCount, 4);
    EXPECT_EQ(state->cell(5, 5), CellHuman);
    EXPECT_EQ(state->cell(4, 5), CellComputer);
}

TEST_F(UndoRedo, BothWipeTheHintMarkFirst)
{
    play(5, 5);
    play(6, 6);
    state->hintX = 6;
    state->hintY = 6;

    const Calls undone = undo();
    ASSERT_FALSE(undone.empty());
    EXPECT_EQ(undone.front(), "tile 6,6 1");
    const Calls redone = redo();
    ASSERT_FALSE(redone.empty());
    EXPECT_EQ(redone.front(), "tile 6,6 0");
    EXPECT_EQ(state->hintX, 6);
}

TEST_F(UndoRedo, ThreeUndosAndThreeRedosRestoreTheGame)
{
    // In play after four turns, and a game the computer has won.
    for (const bool playToTheEnd : {false, true}) {
        state = newBoard(10);
        random = Random(5);
        for (int turn = 0; !state->isOver() && (playToTheEnd || turn < 4); ++turn) {
            // The human walks along the rows and leaves the computer free to win.
            for (int i = 0; i < 100; ++i) {
                const int x = (i * 3) % 10 + 1;
                const int y = (i * 7) % 10 + 1;
                if (state->cell(x, y) == CellEmpty) {
                    play(x, y);
                    break;
                }
            }
        }
        ASSERT_EQ(state->gameResult, playToTheEnd ? GameResult::ComputerFive : GameResult::InPlay);
        const GameState before = *state;

        for (int i = 0; i < 3; ++i)
            undo();
        EXPECT_EQ(state->moveNumber, before.moveNumber - 3);
        EXPECT_EQ(state->history.redoCount, 6);
        for (int i = 0; i < 3; ++i)
            redo();

        EXPECT_TRUE(sameGame(*state, before)) << (playToTheEnd ? "finished" : "in play");
    }
}

} // namespace
} // namespace quintora::test
