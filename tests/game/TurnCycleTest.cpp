// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TurnCycle.h"
#include "BoardFixtures.h"
#include "core/LineScan.h"
#include "game/UndoRedo.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

// Plays presses and new games on prepared boards and checks the move records, the counters, the
// result and the exact order of the drawing calls. A test sets up the state, presses a cell, then
// compares what the recording view collected and what the state now holds. Records count from 1:
// in a plain turn the human's stone is record 1 and the computer's reply record 2. The tables
// reuse one view for all their cases, so its calls are cleared before each press or new game.
struct TurnCycle : PlayFixture {
    const MoveRecord& record(int32_t i) const { return state->history.records[static_cast<std::size_t>(i)]; }
};

// The result is compared as a number: 0 for a move that did not itself end the game, 1 for a human
// five, 2 for a computer five.
void expectRecord(const MoveRecord& r, int x, int y, int player, int result)
{
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.player, player);
    EXPECT_EQ(static_cast<int>(r.result), result);
}

// Sees the board and the skin at the moment the new field is drawn.
struct FieldWatcher : RecordingView {
    // Both pointers must be set before newGame runs, since drawWholeBoard reads through them.
    const GameState* state = nullptr;
    const Settings* settings = nullptr;
    // -1 is neither of the expected values, 0 stones and skin 10, so a field that is never drawn
    // fails the test.
    int stonesSeen = -1;
    int skinSeen = -1;
    void drawWholeBoard() override
    {
        // The base class notes the call first; without it "field" would be missing from the calls.
        RecordingView::drawWholeBoard();
        stonesSeen = countStones(*state);
        skinSeen = settings->skinIndex;
    }
};

TEST_F(TurnCycle, NewGameClearsTheBoardWritesTheBorderAndCountsTheFinishedGameOnce)
{
    state = newBoard(5);
    put(*state, CellHuman, {{1, 1}, {2, 2}});
    state->cell(7, 7) = CellHuman; // beyond the border: a new game wipes it too
    state->gameResult = GameResult::ComputerFive;
    state->moveNumber = 3;
    state->history.top = 5;
    state->history.redoCount = 1;
    state->hintX = 2;
    state->hintY = 3;
    state->moveX = 4;
    state->moveY = 5;
    // The first new game takes skin 17 round to 10, and the second moves it on to 11.
    settings.skinIndex = 17;
    FieldWatcher watcher;
    watcher.state = state.get();
    watcher.settings = &settings;

    newGame(*state, settings, watcher);

    EXPECT_EQ(watcher.calls, Calls{"field"});
    EXPECT_EQ(watcher.stonesSeen, 0) << "the field is drawn from the cleared board";
    EXPECT_EQ(watcher.skinSeen, 10) << "in the skin of the new game";
    // The whole array is walked, not just the board. With size 5 the border is the ring at 0 and
    // 6, so (6, 3) is border while (7, 7) lies outside it and must be empty.
    for (int x = 0; x < BoardStride; ++x)
        for (int y = 0; y < BoardStride; ++y) {
            const bool border = (x <= 6 && y <= 6) && (x == 0 || y == 0 || x == 6 || y == 6);
            ASSERT_EQ(state->cell(x, y), border ? CellBorder : CellEmpty) << x << "," << y;
        }
    EXPECT_EQ(state->gameResult, GameResult::InPlay);
    EXPECT_EQ(state->stoneCount, 0);
    EXPECT_EQ(state->moveNumber, 0);
    EXPECT_EQ(state->history.top, 0);
    EXPECT_EQ(state->history.redoCount, 0);
    EXPECT_EQ(state->hintX, 0);
    EXPECT_EQ(state->hintY, 0);
    // The last cell named by a move outlives the new game, unlike the hint cell, which goes back
    // to 0.
    EXPECT_EQ(state->moveX, 4);
    EXPECT_EQ(state->moveY, 5);
    // The computer's five adds one to the games in slot 0 and one to slot 2.
    EXPECT_EQ(state->stats, (std::array<int32_t, 4>{1, 0, 1, 0}));

    // The first call left the result at InPlay, so this one finds no finished game to count.
    newGame(*state, settings, watcher);
    EXPECT_EQ(state->stats, (std::array<int32_t, 4>{1, 0, 1, 0})) << "the finished game is counted once";
    EXPECT_EQ(settings.skinIndex, 11);
}

TEST_F(TurnCycle, PlainTurnDrawsInOrderWithAndWithoutSoundAndHintMark)
{
    // hintX serves for both coordinates, and 0 means no mark. A mark at (7, 7) is wiped before the
    // human's stone is drawn, and the sound comes between that stone and the first refresh.
    struct Case {
        const char* name;
        int32_t soundOn;
        int hintX;
        Calls calls;
    };
    const Case cases[] = {
        {"quiet", 0, 0, {"number", "tile 5,5 1", "refresh", "refresh", "tile 4,4 2"}},
        {"sound", 1, 0, {"number", "tile 5,5 1", "sound", "refresh", "refresh", "tile 4,4 2"}},
        {"hint mark", 0, 7, {"number", "tile 7,7 0", "tile 5,5 1", "refresh", "refresh", "tile 4,4 2"}},
    };
    for (const Case& c : cases) {
        state = newBoard(10);
        state->hintX = c.hintX;
        state->hintY = c.hintX;
        settings.soundOn = c.soundOn;
        view.calls.clear();

        play(5, 5);

        EXPECT_EQ(view.calls, c.calls) << c.name;
        EXPECT_EQ(state->history.top, 2) << c.name;
        expectRecord(record(1), 5, 5, 1, 0);
        expectRecord(record(2), 4, 4, 2, 0);
        EXPECT_EQ(state->cell(5, 5), CellHuman);
        EXPECT_EQ(state->cell(4, 4), CellComputer);
        // moveNumber goes up once a turn and stoneCount once a stone, so one full turn leaves 1
        // and 2.
        EXPECT_EQ(state->moveNumber, 1);
        EXPECT_EQ(state->stoneCount, 2);
        EXPECT_EQ(state->gameResult, GameResult::InPlay);
        EXPECT_EQ(state->hintX, c.hintX) << "the mark is wiped, its cell kept";
    }
}

TEST_F(TurnCycle, HumanFiveEndsTheTurnWithTheLineThroughTheHumanStone)
{
    // Four in a row with (5, 1) free, so the press completes the five. The computer's stones only
    // bring the count to 8 beforehand.
    put(*state, CellHuman, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    put(*state, CellComputer, {{1, 2}, {2, 3}, {3, 4}, {9, 9}});
    state->moveNumber = 4;
    settings.soundOn = 1;

    play(5, 1);

    EXPECT_EQ(view.calls, (Calls{"number", "tile 5,1 1", "sound", "refresh", "repaint", "dl 1,1 5,1"}));
    EXPECT_EQ(state->gameResult, GameResult::HumanFive);
    // The turn stops at the human's stone: there is no second record, and moveX and moveY still
    // name (5, 1).
    EXPECT_EQ(state->history.top, 1);
    expectRecord(record(1), 5, 1, 1, 1);
    EXPECT_EQ(state->moveX, 5);
    EXPECT_EQ(state->moveY, 1);
    EXPECT_EQ(state->moveNumber, 5);
    EXPECT_EQ(state->stoneCount, 9);
}

TEST_F(TurnCycle, ComputerFiveIsRecordedDrawnAndMarked)
{
    // The four is open at (1, 8) and (6, 8), and the press at (9, 9) blocks neither. The reply is
    // expected at (1, 8), so the line runs from there to (5, 8).
    put(*state, CellComputer, {{2, 8}, {3, 8}, {4, 8}, {5, 8}});
    put(*state, CellHuman, {{7, 2}, {7, 3}, {7, 4}});

    play(9, 9);

    EXPECT_EQ(view.calls, (Calls{"number", "tile 9,9 1", "refresh", "refresh", "tile 1,8 2", "repaint", "dl 1,8 5,8"}));
    EXPECT_EQ(state->gameResult, GameResult::ComputerFive);
    expectRecord(record(2), 1, 8, 2, 2);
    EXPECT_EQ(state->stoneCount, 9);
}

TEST_F(TurnCycle, FullBoardEndsTheGameWhicheverSideTakesTheLastCell)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> free;
        // When the human takes the last cell, the computer still gets a record, at 0, 0 and
        // without a stone, and that record carries the draw. The history therefore holds two
        // records in both cases.
        MoveRecord computer;
        Calls calls;
    };
    // Both free cells hold the human's code in the filling, so the human's stone makes no five.
    const Case cases[] = {
        {"human fills it", {{3, 3}}, {0, 0, 2, GameResult::FullBoard}, {"number", "tile 3,3 1", "refresh", "refresh"}},
        {"computer fills it",
         {{3, 3}, {2, 3}},
         {2, 3, 2, GameResult::FullBoard},
         {"number", "tile 3,3 1", "refresh", "refresh", "tile 2,3 2"}},
    };
    for (const Case& c : cases) {
        state = newBoard(5);
        fillWithoutFive(*state);
        for (const auto& cell : c.free)
            clear(*state, {cell});
        view.calls.clear();

        play(3, 3);

        EXPECT_EQ(view.calls, c.calls) << c.name;
        EXPECT_EQ(state->gameResult, GameResult::FullBoard) << c.name;
        ASSERT_EQ(state->history.top, 2) << c.name;
        expectRecord(record(1), 3, 3, 1, 0);
        expectRecord(record(2), c.computer.x, c.computer.y, c.computer.player, static_cast<int>(c.computer.result));
        // The record at 0, 0 must not put a stone on the border corner.
        EXPECT_EQ(state->cell(0, 0), CellBorder) << c.name;
        EXPECT_EQ(state->stoneCount, 25) << c.name;
        // Counts the cells themselves, so a stoneCount that has drifted from the board shows up.
        EXPECT_EQ(countStones(*state), 25) << c.name;
    }
}

TEST_F(TurnCycle, PressesThatPlayNothing)
{
    struct Case {
        const char* name;
        GameResult result;
        int x;
        int y;
        bool movesTheCell; // a press on a taken cell still names it
    };
    // (7, 7) is a free cell, so in the "game over" row it is the result alone that refuses the
    // press.
    const Case cases[] = {
        {"taken cell", GameResult::InPlay, 5, 5, true},
        {"game over", GameResult::ComputerFive, 7, 7, false},
        {"left of the board", GameResult::InPlay, 0, 2, false},
        {"right of the board", GameResult::InPlay, 11, 2, false},
        {"far below the board", GameResult::InPlay, 2, 250, false},
    };
    for (const Case& c : cases) {
        state = newBoard(10);
        put(*state, CellHuman, {{5, 5}});
        put(*state, CellComputer, {{4, 4}});
        state->gameResult = c.result;
        state->moveX = 4;
        state->moveY = 4;
        // A copy taken before the press, because playAt changes the state in place.
        const GameState before = *state;
        view.calls.clear();

        playAt(*state, settings, random, view, c.x, c.y);

        EXPECT_TRUE(sameGame(*state, before)) << c.name;
        EXPECT_TRUE(view.calls.empty()) << c.name;
        // Checked apart from sameGame, which must hold even for the taken cell, where moveX goes
        // from 4 to 5.
        EXPECT_EQ(state->moveX, c.movesTheCell ? 5 : 4) << c.name;
    }
}

TEST_F(TurnCycle, NewGameCountsOnlyAFinishedOne)
{
    // A fresh board for each result starts the statistics at 0, so slot 0 shows what this one new
    // game added: nothing for a game in play, 1 for a five or a draw.
    for (const GameResult result : {GameResult::InPlay, GameResult::HumanFive, GameResult::FullBoard}) {
        state = newBoard(10);
        put(*state, CellHuman, {{5, 5}});
        state->gameResult = result;
        view.calls.clear();

        newGame(*state, settings, view);

        EXPECT_EQ(view.calls, Calls{"field"}) << result;
        EXPECT_EQ(state->cell(5, 5), CellEmpty) << result;
        EXPECT_EQ(state->stats[0], result == GameResult::InPlay ? 0 : 1) << result;
    }
}

TEST_F(TurnCycle, MoveAfterUndoDropsTheTakenBackTurns)
{
    play(5, 5);
    play(6, 6);
    // Takes back both stones of the second turn: of four records two stay, and two wait to be
    // redone.
    undoTurn(*state, view);
    ASSERT_EQ(state->history.redoCount, 2);

    play(8, 2);

    EXPECT_EQ(state->history.redoCount, 0);
    EXPECT_EQ(state->history.top, 4);
    // The new stone takes the place of the undone (6, 6) as record 3, and the reply brings the top
    // back to 4.
    expectRecord(record(3), 8, 2, 1, 0);
    EXPECT_EQ(state->moveNumber, 2);
}

} // namespace
} // namespace quintora::test
