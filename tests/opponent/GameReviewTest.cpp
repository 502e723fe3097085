// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/GameReview.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quintora::test {
namespace {

using namespace std::chrono_literals;

// The human moves first; the sides alternate.
std::vector<PlayedMove> alternating(std::initializer_list<std::pair<int, int>> cells)
{
    std::vector<PlayedMove> moves;
    for (const auto& [x, y] : cells)
        moves.push_back(
            {{static_cast<uint16_t>(x), static_cast<uint16_t>(y)}, moves.size() % 2 == 0 ? CellHuman : CellComputer});
    return moves;
}

struct Case {
    const char* name;
    std::vector<PlayedMove> moves;
    bool computerReviewed;
    // The mistakes expected: the move's index, its kind and the cells that are right answers.
    struct Expected {
        std::size_t move;
        MistakeKind kind;
        std::set<std::pair<int, int>> better;
    };
    std::vector<Expected> expected;
};

std::vector<Case> cases()
{
    // The computer leaves the human's open three on row 5 unblocked; the human then plays
    // far away, and the computer's block leaves no win.
    const auto missedOpenThree = alternating({{5, 5}, {1, 1}, {6, 5}, {1, 3}, {7, 5}, {1, 5}, {12, 12}, {8, 5}});
    // The computer builds an open three on row 5 and the human does not block it.
    const auto unblockedThree = alternating({{1, 1}, {5, 5}, {1, 3}, {6, 5}, {14, 1}, {7, 5}, {12, 12}});
    // Two twos that one stone on (8, 5) turns into two open threes: a win by threes, not by
    // fours. The computer's stone there leaves both lines too short for a five, and its
    // stones on (7, 6) and (6, 6) the diagonals between the twos.
    const auto missedDoubleThree = alternating(
        {{5, 5}, {3, 5}, {6, 5}, {8, 10}, {8, 7}, {7, 6}, {8, 8}, {6, 6}, {12, 13}, {8, 5}, {13, 1}, {1, 14}});
    return {
        {"a missed win by fours", missedOpenThree, false, {{6, MistakeKind::MissedWinByFours, {{4, 5}, {8, 5}}}}},
        {"the computer's own slip at levels 1-3",
         missedOpenThree,
         true,
         {{5, MistakeKind::LosingMove, {{4, 5}, {8, 5}}}, {6, MistakeKind::MissedWinByFours, {{4, 5}, {8, 5}}}}},
        {"a losing move", unblockedThree, false, {{6, MistakeKind::LosingMove, {{4, 5}, {8, 5}}}}},
        {"a missed win by threes and fours",
         missedDoubleThree,
         false,
         {{8, MistakeKind::MissedWinByThreesAndFours, {{8, 5}, {7, 5}, {4, 5}, {9, 5}, {8, 6}, {8, 9}, {8, 4}}}}},
        {"a quiet game", alternating({{1, 1}, {15, 15}, {1, 15}, {15, 1}, {8, 8}}), true, {}},
        {"a game won with a five",
         alternating({{5, 5},
                      {1, 1},
                      {6, 5},
                      {1, 3},
                      {7, 5},
                      {8, 5},
                      {4, 5},
                      {3, 5},
                      {5, 6},
                      {1, 9},
                      {5, 7},
                      {1, 11},
                      {5, 8},
                      {14, 14},
                      {5, 9}}),
         false,
         {}},
    };
}

TEST(GameReview, FindsTheMistakesOfSmallGames)
{
    const std::atomic<bool> cancel{false};
    for (const Case& test : cases()) {
        SCOPED_TRACE(test.name);
        ReviewRequest request{15, {}, test.moves, test.computerReviewed, 400ms};
        const auto mistakes = reviewGame(request, cancel);
        ASSERT_TRUE(mistakes.has_value());
        ASSERT_EQ(mistakes->size(), test.expected.size());
        for (std::size_t i = 0; i < test.expected.size(); ++i) {
            const Mistake& found = (*mistakes)[i];
            EXPECT_EQ(found.move, test.expected[i].move);
            EXPECT_EQ(found.kind, test.expected[i].kind);
            EXPECT_TRUE(test.expected[i].better.contains({found.better.x, found.better.y}))
                << "better cell " << found.better.x << "," << found.better.y;
        }
    }
}

TEST(GameReview, StartsFromTheStonesOfALoadedSnapshot)
{
    // The computer's open three stands on the board before the first move; the human's first
    // move does not block it.
    const std::vector<PlayedMove> snapshot = {{{1, 1}, CellHuman},    {{5, 5}, CellComputer}, {{1, 3}, CellHuman},
                                              {{6, 5}, CellComputer}, {{14, 1}, CellHuman},   {{7, 5}, CellComputer}};
    const std::atomic<bool> cancel{false};
    const auto mistakes = reviewGame({15, snapshot, alternating({{12, 12}}), false, 400ms}, cancel);
    ASSERT_TRUE(mistakes.has_value());
    ASSERT_EQ(mistakes->size(), 1u);
    EXPECT_EQ((*mistakes)[0].move, 0u);
    EXPECT_EQ((*mistakes)[0].kind, MistakeKind::LosingMove);
    EXPECT_TRUE(((*mistakes)[0].better == Cell{4, 5}) || ((*mistakes)[0].better == Cell{8, 5}));
}

TEST(GameReview, ReportsProgressOverEveryPositionAndStopsWhenCancelled)
{
    const auto moves = alternating({{5, 5}, {1, 1}, {6, 5}, {1, 3}, {7, 5}, {1, 5}, {12, 12}, {8, 5}});
    std::vector<std::pair<int, int>> seen;
    const std::atomic<bool> running{false};
    ASSERT_TRUE(reviewGame({15, {}, moves, false, 200ms}, running,
                           [&](int done, int total) { seen.emplace_back(done, total); }));
    ASSERT_EQ(seen.size(), moves.size() + 1);
    EXPECT_EQ(seen.back(), std::make_pair(9, 9));

    std::atomic<bool> cancel{false};
    int calls = 0;
    const auto cancelled = reviewGame({15, {}, moves, false, 200ms}, cancel, [&](int, int) {
        if (++calls == 2)
            cancel = true;
    });
    EXPECT_FALSE(cancelled.has_value());
    EXPECT_EQ(calls, 2);
}

TEST(GameReview, RefusesNothingAndFindsNothingInMovesItCannotPlace)
{
    const std::atomic<bool> cancel{false};
    const auto offBoard = alternating({{1, 1}, {16, 3}});
    const auto result = reviewGame({15, {}, offBoard, true, 100ms}, cancel);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->empty());
    EXPECT_TRUE(reviewGame({40, {}, alternating({{1, 1}}), true, 100ms}, cancel)->empty());
    EXPECT_TRUE(reviewGame({15, {}, {}, true, 100ms}, cancel)->empty());
}

} // namespace
} // namespace quintora::test
