// Thousands of seeded games with random presses, undos, redos, hints and new games,
// checking after every step what must always hold between the parts of the game state.
#include "EngineFixtures.h"
#include "core/LineScan.h"
#include "core/TurnCycle.h"
#include "history/UndoRedo.h"
#include "opponent/Hint.h"
#include <gtest/gtest.h>
#include <sstream>

namespace quintora::test {
namespace {

// An empty text when the state is sound, else what is wrong. No game in these runs is
// loaded, so every stone on the board belongs to a record.
std::string Violation(const GameState& s)
{
    std::ostringstream out;
    const int n = s.BoardSize;
    // One pass covers all four sides with their corners: for a field of 5 it checks rows and
    // columns 0 and 6.
    for (int i = 0; i <= n + 1; ++i)
        if (s.cell(0, i) != CellBorder || s.cell(i, 0) != CellBorder || s.cell(n + 1, i) != CellBorder
            || s.cell(i, n + 1) != CellBorder)
            return "border broken";
    // The same state serves every game, so this also catches what a larger field may have left
    // just outside a smaller one.
    for (int i = 0; i <= n + 2; ++i)
        if (s.cell(n + 2, i) != CellEmpty || s.cell(i, n + 2) != CellEmpty)
            return "written beyond the border";
    // Has to come before the loop below, which uses HistoryTop to index the records.
    if (s.HistoryTop < 0 || s.RedoCount < 0 || s.HistoryTop + s.RedoCount > HistoryCapacity)
        return "history bounds";
    if (s.StoneCount != CountStones(s))
        return "StoneCount " + std::to_string(s.StoneCount) + " for " + std::to_string(CountStones(s)) + " stones";

    int named = 0;
    int humanRecords = 0;
    // Records start at 1 and the human opens, so odd ones are the human's and even ones the
    // computer's.
    for (int32_t i = 1; i <= s.HistoryTop; ++i) {
        const TMoveRecord& r = s.History[static_cast<std::size_t>(i)];
        if (r.Player != (i % 2 == 1 ? CellHuman : CellComputer))
            return "records do not alternate at " + std::to_string(i);
        // A result ends the game, so no later record may lie above one that carries it.
        if (r.Result != ResultInPlay && i != s.HistoryTop)
            return "a result on record " + std::to_string(i) + " below the top";
        humanRecords += r.Player == CellHuman ? 1 : 0;
        // A record without a cell stands for a turn that placed no stone; it counts as a record
        // but not towards named.
        if (r.X >= 1 && r.Y >= 1) {
            ++named;
            if (s.cell(r.X, r.Y) != r.Player)
                return "record " + std::to_string(i) + " is not on the board";
        }
    }
    // Each named record was found on the board above, so a difference means a stone without a
    // record or a cell recorded twice.
    if (named != CountStones(s))
        return "stones without a record";
    if (s.MoveNumber != humanRecords)
        return "MoveNumber " + std::to_string(s.MoveNumber) + " for " + std::to_string(humanRecords) + " human moves";

    CandidateList list;
    const bool humanFive = ScanWindows(s, CellHuman, 5, list) > 0;
    const bool computerFive = ScanWindows(s, CellComputer, 5, list) > 0;
    const bool full = CountStones(s) == n * n;
    if (!s.isOver()) {
        // A press and its reply belong to one step, so between steps a game in play holds whole
        // pairs of records.
        if (s.HistoryTop % 2 != 0)
            return "in play with the human's record on top";
        if (humanFive || computerFive || full)
            return "in play with a five or a full board";
        return {};
    }
    // The finishing turn is the last one there can be, so nothing may be left to redo after it.
    if (s.RedoCount != 0)
        return "turns to replay in a finished game";
    if (s.HistoryTop == 0 || s.History[static_cast<std::size_t>(s.HistoryTop)].Result != s.GameResult)
        return "the last record does not carry the result";
    switch (s.GameResult) {
    // Only one side can have a five, since the first one ends the game.
    case ResultHumanFive:
        return humanFive && !computerFive ? std::string{} : "human five not on the board";
    case ResultComputerFive:
        return computerFive && !humanFive ? std::string{} : "computer five not on the board";
    case ResultFullBoard:
        return full && !humanFive && !computerFive ? std::string{} : "draw without a full board";
    default:
        out << "GameResult " << s.GameResult;
        return out.str();
    }
}

TEST(RandomGames, StateStaysConsistentThroughPlayUndoRedoAndHints)
{
    constexpr int Games = 3000;
    constexpr int StepsPerGame = 120;
    auto state = std::make_unique<GameState>();
    auto before = std::make_unique<GameState>();
    RecordingView view;
    int finished = 0;

    for (int game = 0; game < Games; ++game) {
        // Separate generators keep the game's own draws from shifting the choice of steps. Both
        // are seeded from the game number, so the number in a failure message leads back to the
        // same draws.
        Random dice(static_cast<uint32_t>(game) + 1);
        Random engine(static_cast<uint32_t>(game) * 7919 + 3);
        // Small boards fill up and end often; the large ones test the scan's reach.
        state->BoardSize = dice(3) == 0 ? 5 + dice(31) : 5 + dice(6);
        Settings settings{.SkillLevel = 1 + dice(3), .SkinIndex = 10, .FrameStyle = FrameClassic, .MusicOn = 0, .SoundOn = 1};
        // Needs BoardSize set first, as the new game is laid out at that size.
        Button1Click(*state, settings, view);
        const int extent = state->BoardSize * 20;

        for (int step = 0; step < StepsPerGame; ++step) {
            // Of 100 values, 70 press, 10 undo, 6 redo, 8 ask for a hint, 3 undo and redo at once
            // and 3 start a new game.
            const int32_t action = dice(100);
            std::string what;
            if (action < 70) {
                what = "press";
                // Any pixel of the board may be hit, so presses on occupied cells occur as well.
                ImMouseDown(*state, settings, engine, view, dice(2) == 0 ? PressButton::Left : PressButton::Middle,
                            dice(extent), dice(extent));
            } else if (action < 80) {
                what = "undo";
                undoClick(*state, view);
            } else if (action < 86) {
                what = "redo";
                redoClick(*state, view);
            } else if (action < 94) {
                what = "hint";
                *before = *state;
                hintClick(*state, settings, engine, view);
                ASSERT_TRUE(SameGame(*state, *before)) << "hint changed game " << game << " at step " << step;
            } else if (action < 97) {
                what = "undo and redo";
                *before = *state;
                const int32_t top = state->HistoryTop;
                undoClick(*state, view);
                // With nothing to undo the top stays where it was. A redo would then replay a turn
                // undone earlier and change the game, so the pair is compared only if the undo
                // took effect.
                if (state->HistoryTop != top) {
                    redoClick(*state, view);
                    ASSERT_TRUE(SameGame(*state, *before)) << "undo and redo differ in game " << game << " at step " << step;
                }
            } else {
                what = "new game";
                // Counted before the right press, which starts a new game and clears the result.
                finished += state->isOver() ? 1 : 0;
                ImMouseDown(*state, settings, engine, view, PressButton::Right, 0, 0);
            }
            // Keeps the record short over the 3000 * 120 = 360000 steps.
            view.calls.clear();
            const std::string violation = Violation(*state);
            ASSERT_EQ(violation, "") << "game " << game << " (size " << state->BoardSize << ", level "
                                     << settings.SkillLevel << "), step " << step << " after " << what;
        }
        // Catches the game that was over when its steps ran out, which no new game has counted.
        finished += state->isOver() ? 1 : 0;
    }
    // The run must reach the ends of games, not only their openings.
    EXPECT_GT(finished, Games / 4);
}

} // namespace
} // namespace quintora::test
