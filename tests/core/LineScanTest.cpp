// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/LineScan.h"
#include "BoardFixtures.h"
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace quintora::test {
namespace {

std::map<std::pair<int, int>, int> multiplicity(const CandidateList& list, int32_t n)
{
    std::map<std::pair<int, int>, int> counts;
    for (int32_t i = 1; i <= n; ++i)
        ++counts[{list[i].x, list[i].y}];
    return counts;
}

TEST(ScanWindows, EveryFieldSizeHasItsNumberOfWindows)
{
    // A lone stone is listed four times per window through it; summed over every cell,
    // each window is met once per cell, five times.
    struct Case {
        int32_t size;
        int32_t windows;
    };
    auto list = std::make_unique<CandidateList>();
    for (const Case& c : {Case{5, 12}, Case{10, 192}, Case{20, 1152}, Case{30, 2912}, Case{35, 4092}}) {
        auto state = newBoard(c.size);
        int64_t entries = 0;
        for (int x = 1; x <= c.size; ++x)
            for (int y = 1; y <= c.size; ++y) {
                state->cell(x, y) = CellComputer;
                entries += scanWindows(*state, CellComputer, 1, *list);
                state->cell(x, y) = CellEmpty;
            }
        EXPECT_EQ(entries, int64_t{4} * 5 * c.windows) << "size " << c.size;
    }
}

TEST(ScanWindows, RunsOfStonesMatchTheWindowsTheyFill)
{
    struct Count {
        uint8_t side;
        int32_t stones; // how many of side's stones a window holds
        int32_t windows;
    };
    struct Case {
        const char* name;
        int32_t size;
        uint8_t side;
        std::vector<std::pair<int, int>> cells;
        std::vector<Count> counts;
    };
    const Case cases[] = {
        // Only the row window matches four; the five's own window is no longer a four.
        {"five filling a row of the smallest field",
         5,
         CellHuman,
         {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}},
         {{CellHuman, 5, 1}, {CellComputer, 5, 0}, {CellHuman, 4, 0}}},
        {"corner stone lies in three windows only", 10, CellHuman, {{1, 1}}, {{CellHuman, 1, 12}}},
        // Windows of four still reach out from both ends of the run.
        {"six in a row is a five",
         10,
         CellHuman,
         {{2, 9}, {3, 8}, {4, 7}, {5, 6}, {6, 5}, {7, 4}},
         {{CellHuman, 5, 1}, {CellHuman, 4, 2}}},
        {"five without any four counts no four",
         5,
         CellComputer,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
         {{CellComputer, 5, 1}, {CellComputer, 4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = newBoard(c.size);
        for (const std::pair<int, int>& cell : c.cells)
            put(*state, c.side, {cell});
        CandidateList list;
        for (const Count& count : c.counts)
            EXPECT_EQ(scanWindows(*state, count.side, count.stones, list), count.windows)
                << int{count.side} << " with " << count.stones;
    }
}

TEST(ScanWindows, OneStoneInTheMiddleListsItsWindowsInPassOrder)
{
    auto state = newBoard(10);
    put(*state, CellHuman, {{5, 5}});
    CandidateList list;
    const int32_t n = scanWindows(*state, CellHuman, 1, list);
    ASSERT_EQ(n, 80);

    const auto counts = multiplicity(list, n);
    EXPECT_EQ(counts.at({4, 4}), 4);
    EXPECT_EQ(counts.at({3, 3}), 3);
    EXPECT_EQ(counts.at({2, 2}), 2);
    EXPECT_EQ(counts.at({1, 1}), 1);
    EXPECT_EQ(counts.count({5, 5}), 0u);

    // Entry 1 comes from the first horizontal window through the stone; the last entries
    // from the last rising window, which starts at the stone itself.
    const std::vector<std::pair<int, int>> first{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {2, 5}, {3, 5}, {4, 5}, {6, 5}};
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(std::make_pair(int{list[i + 1].x}, int{list[i + 1].y}), first[i]) << "entry " << i + 1;
    const std::vector<std::pair<int, int>> last{{6, 4}, {7, 3}, {8, 2}, {9, 1}};
    for (std::size_t i = 0; i < last.size(); ++i)
        EXPECT_EQ(std::make_pair(int{list[n - 3 + i].x}, int{list[n - 3 + i].y}), last[i]);
}

TEST(ScanWindows, WindowsHoldingBothSidesNeverMatch)
{
    auto state = newBoard(5);
    put(*state, CellHuman, {{1, 1}, {2, 1}});
    put(*state, CellComputer, {{5, 1}});
    CandidateList list;
    // Row 1 is the only window with two human stones, and it is blocked.
    EXPECT_EQ(scanWindows(*state, CellHuman, 2, list), 0);
    // For the computer only column 5 and the rising diagonal count, not the row.
    const auto counts = multiplicity(list, scanWindows(*state, CellComputer, 1, list));
    EXPECT_EQ(
        counts,
        (std::map<std::pair<int, int>, int>{
            {{5, 2}, 1}, {{5, 3}, 1}, {{5, 4}, 1}, {{5, 5}, 1}, {{4, 2}, 1}, {{3, 3}, 1}, {{2, 4}, 1}, {{1, 5}, 1}}));
}

TEST(ScanWindows, EdgeFourHasOneCompletingCell)
{
    auto state = newBoard(10);
    put(*state, CellComputer, {{1, 7}, {2, 7}, {3, 7}, {4, 7}});
    CandidateList list;
    ASSERT_EQ(scanWindows(*state, CellComputer, 4, list), 1);
    EXPECT_EQ(list[1].x, 5);
    EXPECT_EQ(list[1].y, 7);
}

TEST(ScanWindows, OnlyTheEntriesItReportsAreRewritten)
{
    auto state = newBoard(10);
    put(*state, CellHuman, {{5, 5}});
    CandidateList list;
    list.fill({77, 77});
    EXPECT_EQ(scanWindows(*state, CellHuman, 5, list), 0);
    EXPECT_EQ(list[1].x, 77) << "a five question writes nothing";

    put(*state, CellHuman, {{6, 5}, {7, 5}, {8, 5}});
    const int32_t n = scanWindows(*state, CellHuman, 4, list);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(list[0].x, 77) << "entry 0 is never written";
    EXPECT_EQ(list[3].x, 77) << "entries past the count keep what they held";
}

} // namespace
} // namespace quintora::test
