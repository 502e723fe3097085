// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window scan on the largest field filled densely, checked against a plain count of
// every window: the list must hold every entry, up to the worst case the capacity is for.
#include "BoardFixtures.h"
#include "core/LineScan.h"
#include <gtest/gtest.h>
#include <vector>

namespace quintora::test {
namespace {

using Entries = std::vector<std::pair<int, int>>;

// Every empty cell of every window with exactly `stones` of the player's stones and no
// other, window by window in the scan's order, written as plainly as possible.
Entries expectedEntries(const GameState& state, uint8_t player, int stones)
{
    const int n = state.boardSize;
    Entries entries;
    const auto window = [&](int x0, int y0, int dx, int dy) {
        int own = 0;
        int other = 0;
        for (int i = 0; i < 5; ++i) {
            const uint8_t code = state.cell(x0 + i * dx, y0 + i * dy);
            own += code == player ? 1 : 0;
            other += code != player && code != CellEmpty ? 1 : 0;
        }
        if (own != stones || other != 0)
            return;
        for (int i = 0; i < 5; ++i)
            if (state.cell(x0 + i * dx, y0 + i * dy) == CellEmpty)
                entries.emplace_back(x0 + i * dx, y0 + i * dy);
    };
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x + 4 <= n; ++x)
            window(x, y, 1, 0);
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y + 4 <= n; ++y)
            window(x, y, 0, 1);
    for (int x = 1; x + 4 <= n; ++x)
        for (int y = 1; y + 4 <= n; ++y)
            window(x, y, 1, 1);
    for (int x = 1; x + 4 <= n; ++x)
        for (int y = 5; y <= n; ++y)
            window(x, y, 1, -1);
    return entries;
}

TEST(DenseBoard, ScanListsEveryEntryOfTheLargestField)
{
    struct Case {
        const char* name;
        int32_t fillPercent; // random stones of both sides; 0 for the lattice
        uint32_t seed;
    };
    // The lattice puts exactly one computer stone in every window of every direction, the
    // position with the most entries of all: four for each of the 4092 windows.
    const Case cases[] = {
        {"lattice", 0, 0}, {"half full", 50, 7}, {"two thirds full", 67, 11}, {"quarter full", 25, 3}};
    auto list = std::make_unique<CandidateList>();
    for (const Case& c : cases) {
        auto state = newBoard(MaxBoardSize);
        Random dice(c.seed);
        for (int x = 1; x <= MaxBoardSize; ++x) {
            for (int y = 1; y <= MaxBoardSize; ++y) {
                if (c.fillPercent == 0)
                    state->cell(x, y) = (x + 2 * y) % 5 == 0 ? CellComputer : CellEmpty;
                else if (dice(100) < c.fillPercent)
                    state->cell(x, y) = dice(2) == 0 ? CellHuman : CellComputer;
            }
        }
        for (const uint8_t player : {CellHuman, CellComputer})
            for (int stones = 1; stones <= 4; ++stones) {
                const Entries expected = expectedEntries(*state, player, stones);

                const int32_t count = scanWindows(*state, player, stones, *list);

                ASSERT_EQ(count, static_cast<int32_t>(expected.size()))
                    << c.name << ", player " << int{player} << ", " << stones << " stones";
                for (int32_t i = 1; i <= count; ++i)
                    ASSERT_EQ(std::make_pair(int{(*list)[i].x}, int{(*list)[i].y}), expected[i - 1])
                        << c.name << ", player " << int{player} << ", " << stones << " stones, entry " << i;
            }
        if (c.fillPercent == 0) {
            EXPECT_EQ(scanWindows(*state, CellComputer, 1, *list), CandidateCapacity) << "the worst case";
        }
    }
}

} // namespace
} // namespace quintora::test
