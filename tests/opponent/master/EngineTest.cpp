// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Master engine's contract: what it does with finished or blocked boards, bad input,
// the rule "exactly five", a cancel from another thread, and that games differ.
#include "Pictures.h"
#include "opponent/master/MasterEngine.h"
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <thread>

namespace quintora::test {
namespace {

using namespace std::chrono_literals;

// A search bounded by depth, not time, so that a slow build chooses as a fast one does.
SearchResult choose(const BoardSetup& position, uint32_t seed = 1, Rule rule = Rule::FiveOrMore)
{
    const std::atomic<bool> cancel{false};
    MasterEngine engine(1 << 20, Random(seed), rule);
    return engine.chooseMove(position, std::chrono::minutes(1), cancel, 4);
}

TEST(MasterEngine, BadPositionsAreRefused)
{
    EXPECT_THROW(BoardSetup(4), std::invalid_argument);
    EXPECT_THROW(BoardSetup(36), std::invalid_argument);
    EXPECT_THROW(BoardSetup(15, 3), std::invalid_argument);
    BoardSetup position(5);
    EXPECT_FALSE(position.set(0, 1, FirstSideCode));
    EXPECT_FALSE(position.set(6, 1, FirstSideCode));
    EXPECT_FALSE(position.set(1, 1, 4));
    EXPECT_FALSE(position.setSideToMove(0));
    EXPECT_EQ(position.at(1, 1), EmptyCode);
    EXPECT_EQ(position.at(0, 1), BlockedCode);
}

TEST(MasterEngine, NoMoveOnAFullBoardAndNeverOnABlockedCell)
{
    BoardSetup full(5);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x)
            full.set(x, y, (x + 2 * y) % 4 < 2 ? FirstSideCode : SecondSideCode);
    EXPECT_FALSE(choose(full).move.has_value());

    // Every cell blocked but one, even on an otherwise empty board.
    BoardSetup blocked(7);
    for (int y = 1; y <= 7; ++y)
        for (int x = 1; x <= 7; ++x)
            blocked.set(x, y, BlockedCode);
    blocked.set(2, 6, EmptyCode);
    EXPECT_EQ(choose(blocked).move, (Cell{2, 6}));
    blocked.set(2, 6, BlockedCode);
    EXPECT_FALSE(choose(blocked).move.has_value());
}

TEST(MasterEngine, OverlineWinsOnlyWhereFiveOrMoreCount)
{
    // X's gap would make six in a row; O threatens five on the second row.
    const BoardSetup position = fromPicture({". . . . . . . . .", "X O O O O . . . .", ". . . . . . . . .",
                                             ". . . . . . . . .", "O X X X X . X . .", ". . . . . . . . .",
                                             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                                            FirstSideCode);
    const SearchResult free = choose(position, 1, Rule::FiveOrMore);
    EXPECT_EQ(free.move, (Cell{6, 5}));
    EXPECT_TRUE(free.forcedWin);
    const SearchResult exact = choose(position, 1, Rule::ExactlyFive);
    EXPECT_EQ(exact.move, (Cell{6, 2}));
    EXPECT_FALSE(exact.forcedWin);

    // With the left end open, exactly five is made there.
    BoardSetup open = position;
    open.set(1, 5, EmptyCode);
    EXPECT_EQ(choose(open, 1, Rule::ExactlyFive).move, (Cell{1, 5}));
}

TEST(MasterEngine, OpensAtOrNextToTheCentreAndGamesDiffer)
{
    std::set<std::pair<int, int>> openings;
    std::set<std::pair<int, int>> replies;
    // After the opponent's first two moves several replies are about as good.
    const BoardSetup early =
        fromPicture({". . . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . .",
                     ". . . . X . . . . . .", ". . . . . O . . . . .", ". . . . . . X . . . .", ". . . . . . . . . . .",
                     ". . . . . . . . . . .", ". . . . . . . . . . .", ". . . . . . . . . . ."},
                    SecondSideCode);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        const auto opening = choose(BoardSetup(15), seed).move;
        ASSERT_TRUE(opening.has_value());
        EXPECT_LE(std::abs(opening->x - 8), 1);
        EXPECT_LE(std::abs(opening->y - 8), 1);
        openings.insert({opening->x, opening->y});
        const auto reply = choose(early, seed).move;
        ASSERT_TRUE(reply.has_value());
        replies.insert({reply->x, reply->y});
    }
    EXPECT_GE(openings.size(), 3u);
    EXPECT_GE(replies.size(), 2u);
}

TEST(MasterEngine, CancelStopsALongSearch)
{
    // A crowded middle game on the largest board, given a minute.
    BoardSetup position(35);
    Random random(7);
    for (int i = 0; i < 60; ++i)
        position.set(12 + random(12), 12 + random(12), 1 + i % 2);
    std::atomic<bool> cancel{false};
    MasterEngine engine(1 << 22, Random(1));
    auto search = std::async(std::launch::async,
                             [&] { return engine.chooseMove(position, std::chrono::milliseconds(60000), cancel); });
    std::this_thread::sleep_for(50ms);
    cancel = true;
    ASSERT_EQ(search.wait_for(20s), std::future_status::ready) << "the search ignored the cancel";
    const SearchResult result = search.get();
    ASSERT_TRUE(result.move.has_value());
    EXPECT_EQ(position.at(result.move->x, result.move->y), EmptyCode);
}

TEST(MasterEngine, ANodeBudgetBoundsTheSearchWhateverTheClock)
{
    // A quiet middle game given a minute: the node budget, not the time, ends each search,
    // and the same seed then gives the same move however busy the machine is.
    BoardSetup position(15);
    Random random(3);
    for (int i = 0; i < 16; ++i)
        position.set(5 + random(6), 5 + random(6), 1 + i % 2);
    const std::atomic<bool> cancel{false};
    constexpr uint64_t Budget = 60000;
    std::set<std::pair<int, int>> moves;
    for (int run = 0; run < 2; ++run) {
        MasterEngine engine(1 << 20, Random(5));
        const SearchResult result =
            engine.chooseMove(position, std::chrono::minutes(1), cancel, MaxSearchDepth, Budget);
        ASSERT_TRUE(result.move.has_value());
        // The count is looked at every 256 nodes, in each of the move's searches.
        EXPECT_LE(result.nodes, Budget + 4096);
        if (!result.forcedWin) {
            EXPECT_GE(result.nodes, Budget / 4) << "the budget was not used";
        }
        moves.insert({result.move->x, result.move->y});
    }
    EXPECT_EQ(moves.size(), 1u);
}

} // namespace
} // namespace quintora::test
