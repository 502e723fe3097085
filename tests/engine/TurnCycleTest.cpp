/*
 * Plays single mouse presses on a small prepared board and checks the whole outcome of a turn: the
 * drawing calls in order, the history records, the counters and the game result. A left or middle
 * press on a free cell puts the human's stone, and unless that makes a five, the computer's half
 * of the turn follows within the same call and adds a second record. Loops over cases set up a new
 * board and clear the recorded calls before each press, so that no case sees traces of the one
 * before. New games, and a move made after an undo, are checked in the same way.
 */
#include "EngineFixtures.h"
#include "core/LineScan.h"
#include "core/TurnCycle.h"
#include "history/UndoRedo.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

struct TurnCycle : PlayFixture {
    // History slots are used from 1 on, so record(1) is the first move and record(HistoryTop) the
    // latest; a HistoryTop of 0 means an empty history.
    const TMoveRecord& record(int32_t i) const { return state->History[static_cast<std::size_t>(i)]; }
};

void ExpectRecord(const TMoveRecord& r, int x, int y, int player, int result)
{
    EXPECT_EQ(r.X, x);
    EXPECT_EQ(r.Y, y);
    EXPECT_EQ(r.Player, player);
    EXPECT_EQ(r.Result, result);
}

// Sees the board and the skin at the moment the new field is drawn.
struct FieldWatcher : RecordingView {
    const GameState* state = nullptr;
    const Settings* settings = nullptr;
    int stonesSeen = -1;
    int skinSeen = -1;
    // The base call keeps "field" in the recorded calls. The samples must be taken in here,
    // because once Button1Click has returned the board is clear and the skin new, whatever the
    // order was. Both fields start at -1, so a drawing that never happens can't pass for an empty
    // board, which counts 0.
    void drawNewField() override
    {
        RecordingView::drawNewField();
        stonesSeen = CountStones(*state);
        skinSeen = settings->SkinIndex;
    }
};

TEST_F(TurnCycle, NewGameClearsTheBoardWritesTheBorderAndCountsTheFinishedGameOnce)
{
    state = NewBoard(5);
    Put(*state, CellHuman, {{1, 1}, {2, 2}});
    state->cell(7, 7) = CellHuman; // beyond the border: a new game wipes it too
    // A finished game, so the click has something to count: one game in slot 0 of Stats and one
    // computer five in slot 2.
    state->GameResult = ResultComputerFive;
    state->MoveNumber = 3;
    state->HistoryTop = 5;
    state->RedoCount = 1;
    state->HintX = 2;
    state->HintY = 3;
    state->MoveX = 4;
    state->MoveY = 5;
    // The first click is expected to lead from 17 to 10 and the second from 10 to 11, which covers
    // both the wrap and the plain step.
    settings.SkinIndex = 17;
    FieldWatcher watcher;
    watcher.state = state.get();
    watcher.settings = &settings;

    Button1Click(*state, settings, watcher);

    EXPECT_EQ(watcher.calls, Calls{"field"});
    EXPECT_EQ(watcher.stonesSeen, 0) << "the field is drawn from the cleared board";
    EXPECT_EQ(watcher.skinSeen, 10) << "in the skin of the new game";
    for (int x = 0; x < BoardStride; ++x)
        for (int y = 0; y < BoardStride; ++y) {
            // With size 5 the play cells run from 1 to 5 and the border is the ring at 0 and 6;
            // whatever lies further out must be empty.
            const bool border = (x <= 6 && y <= 6) && (x == 0 || y == 0 || x == 6 || y == 6);
            ASSERT_EQ(state->cell(x, y), border ? CellBorder : CellEmpty) << x << "," << y;
        }
    EXPECT_EQ(state->GameResult, ResultInPlay);
    EXPECT_EQ(state->StoneCount, 0);
    EXPECT_EQ(state->MoveNumber, 0);
    EXPECT_EQ(state->HistoryTop, 0);
    EXPECT_EQ(state->RedoCount, 0);
    EXPECT_EQ(state->HintX, 0);
    EXPECT_EQ(state->HintY, 0);
    // The cell of the last press is not part of the reset and keeps its values, unlike the hint
    // cell.
    EXPECT_EQ(state->MoveX, 4);
    EXPECT_EQ(state->MoveY, 5);
    EXPECT_EQ(state->Stats, (std::array<int32_t, 4>{1, 0, 1, 0}));

    // The first click has set the result back to ResultInPlay, so this one finds no finished game
    // to count.
    Button1Click(*state, settings, watcher);
    EXPECT_EQ(state->Stats, (std::array<int32_t, 4>{1, 0, 1, 0})) << "the finished game is counted once";
    EXPECT_EQ(settings.SkinIndex, 11);
}

TEST_F(TurnCycle, PlainTurnDrawsInOrderWithAndWithoutSoundAndHintMark)
{
    struct Case {
        const char* name;
        PressButton button;
        int32_t soundOn;
        int hintX;
        Calls calls;
    };
    // The human's stone is drawn, and its sound played if sound is on, before the computer
    // answers. A hint mark is wiped before that by drawing its cell from the board code, here
    // "tile 7,7 0" for an empty cell.
    const Case cases[] = {
        {"left, quiet", PressButton::Left, 0, 0, {"number", "tile 5,5 1", "refresh", "refresh", "tile 4,4 2"}},
        {"middle, sound", PressButton::Middle, 1, 0,
         {"number", "tile 5,5 1", "sound", "refresh", "refresh", "tile 4,4 2"}},
        {"hint mark", PressButton::Left, 0, 7,
         {"number", "tile 7,7 0", "tile 5,5 1", "refresh", "refresh", "tile 4,4 2"}},
    };
    for (const Case& c : cases) {
        state = NewBoard(10);
        // One number serves both coordinates, so the mark lies at (7,7); 0 is off the play area
        // and means no mark.
        state->HintX = c.hintX;
        state->HintY = c.hintX;
        settings.SoundOn = c.soundOn;
        view.calls.clear();

        press(5, 5, c.button);

        EXPECT_EQ(view.calls, c.calls) << c.name;
        EXPECT_EQ(state->HistoryTop, 2) << c.name;
        ExpectRecord(record(1), 5, 5, 1, 0);
        ExpectRecord(record(2), 4, 4, 2, 0);
        EXPECT_EQ(state->cell(5, 5), CellHuman);
        EXPECT_EQ(state->cell(4, 4), CellComputer);
        // Human stones alone raise MoveNumber, while StoneCount takes in both sides, so one turn
        // gives 1 and 2.
        EXPECT_EQ(state->MoveNumber, 1);
        EXPECT_EQ(state->StoneCount, 2);
        EXPECT_EQ(state->GameResult, ResultInPlay);
        EXPECT_EQ(state->HintX, c.hintX) << "the mark is wiped, its cell kept";
    }
}

TEST_F(TurnCycle, HumanFiveEndsTheTurnWithTheLineThroughTheHumanStone)
{
    // With (1,1) to (4,1) in place, the press at (5,1) completes the five. The turn stops there:
    // one refresh instead of two, no computer tile and a single history record.
    Put(*state, CellHuman, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    Put(*state, CellComputer, {{1, 2}, {2, 3}, {3, 4}, {9, 9}});
    state->MoveNumber = 4;
    settings.SoundOn = 1;

    press(5, 1);

    EXPECT_EQ(view.calls, (Calls{"number", "tile 5,1 1", "sound", "refresh", "repaint", "dl 1,1 5,1"}));
    EXPECT_EQ(state->GameResult, ResultHumanFive);
    EXPECT_EQ(state->HistoryTop, 1);
    ExpectRecord(record(1), 5, 1, 1, 1);
    EXPECT_EQ(state->MoveX, 5);
    EXPECT_EQ(state->MoveY, 1);
    EXPECT_EQ(state->MoveNumber, 5);
    EXPECT_EQ(state->StoneCount, 9);
}

TEST_F(TurnCycle, ComputerFiveIsRecordedDrawnAndMarked)
{
    // The four stones are open at both ends, (1,8) and (6,8), and either would complete the five.
    // The expected calls and record pin the choice to (1,8).
    Put(*state, CellComputer, {{2, 8}, {3, 8}, {4, 8}, {5, 8}});
    Put(*state, CellHuman, {{7, 2}, {7, 3}, {7, 4}});

    press(9, 9);

    EXPECT_EQ(view.calls, (Calls{"number", "tile 9,9 1", "refresh", "refresh", "tile 1,8 2", "repaint", "dl 1,8 5,8"}));
    EXPECT_EQ(state->GameResult, ResultComputerFive);
    ExpectRecord(record(2), 1, 8, 2, 2);
    EXPECT_EQ(state->StoneCount, 9);
}

TEST_F(TurnCycle, FullBoardEndsTheGameWhicheverSideTakesTheLastCell)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> free;
        // The expected second record. With no cell left the computer can't place a stone, yet a
        // record at (0,0) is still written, so the turn takes two history slots either way.
        TMoveRecord computer;
        Calls calls;
    };
    // Both free cells hold the human's code in the filling, so the human's stone makes no five.
    const Case cases[] = {
        {"human fills it", {{3, 3}}, {0, 0, 2, 100}, {"number", "tile 3,3 1", "refresh", "refresh"}},
        {"computer fills it", {{3, 3}, {2, 3}}, {2, 3, 2, 100},
         {"number", "tile 3,3 1", "refresh", "refresh", "tile 2,3 2"}},
    };
    for (const Case& c : cases) {
        state = NewBoard(5);
        FillWithoutFive(*state);
        // Freeing one cell leaves 24 stones for one press, freeing two leaves 23 for a press and
        // an answer; both end at 25.
        for (const auto& cell : c.free)
            Clear(*state, {cell});
        view.calls.clear();

        press(3, 3);

        EXPECT_EQ(view.calls, c.calls) << c.name;
        EXPECT_EQ(state->GameResult, ResultFullBoard) << c.name;
        ASSERT_EQ(state->HistoryTop, 2) << c.name;
        ExpectRecord(record(1), 3, 3, 1, 0);
        ExpectRecord(record(2), c.computer.X, c.computer.Y, c.computer.Player, c.computer.Result);
        // The record at (0,0) must not be played out as a stone on the corner of the border.
        EXPECT_EQ(state->cell(0, 0), CellBorder) << c.name;
        EXPECT_EQ(state->StoneCount, 25) << c.name;
        EXPECT_EQ(CountStones(*state), 25) << c.name;
    }
}

TEST_F(TurnCycle, PressesThatPlayNothing)
{
    struct Case {
        const char* name;
        int32_t result;
        int px;
        int py;
        bool movesTheCell; // a press on a taken cell still names it
    };
    // The game-over press aims at the free cell (7,7), so nothing but the finished result can stop
    // it.
    const Case cases[] = {
        {"taken cell", ResultInPlay, CentrePixel(5), CentrePixel(5), true},
        {"game over", ResultComputerFive, CentrePixel(7), CentrePixel(7), false},
        {"left of the image", ResultInPlay, -1, 30, false},
        {"right of the image", ResultInPlay, 200, 30, false},
        {"far below the image", ResultInPlay, 30, 5000, false},
    };
    for (const Case& c : cases) {
        state = NewBoard(10);
        Put(*state, CellHuman, {{5, 5}});
        Put(*state, CellComputer, {{4, 4}});
        state->GameResult = c.result;
        state->MoveX = 4;
        state->MoveY = 4;
        const GameState before = *state;
        view.calls.clear();

        // Called directly instead of through press, which takes cell numbers, because three cases
        // need pixels outside the image.
        ImMouseDown(*state, settings, random, view, PressButton::Left, c.px, c.py);

        // This holds for the taken cell too, where MoveX goes from 4 to 5, so SameGame must leave
        // MoveX out of its comparison.
        EXPECT_TRUE(SameGame(*state, before)) << c.name;
        EXPECT_TRUE(view.calls.empty()) << c.name;
        EXPECT_EQ(state->MoveX, c.movesTheCell ? 5 : 4) << c.name;
    }
}

TEST_F(TurnCycle, RightPressStartsANewGameAndCountsOnlyAFinishedOne)
{
    for (const int32_t result : {ResultInPlay, ResultHumanFive, ResultFullBoard}) {
        // A new board for each result keeps the counts in Stats from adding up over the passes.
        state = NewBoard(10);
        Put(*state, CellHuman, {{5, 5}});
        state->GameResult = result;
        view.calls.clear();

        // With the left button this taken cell would play nothing; the right button starts the new
        // game all the same.
        press(5, 5, PressButton::Right);

        EXPECT_EQ(view.calls, Calls{"field"}) << result;
        EXPECT_EQ(state->cell(5, 5), CellEmpty) << result;
        EXPECT_EQ(state->Stats[0], result == ResultInPlay ? 0 : 1) << result;
    }
}

TEST_F(TurnCycle, MoveAfterUndoDropsTheTakenBackTurns)
{
    press(5, 5);
    press(6, 6);
    undoClick(*state, view);
    // RedoCount counts records, not turns, so one undone turn gives 2.
    ASSERT_EQ(state->RedoCount, 2);

    press(8, 2);

    EXPECT_EQ(state->RedoCount, 0);
    // Records 1 and 2 stay, and the new turn takes slots 3 and 4, which held the press at (6,6)
    // and its answer.
    EXPECT_EQ(state->HistoryTop, 4);
    ExpectRecord(record(3), 8, 2, 1, 0);
    EXPECT_EQ(state->MoveNumber, 2);
}

} // namespace
} // namespace quintora::test
