// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics counters and the move number: each finished game lands in its own
// counter, and no counter wraps past the 32-bit maximum.
#include "BoardFixtures.h"
#include "SavedGameFixture.h"
#include "game/SavedGame.h"
#include "game/Statistics.h"
#include "game/UndoRedo.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace quintora::test {
namespace {

using Stats = std::array<int32_t, 4>;
// The value at which a counter has to stop; adding one more to it would overflow a signed integer,
// which C++ leaves undefined.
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
    // The four counters are the games in all, the human's wins, the computer's wins and the draws.
    // A finished game raises the first and one of the others, each stopping by itself: with the
    // total at the maximum, a human win still takes 7 to 8. The last case must reach the maximum
    // exactly and not stop one short of it.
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
        // Counting must leave the result as it was, since the finished board is still there.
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

    // Leaving the full board is what has to bring the draw into the counters; a total of 2 below
    // would mean it was counted twice.
    newGame(*state, settings, view);

    EXPECT_EQ(state->stats, (Stats{1, 0, 0, 1}));
}

// Each game counts once: when a game play finished in this run is left, however it is left,
// and never a game that arrived finished from a file.
TEST_F(Counters, EachGameFinishedByPlayCountsOnceWhenLeftAndNoLoadedEndCounts)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path()
        / ("quintora-counters-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    // Saves a known game with the given result and loads it over the current one, as a player
    // would. The stream is a temporary, so the file is flushed and closed at the end of its
    // statement, before loadGameFile opens it.
    const auto load = [&](GameResult result) {
        const std::filesystem::path file = folder / "game.sav";
        const SavedGameBytes bytes = encodeSavedGame(savedGameOf(knownGame(result), knownSettings()));
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        ASSERT_TRUE(loadGameFile(file, *state, settings).ok);
    };
    const auto winByPlay = [&] {
        // Four stones at x = 3 to 6 in row 2 leave (2, 2) free, so the next move makes the five.
        // Only that last stone is played, which makes it a win by play and not a loaded one.
        put(*state, CellHuman, {{3, 2}, {4, 2}, {5, 2}, {6, 2}});
        play(2, 2);
        ASSERT_EQ(state->gameResult, GameResult::HumanFive);
    };
    const auto leaveByNewGame = [&] { newGame(*state, settings, view); };
    // Stands for closing the program: the finished game is counted without a new one being
    // started.
    const auto close = [&] { countFinishedGame(*state); };

    struct Case {
        const char* name;
        std::vector<std::function<void()>> steps;
        Stats added;
    };
    // The undone win adds nothing because the game is no longer finished when it is left. The
    // drawn game is loaded three times so that a count slipping in on any round would show.
    const Case cases[] = {
        {"won by play, left by a new game", {winByPlay, leaveByNewGame}, {1, 1, 0, 0}},
        {"won by play, left by a load", {winByPlay, [&] { load(GameResult::InPlay); }}, {1, 1, 0, 0}},
        {"won by play, left by closing", {winByPlay, close}, {1, 1, 0, 0}},
        {"won by play, undone, left by a new game",
         {winByPlay, [&] { undoTurn(*state, view); }, leaveByNewGame},
         {0, 0, 0, 0}},
        {"loaded won, left by a new game", {[&] { load(GameResult::ComputerFive); }, leaveByNewGame}, {0, 0, 0, 0}},
        {"loaded won, loaded again, left by closing",
         {[&] { load(GameResult::HumanFive); }, [&] { load(GameResult::HumanFive); }, close},
         {0, 0, 0, 0}},
        {"loaded drawn three times, each left by a new game",
         {[&] { load(GameResult::FullBoard); }, leaveByNewGame, [&] { load(GameResult::FullBoard); }, leaveByNewGame,
          [&] { load(GameResult::FullBoard); }, leaveByNewGame},
         {0, 0, 0, 0}},
        {"loaded in play, won by play, left by a load",
         {[&] { load(GameResult::InPlay); }, winByPlay, [&] { load(GameResult::InPlay); }},
         {1, 1, 0, 0}},
    };
    // Starts from counters that are not zero and agree with each other (4 + 3 + 3 = 10), so a step
    // that resets them is noticed.
    const Stats before{10, 4, 3, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The steps reach the board through the fixture's member, so they act on this new one
        // although they were made before it.
        state = newBoard(10);
        state->stats = before;
        for (const auto& step : c.steps)
            step();
        Stats expected = before;
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] += c.added[i];
        EXPECT_EQ(state->stats, expected);
        // The counts of this run are kept apart from the stored totals: after one win the totals
        // read {11, 5, 3, 3} and this reads {1, 1, 0, 0}.
        EXPECT_EQ(state->countedThisRun, c.added);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(Counters, MoveNumberStaysAtTheMaximumThroughATurnAndARedo)
{
    play(5, 5);
    undoTurn(*state, view);
    // Set after the undo, so that the turn waiting to be redone starts from the maximum.
    state->moveNumber = Most;

    redoTurn(*state, view);
    EXPECT_EQ(state->moveNumber, Most) << "redo";
    // Shows that the redo really took place; one that did nothing would leave the number at the
    // maximum as well.
    EXPECT_EQ(state->cell(5, 5), CellHuman);

    play(8, 8);
    EXPECT_EQ(state->moveNumber, Most) << "turn";
    EXPECT_EQ(state->cell(8, 8), CellHuman);
}

} // namespace
} // namespace quintora::test
