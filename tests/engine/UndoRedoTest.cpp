/*
 * Takes turns back, replays them and checks the drawing calls, counters, board and result after
 * each step. Positions come from real presses or from stones and records written directly, so that
 * a win or a full board can be set up without playing it out. Undo lowers HistoryTop and raises
 * RedoCount by the number of records it takes back, and redo does the reverse. An undo followed by
 * a redo must therefore give back the same game, which several tests check by comparing whole
 * snapshots.
 */
#include "EngineFixtures.h"
#include "core/TurnCycle.h"
#include "history/UndoRedo.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

struct UndoRedo : PlayFixture {
    // A record written straight into the history and onto the board.
    void record(int x, int y, int player, int result = 0)
    {
        // The increment comes first, so the first record lands in slot 1 and HistoryTop stays the
        // index of the newest one.
        state->History[static_cast<std::size_t>(++state->HistoryTop)] = {x, y, player, result};
        // The player number doubles as the cell code, 1 for the human and 2 for the computer.
        state->cell(x, y) = static_cast<uint8_t>(player);
        ++state->StoneCount;
        if (player == CellHuman)
            ++state->MoveNumber;
    }

    Calls undo()
    {
        // Without this the returned list would also hold the calls of earlier presses and steps.
        view.calls.clear();
        undoClick(*state, view);
        return view.calls;
    }

    Calls redo()
    {
        view.calls.clear();
        redoClick(*state, view);
        return view.calls;
    }
};

// Every play cell drawn from its code, column by column.
Calls FullRedraw(const GameState& state)
{
    // The codes are read at the time of the call, so build the list before the undo: the stone
    // about to go is still drawn here, and its empty tile follows separately.
    Calls calls;
    for (int x = 1; x <= state.BoardSize; ++x)
        for (int y = 1; y <= state.BoardSize; ++y)
            calls.push_back("tile " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(state.cell(x, y)));
    return calls;
}

Calls Joined(Calls first, const Calls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(UndoRedo, FirstTurnTakenBackAndReplayed)
{
    press(5, 5);

    // Undo works from the newest record back, so the computer's stone goes first; redo follows the
    // order of play.
    EXPECT_EQ(undo(), (Calls{"tile 4,4 0", "tile 5,5 0"}));
    EXPECT_EQ(CountStones(*state), 0);
    EXPECT_EQ(state->HistoryTop, 0);
    EXPECT_EQ(state->MoveNumber, 0);
    EXPECT_EQ(state->StoneCount, 0);
    EXPECT_EQ(state->RedoCount, 2);

    EXPECT_EQ(redo(), (Calls{"tile 5,5 1", "tile 4,4 2"}));
    EXPECT_EQ(state->cell(5, 5), CellHuman);
    EXPECT_EQ(state->cell(4, 4), CellComputer);
    EXPECT_EQ(state->HistoryTop, 2);
    EXPECT_EQ(state->MoveNumber, 1);
    EXPECT_EQ(state->StoneCount, 2);
    EXPECT_EQ(state->RedoCount, 0);
}

TEST_F(UndoRedo, HumanFiveIsTakenBackAloneAndMarkedAgainOnRedo)
{
    // Gives the human (2,2) to (5,2) and the computer (9,9) down to (9,6): eight records and no
    // five yet.
    for (int i = 0; i < 4; ++i) {
        record(2 + i, 2, CellHuman);
        record(9, 9 - i, CellComputer);
    }
    // The ninth record completes (2,2) to (6,2). The computer has not answered it, so undo must
    // take back one record instead of two.
    record(6, 2, CellHuman, ResultHumanFive);
    state->GameResult = ResultHumanFive;
    const Calls redraw = FullRedraw(*state);

    EXPECT_EQ(undo(), Joined(redraw, {"tile 6,2 0"})) << "the whole board wipes the line";
    EXPECT_EQ(state->GameResult, ResultInPlay);
    EXPECT_EQ(state->HistoryTop, 8);
    EXPECT_EQ(state->RedoCount, 1);
    EXPECT_EQ(state->MoveNumber, 4);
    EXPECT_EQ(state->StoneCount, 8);

    EXPECT_EQ(redo(), (Calls{"tile 6,2 1", "dl 2,2 6,2"}));
    EXPECT_EQ(state->GameResult, ResultHumanFive);
    EXPECT_EQ(state->MoveNumber, 5);
    EXPECT_EQ(state->RedoCount, 0);
    EXPECT_EQ(state->StoneCount, 9);
}

TEST_F(UndoRedo, FullBoardIsTakenBackAndReplayedWithoutALine)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> free; // the human takes the first
        Calls undoTail;
        Calls redoCalls;
    };
    // The draw record holds no stone, so it counts as one of the two records but adds no tile in
    // either direction.
    const Case cases[] = {
        {"draw record", {{3, 3}}, {"tile 3,3 0"}, {"tile 3,3 1"}},
        {"computer's last stone", {{3, 3}, {2, 3}}, {"tile 2,3 0", "tile 3,3 0"}, {"tile 3,3 1", "tile 2,3 2"}},
    };
    for (const Case& c : cases) {
        // A loaded position: stones without history.
        state = NewBoard(5);
        FillWithoutFive(*state);
        for (const auto& cell : c.free)
            Clear(*state, {cell});
        // The press makes this 12 and the undo must return to 11, although the history knows of
        // this one turn only.
        state->MoveNumber = 11;
        const GameState loaded = *state;
        press(3, 3);
        ASSERT_EQ(state->GameResult, ResultFullBoard) << c.name;
        const GameState full = *state;

        EXPECT_EQ(undo(), Joined(FullRedraw(full), c.undoTail)) << c.name;
        // Undone records stay in the array for redo, so the history is copied from the tested
        // state and this comparison says nothing about it. Apart from RedoCount, the rest must
        // match the loaded position.
        EXPECT_TRUE(SameGame(*state, [&] {
            GameState expected = loaded;
            expected.RedoCount = 2;
            expected.History = state->History;
            return expected;
        }())) << c.name;

        EXPECT_EQ(redo(), c.redoCalls) << c.name;
        EXPECT_TRUE(SameGame(*state, full)) << c.name;
    }
}

TEST_F(UndoRedo, NothingToTakeBackOrReplay)
{
    // Right after a load the history is empty although moves were made.
    Put(*state, CellHuman, {{5, 5}});
    Put(*state, CellComputer, {{4, 4}});
    state->MoveNumber = 1;
    const GameState before = *state;

    EXPECT_TRUE(undo().empty());
    EXPECT_TRUE(redo().empty());
    EXPECT_TRUE(SameGame(*state, before));

    // A history without a move number (nothing a game can reach) is left alone too.
    record(6, 6, CellHuman);
    // The call above has raised MoveNumber, so it is set back by hand. HistoryTop is 1 now, yet
    // undo must refuse, as taking back a human stone would bring the number to -1.
    state->MoveNumber = 0;
    const GameState odd = *state;
    EXPECT_TRUE(undo().empty());
    EXPECT_TRUE(SameGame(*state, odd));
}

TEST_F(UndoRedo, OnlyTheTurnsSinceALoadAreTakenBack)
{
    Put(*state, CellHuman, {{5, 5}, {6, 5}});
    Put(*state, CellComputer, {{4, 4}, {4, 5}});
    state->MoveNumber = 2;
    press(8, 8);
    ASSERT_EQ(state->HistoryTop, 2);

    undo();
    // The first undo took back the press at (8,8) and its answer; this one finds an empty history
    // and must leave the four loaded stones alone.
    EXPECT_TRUE(undo().empty());
    EXPECT_EQ(state->MoveNumber, 2);
    EXPECT_EQ(state->StoneCount, 4);
    EXPECT_EQ(state->cell(5, 5), CellHuman);
    EXPECT_EQ(state->cell(4, 5), CellComputer);
}

TEST_F(UndoRedo, BothWipeTheHintMarkFirst)
{
    press(5, 5);
    press(6, 6);
    // The mark sits on the human's second stone, so the code in the first tile shows the order: 1
    // while undo has yet to remove the stone, 0 while redo has yet to bring it back.
    state->HintX = 6;
    state->HintY = 6;

    const Calls undone = undo();
    ASSERT_FALSE(undone.empty());
    EXPECT_EQ(undone.front(), "tile 6,6 1");
    const Calls redone = redo();
    ASSERT_FALSE(redone.empty());
    EXPECT_EQ(redone.front(), "tile 6,6 0");
    EXPECT_EQ(state->HintX, 6);
}

TEST_F(UndoRedo, ThreeUndosAndThreeRedosRestoreTheGame)
{
    // In play after four turns, and a game the computer has won.
    for (const bool playToTheEnd : {false, true}) {
        state = NewBoard(10);
        // Starts both passes from the same generator state, so that the games can be repeated.
        random = Random(5);
        for (int turn = 0; !state->isOver() && (playToTheEnd || turn < 4); ++turn) {
            // The human walks along the rows and leaves the computer free to win.
            for (int i = 0; i < 100; ++i) {
                // For i = 0, 1 and 2 this gives (1,1), (4,8) and (7,5). The first free cell is
                // pressed and the loop left, so a turn makes one press.
                const int x = (i * 3) % 10 + 1;
                const int y = (i * 7) % 10 + 1;
                if (state->cell(x, y) == CellEmpty) {
                    press(x, y);
                    break;
                }
            }
        }
        // Stops the test if the play did not reach the intended result, as the second pass is
        // about taking back a win.
        ASSERT_EQ(state->GameResult, playToTheEnd ? ResultComputerFive : ResultInPlay);
        const GameState before = *state;

        for (int i = 0; i < 3; ++i)
            undo();
        EXPECT_EQ(state->MoveNumber, before.MoveNumber - 3);
        // Three turns of two records each; the winning turn also has two, since the computer's
        // stone ends it.
        EXPECT_EQ(state->RedoCount, 6);
        for (int i = 0; i < 3; ++i)
            redo();

        EXPECT_TRUE(SameGame(*state, before)) << (playToTheEnd ? "finished" : "in play");
    }
}

} // namespace
} // namespace quintora::test
