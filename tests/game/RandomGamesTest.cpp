// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of seeded games with random presses, undos, redos, hints and new games,
// checking after every step what must always hold between the parts of the game state.
#include "BoardFixtures.h"
#include "core/LineScan.h"
#include "game/Hint.h"
#include "game/TurnCycle.h"
#include "game/UndoRedo.h"
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace quintora::test {
namespace {

// An empty text when the state is sound, else what is wrong. No game in these runs is
// loaded, so every stone on the board belongs to a record.
std::string violation(const GameState& s)
{
    std::ostringstream out;
    const int n = s.boardSize;
    for (int i = 0; i <= n + 1; ++i)
        if (s.cell(0, i) != CellBorder || s.cell(i, 0) != CellBorder || s.cell(n + 1, i) != CellBorder
            || s.cell(i, n + 1) != CellBorder)
            return "border broken";
    for (int i = 0; i <= n + 2; ++i)
        if (s.cell(n + 2, i) != CellEmpty || s.cell(i, n + 2) != CellEmpty)
            return "written beyond the border";
    if (s.history.top < 0 || s.history.redoCount < 0 || s.history.top + s.history.redoCount > HistoryCapacity)
        return "history bounds";
    if (s.stoneCount != countStones(s))
        return "StoneCount " + std::to_string(s.stoneCount) + " for " + std::to_string(countStones(s)) + " stones";

    int named = 0;
    int humanRecords = 0;
    for (int32_t i = 1; i <= s.history.top; ++i) {
        const MoveRecord& r = s.history.records[static_cast<std::size_t>(i)];
        if (r.player != (i % 2 == 1 ? CellHuman : CellComputer))
            return "records do not alternate at " + std::to_string(i);
        if (r.result != GameResult::InPlay && i != s.history.top)
            return "a result on record " + std::to_string(i) + " below the top";
        humanRecords += r.player == CellHuman ? 1 : 0;
        if (r.x >= 1 && r.y >= 1) {
            ++named;
            if (s.cell(r.x, r.y) != r.player)
                return "record " + std::to_string(i) + " is not on the board";
        }
    }
    if (named != countStones(s))
        return "stones without a record";
    if (s.moveNumber != humanRecords)
        return "MoveNumber " + std::to_string(s.moveNumber) + " for " + std::to_string(humanRecords) + " human moves";

    CandidateList list;
    const bool humanFive = scanWindows(s, CellHuman, 5, list) > 0;
    const bool computerFive = scanWindows(s, CellComputer, 5, list) > 0;
    const bool full = countStones(s) == n * n;
    if (!s.isOver()) {
        if (s.history.top % 2 != 0)
            return "in play with the human's record on top";
        if (humanFive || computerFive || full)
            return "in play with a five or a full board";
        return {};
    }
    if (s.history.redoCount != 0)
        return "turns to replay in a finished game";
    if (s.history.top == 0 || s.history.records[static_cast<std::size_t>(s.history.top)].result != s.gameResult)
        return "the last record does not carry the result";
    switch (s.gameResult) {
    case GameResult::HumanFive: return humanFive && !computerFive ? std::string{} : "human five not on the board";
    case GameResult::ComputerFive: return computerFive && !humanFive ? std::string{} : "computer five not on the board";
    case GameResult::FullBoard:
        return full && !humanFive && !computerFive ? std::string{} : "draw without a full board";
    default: out << "GameResult " << static_cast<int32_t>(s.gameResult); return out.str();
    }
}

// A press at Master: the human's stone, then the reply, which the window chooses off its
// thread. Meanwhile the player may undo or redo, as GameCommands allows: undo cancels the
// search, redo cancels it only when there is a turn to replay. A reply still awaited
// lands on an empty cell the dice pick, as a search may choose any.
std::string pressAtMaster(GameState& state, const Settings& settings, Random& dice, RecordingView& view)
{
    const int n = state.boardSize;
    if (!playHumanStone(state, settings, view, dice(n) + 1, dice(n) + 1) || !computerMustChoose(state, view))
        return "press";
    bool searching = true;
    std::string what = "press at Master";
    switch (dice(4)) {
    case 0: break;
    case 1:
        what += ", undo while thinking";
        undoTurn(state, view);
        searching = false;
        break;
    case 2:
        what += ", redo while thinking";
        searching = state.history.redoCount == 0;
        redoTurn(state, view);
        break;
    default:
        what += ", undo and redo while thinking";
        undoTurn(state, view);
        redoTurn(state, view);
        searching = false;
        break;
    }
    if (!searching)
        return what;
    std::vector<Cell> free;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            if (state.cell(x, y) == CellEmpty)
                free.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(y)});
    playChosenComputerTurn(state, view, free[static_cast<std::size_t>(dice(static_cast<int32_t>(free.size())))]);
    return what;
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
        Random dice(static_cast<uint32_t>(game) + 1);
        Random engine(static_cast<uint32_t>(game) * 7919 + 3);
        // Small boards fill up and end often; the large ones test the scan's reach.
        state->boardSize = dice(3) == 0 ? 5 + dice(31) : 5 + dice(6);
        // Level 4 stands for Master: its replies come through the split turn.
        Settings settings{
            .skillLevel = 1 + dice(4), .skinIndex = 10, .frameStyle = FrameStyle::Classic, .musicOn = 0, .soundOn = 1};
        newGame(*state, settings, view);

        for (int step = 0; step < StepsPerGame; ++step) {
            const int32_t action = dice(100);
            std::string what;
            if (action < 70 && settings.skillLevel == MasterSkillLevel) {
                what = pressAtMaster(*state, settings, dice, view);
            } else if (action < 70) {
                what = "press";
                playAt(*state, settings, engine, view, dice(state->boardSize) + 1, dice(state->boardSize) + 1);
            } else if (action < 80) {
                what = "undo";
                undoTurn(*state, view);
            } else if (action < 86) {
                what = "redo";
                redoTurn(*state, view);
            } else if (action < 94) {
                what = "hint";
                *before = *state;
                showHint(*state, settings, engine, view);
                ASSERT_TRUE(sameGame(*state, *before)) << "hint changed game " << game << " at step " << step;
            } else if (action < 97) {
                what = "undo and redo";
                *before = *state;
                const int32_t top = state->history.top;
                undoTurn(*state, view);
                if (state->history.top != top) {
                    redoTurn(*state, view);
                    ASSERT_TRUE(sameGame(*state, *before))
                        << "undo and redo differ in game " << game << " at step " << step;
                }
            } else {
                what = "new game";
                finished += state->isOver() ? 1 : 0;
                newGame(*state, settings, view);
            }
            view.calls.clear();
            const std::string fault = violation(*state);
            ASSERT_EQ(fault, "") << "game " << game << " (size " << state->boardSize << ", level "
                                 << settings.skillLevel << "), step " << step << " after " << what;
        }
        finished += state->isOver() ? 1 : 0;
    }
    // The run must reach the ends of games, not only their openings.
    EXPECT_GT(finished, Games / 4);
}

} // namespace
} // namespace quintora::test
