// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/WinningLine.h"
#include "BoardFixtures.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

// The lines as the game frames them, one "dl" call each.
Calls marksOf(const Position& position, int x, int y)
{
    Calls marks;
    // The marks keep the order in which findWinningLines yields the lines, so comparing two Calls
    // lists checks that order too.
    for (const WinningLine& line : findWinningLines(position, x, y))
        marks.push_back("dl " + std::to_string(line.x1) + "," + std::to_string(line.y1) + " " + std::to_string(line.x2)
                        + "," + std::to_string(line.y2));
    return marks;
}

using CellList = std::vector<std::pair<int, int>>;

// Each case asks through a single cell and compares the whole list, so a missing, extra or
// misplaced line fails alike.
TEST(WinningLines, MarksEveryRunOfFiveOrMoreThroughTheCell)
{
    struct Case {
        const char* name;
        CellList human;
        CellList computer;
        // The cell the lines must pass through. It need not end the run: asking at (4, 5) must
        // still mark the full six from 1,5 to 6,5.
        std::pair<int, int> cell;
        // Expected in the order vertical, horizontal, falling, rising, each from the end with the
        // smaller x, or the smaller y in a column. Empty when no run through the cell reaches
        // five.
        Calls marks;
    };
    const Case cases[] = {
        {"falling diagonal through the middle", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, {}, {3, 3}, {"dl 1,1 5,5"}},
        {"six in a row", {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}, {}, {4, 5}, {"dl 1,5 6,5"}},
        {"rising diagonal", {{2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}}, {}, {4, 4}, {"dl 2,6 6,2"}},
        {"along the last column", {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}}, {}, {10, 1}, {"dl 10,1 10,5"}},
        {"all four directions, vertical first",
         {{5, 3},
          {5, 4},
          {5, 6},
          {5, 7},
          {3, 5},
          {4, 5},
          {6, 5},
          {7, 5},
          {3, 3},
          {4, 4},
          {6, 6},
          {7, 7},
          {3, 7},
          {4, 6},
          {6, 4},
          {7, 3},
          {5, 5}},
         {},
         {5, 5},
         {"dl 5,3 5,7", "dl 3,5 7,5", "dl 3,3 7,7", "dl 3,7 7,3"}},
        {"a four across the five is not marked",
         {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {3, 1}, {3, 2}, {3, 4}},
         {},
         {3, 3},
         {"dl 1,3 5,3"}},
        {"the other side's stone ends the run",
         {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {7, 5}},
         {{6, 5}},
         {1, 5},
         {"dl 1,5 5,5"}},
        {"computer's five", {}, {{4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}}, {4, 10}, {"dl 4,6 4,10"}},
        {"four only", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {}, {4, 1}, {}},
    };
    for (const Case& c : cases) {
        // A new board for each case, as leftover stones could lengthen or block the next run.
        auto state = newBoard(10);
        for (const auto& cell : c.human)
            state->cell(cell.first, cell.second) = CellHuman;
        for (const auto& cell : c.computer)
            state->cell(cell.first, cell.second) = CellComputer;
        EXPECT_EQ(marksOf(*state, c.cell.first, c.cell.second), c.marks) << c.name;
    }
}

TEST(WinningLines, NothingForCellsWithoutAStone)
{
    auto state = newBoard(10);
    // Empty cells and the border in long runs: no mark may come from them.
    put(*state, CellHuman, {{3, 3}});
    // On a field of ten the border runs at 0 and 11, so (0, 0), (11, 3) and (0, 4) are border
    // cells and (5, 5) is empty. (-1, 2) and (40, 40) lie past the border and must give no line
    // either.
    for (const auto& [x, y] : CellList{{0, 0}, {5, 5}, {11, 3}, {0, 4}, {-1, 2}, {40, 40}}) {
        EXPECT_TRUE(marksOf(*state, x, y).empty()) << x << "," << y;
    }
}

} // namespace
} // namespace quintora::test
