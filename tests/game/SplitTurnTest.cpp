// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn in steps, as the window plays it at Master, against the one-step turn of levels 1-3.
#include "BoardFixtures.h"
#include "game/Hint.h"
#include "game/TurnCycle.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

struct Played {
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    RecordingView view;
};

// The press played in one step, and in steps with the cell the one-step turn chose handed
// over as if a search had found it: both must leave the same game and the same drawing.
// The game moves on by the press.
void expectSameTurn(GameState& game, const Settings& settings, Random& random, int x, int y)
{
    Played whole;
    *whole.state = game;
    playAt(*whole.state, settings, random, whole.view, x, y);

    Played split;
    *split.state = game;
    if (playHumanStone(*split.state, settings, split.view, x, y) && computerMustChoose(*split.state, split.view)) {
        const MoveRecord& reply = whole.state->history.last();
        ASSERT_EQ(reply.player, CellComputer);
        const std::optional<Cell> cell =
            reply.x >= 1 ? std::optional<Cell>(Cell{static_cast<uint16_t>(reply.x), static_cast<uint16_t>(reply.y)})
                         : std::nullopt;
        playChosenComputerTurn(*split.state, split.view, cell);
    }
    EXPECT_EQ(split.view.calls, whole.view.calls);
    EXPECT_TRUE(sameGame(*split.state, *whole.state));
    EXPECT_EQ(split.state->moveX, whole.state->moveX);
    EXPECT_EQ(split.state->moveY, whole.state->moveY);
    game = *whole.state;
}

TEST(SplitTurn, DrawsAndRecordsWhatTheOneStepTurnDoesThroughWholeGames)
{
    // Small boards, and a human who half the time plays the hint, give fives of both sides
    // and full boards; random presses also fall on taken cells, which play nothing.
    auto state = std::make_unique<GameState>();
    auto scratch = std::make_unique<GameState>();
    RecordingView view;
    Random random(1);
    int endings[3] = {0, 0, 0};
    for (uint32_t game = 1; game <= 120; ++game) {
        Random dice(game);
        Settings settings{.skillLevel = 1 + dice(3),
                          .skinIndex = 1,
                          .frameStyle = FrameStyle::Classic,
                          .musicOn = 0,
                          .soundOn = dice(2)};
        state->boardSize = 5 + dice(3);
        newGame(*state, settings, view);
        for (int press = 0; !state->isOver(); ++press) {
            int x = dice(state->boardSize) + 1;
            int y = dice(state->boardSize) + 1;
            if (dice(2) == 0) {
                *scratch = *state;
                showHint(*scratch, settings, dice, view);
                if (scratch->hintX >= 1) {
                    x = scratch->hintX;
                    y = scratch->hintY;
                }
            }
            SCOPED_TRACE("game " + std::to_string(game) + ", press " + std::to_string(press));
            expectSameTurn(*state, settings, random, x, y);
            if (::testing::Test::HasFailure())
                return;
        }
        const GameResult result = state->gameResult;
        endings[0] += result == GameResult::HumanFive ? 1 : 0;
        endings[1] += result == GameResult::ComputerFive ? 1 : 0;
        endings[2] += result == GameResult::FullBoard ? 1 : 0;
    }
    // Every ending was met on the way.
    EXPECT_GT(endings[0], 0);
    EXPECT_GT(endings[1], 0);
    EXPECT_GT(endings[2], 0);
}

TEST(SplitTurn, EndingsOfTheChosenReply)
{
    struct Case {
        const char* name;
        int32_t size;
        std::initializer_list<std::string_view> rows;
        int humanX, humanY; // the human's press
        bool mustChoose;
        std::optional<Cell> chosen;
        GameResult result;    // after the turn
        int recordX, recordY; // the computer's record
    };
    const Case cases[] = {
        {"human five: no reply is chosen",
         6,
         {"HHHH..", "CCCC.."},
         5,
         1,
         false,
         std::nullopt,
         GameResult::HumanFive,
         0,
         0},
        {"computer five", 6, {"HHH..H", "CCCC.."}, 6, 6, true, Cell{5, 2}, GameResult::ComputerFive, 5, 2},
        {"plain reply", 6, {"H.....", "C....."}, 3, 3, true, Cell{4, 4}, GameResult::InPlay, 4, 4},
        {"reply on the last free cell: a draw",
         5,
         {"HHCCH", "CCHHC", "HHCCH", "CCHHC", "HHC.."},
         4,
         5,
         true,
         Cell{5, 5},
         GameResult::FullBoard,
         5,
         5},
        {"no cell found: a draw", 6, {"H.....", "C....."}, 3, 3, true, std::nullopt, GameResult::FullBoard, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = newBoard(c.size);
        putRows(*state, c.rows);
        const Settings settings{.skillLevel = MasterSkillLevel, .skinIndex = 1};
        RecordingView view;
        ASSERT_TRUE(playHumanStone(*state, settings, view, c.humanX, c.humanY));
        ASSERT_EQ(computerMustChoose(*state, view), c.mustChoose);
        if (c.mustChoose)
            playChosenComputerTurn(*state, view, c.chosen);
        if (c.result == GameResult::HumanFive) {
            EXPECT_EQ(state->history.last().result, GameResult::HumanFive);
            EXPECT_EQ(state->history.last().player, CellHuman);
            continue;
        }
        const MoveRecord& record = state->history.last();
        EXPECT_EQ(record.player, CellComputer);
        EXPECT_EQ(record.x, c.recordX);
        EXPECT_EQ(record.y, c.recordY);
        EXPECT_EQ(state->stoneCount, countStones(*state));
        if (c.recordX >= 1) {
            EXPECT_EQ(state->cell(c.recordX, c.recordY), CellComputer);
        }
        EXPECT_EQ(state->gameResult, c.result);
    }
}

TEST(SplitTurn, HintMarkedFromAChosenCellDrawsWhatTheHintDraws)
{
    for (int32_t level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Settings settings{.skillLevel = level, .skinIndex = 1};
        auto start = newBoard(10);
        putRows(*start, {"", ".HHH", ".CC", "....C"});
        start->hintX = 8; // an earlier mark, wiped by both
        start->hintY = 8;

        Played whole;
        *whole.state = *start;
        Random random(7);
        showHint(*whole.state, settings, random, whole.view);

        Played marked;
        *marked.state = *start;
        markHint(*marked.state, marked.view, whole.state->hintX, whole.state->hintY);

        EXPECT_EQ(marked.view.calls, whole.view.calls);
        EXPECT_TRUE(sameGame(*marked.state, *whole.state));
        EXPECT_EQ(marked.state->hintX, whole.state->hintX);
        EXPECT_EQ(marked.state->hintY, whole.state->hintY);
    }
}

} // namespace
} // namespace quintora::test
