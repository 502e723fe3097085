// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A four in any of the four directions is never taken for a five, and the stone that
// completes it always is: by the window scan and by the winning line.
#include "BoardFixtures.h"
#include "core/LineScan.h"
#include "core/WinningLine.h"
#include <gtest/gtest.h>
#include <vector>

namespace quintora::test {
namespace {

struct Line {
    const char* name;
    int x, y;   // the first stone
    int dx, dy; // the direction
};

// Every direction in the middle of the field and running into its edge or corner.
constexpr Line Lines[] = {
    {"horizontal", 3, 4, 1, 0},
    {"horizontal at the edge", 6, 10, 1, 0},
    {"vertical", 4, 2, 0, 1},
    {"vertical at the edge", 1, 6, 0, 1},
    {"falling", 2, 3, 1, 1},
    {"falling into the corner", 6, 6, 1, 1},
    {"rising", 2, 8, 1, -1},
    {"rising into the corner", 6, 5, 1, -1},
    {"rising from the corner", 1, 10, 1, -1},
};

TEST(FourAndFive, FourIsNoFiveAndTheFifthStoneMakesOne)
{
    for (const uint8_t side : {CellHuman, CellComputer})
        for (const Line& line : Lines)
            for (int stones = 4; stones <= 5; ++stones) {
                SCOPED_TRACE(std::string(line.name) + (side == CellHuman ? ", human" : ", computer") + ", "
                             + std::to_string(stones) + " stones");
                auto state = newBoard(10);
                std::vector<std::pair<int, int>> cells;
                for (int i = 0; i < stones; ++i) {
                    cells.emplace_back(line.x + i * line.dx, line.y + i * line.dy);
                    state->cell(cells.back().first, cells.back().second) = side;
                }
                CandidateList list;

                EXPECT_EQ(scanWindows(*state, side, 5, list), stones == 5 ? 1 : 0);
                for (const auto& [x, y] : cells) {
                    const WinningLines found = findWinningLines(*state, x, y);
                    const auto& [lastX, lastY] = cells.back();
                    ASSERT_EQ(found.count, stones == 5 ? 1 : 0) << "through " << x << "," << y;
                    if (found.count == 1) {
                        const WinningLine& marked = found.lines[0];
                        EXPECT_EQ(std::make_pair(marked.x1, marked.y1), std::make_pair(line.x, line.y));
                        EXPECT_EQ(std::make_pair(marked.x2, marked.y2), std::make_pair(lastX, lastY));
                    }
                    EXPECT_EQ(hasFiveThrough(*state, x, y), stones == 5) << "through " << x << "," << y;
                }
            }
}

TEST(FourAndFive, NoFiveThroughAnEmptyCellOrOffTheField)
{
    auto state = newBoard(10);
    for (int x = 1; x <= 10; ++x)
        state->cell(x, 5) = CellHuman;
    state->cell(5, 5) = CellEmpty;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {0, 5}, {11, 5}, {0, 0}, {-3, 5}, {60, 60}})
        EXPECT_FALSE(hasFiveThrough(*state, x, y)) << x << "," << y;
}

} // namespace
} // namespace quintora::test
