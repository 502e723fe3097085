// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Statistics.h"

#include <gtest/gtest.h>

#include <limits>

namespace quintora::test {
namespace {

// Checks the percentage shareText gives for a row, with stats[0] as the number of games and the
// other three as the counts of rows 1 to 3.
constexpr int32_t Most = std::numeric_limits<int32_t>::max();

TEST(StatisticsText, ShareIsCutToAWholePercent)
{
    struct Case {
        std::array<int32_t, 4> stats;
        int row;
        const char* share;
    };
    // 2 of 3 is 66.67 percent and shows as 66%. Most - 1 of Most must still give 99%, though a
    // hundred times that count does not fit in int32_t.
    const Case cases[] = {
        {{3, 2, 1, 0}, 1, "66%"},           {{3, 2, 1, 0}, 2, "33%"},        {{3, 2, 1, 0}, 3, "0%"},
        {{100, 53, 29, 18}, 1, "53%"},      {{100, 53, 29, 18}, 2, "29%"},   {{1, 1, 0, 0}, 1, "100%"},
        {{Most, Most - 1, 1, 0}, 1, "99%"}, {{Most, Most, 0, 0}, 1, "100%"}, {{Most, 1, 0, 0}, 1, "0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shareText(c.stats, c.row), c.share) << c.stats[0] << " games, row " << c.row;
}

TEST(StatisticsText, NoFinishedGameShowsASingleSpaceInEveryRow)
{
    // With 0 games there is nothing to divide by; -1 games must read the same, even with 5 in row
    // 1.
    for (const std::array<int32_t, 4>& stats :
         {std::array<int32_t, 4>{0, 0, 0, 0}, std::array<int32_t, 4>{-1, 5, 0, 0}})
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(shareText(stats, row), " ");
}

} // namespace
} // namespace quintora::test
