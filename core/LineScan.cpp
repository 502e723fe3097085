// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/LineScan.h"
#include <algorithm>

namespace quintora {

namespace {

// A stone of the other side weighs more than five own stones, so the sum over a window
// is the number of own stones exactly when the window holds no other stone.
constexpr int16_t OtherWeight = 8;

// Sums of the cell weights along one direction, ending at each cell; row and column 0
// (and row BoardSize + 1 for the rising direction) stay 0. Each window's sum is the
// difference of two of them.
using Prefix = std::array<std::array<int16_t, MaxBoardSize + 2>, MaxBoardSize + 2>;

struct WindowSums {
    Prefix horizontal{};
    Prefix vertical{};
    Prefix falling{};
    Prefix rising{};

    WindowSums(const Position& state, uint8_t player, int n)
    {
        // A table instead of comparisons: mixed boards would defeat branch prediction.
        std::array<int16_t, 256> weightOf;
        weightOf.fill(OtherWeight);
        weightOf[CellEmpty] = 0;
        weightOf[player] = 1;
        // Each column only needs the one before it, the rising sums included.
        for (int x = 1; x <= n; ++x)
            for (int y = 1; y <= n; ++y) {
                const int16_t weight = weightOf[state.cell(x, y)];
                horizontal[x][y] = static_cast<int16_t>(horizontal[x - 1][y] + weight);
                vertical[x][y] = static_cast<int16_t>(vertical[x][y - 1] + weight);
                falling[x][y] = static_cast<int16_t>(falling[x - 1][y - 1] + weight);
                rising[x][y] = static_cast<int16_t>(rising[x - 1][y + 1] + weight);
            }
    }
};

struct EntryWriter {
    const Position& state;
    CandidateList& list;
    int32_t count = 0;

    void emptyCellsOf(int x0, int y0, int dx, int dy)
    {
        for (int i = 0; i < 5; ++i) {
            const int x = x0 + i * dx;
            const int y = y0 + i * dy;
            if (state.cell(x, y) == CellEmpty && count < CandidateCapacity)
                list[static_cast<std::size_t>(++count)] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
        }
    }
};

} // namespace

int32_t scanWindows(const Position& state, uint8_t player, int32_t stones, CandidateList& list)
{
    // A size that was never validated is scanned no further than the largest board.
    const int n = std::clamp(state.boardSize, 0, MaxBoardSize);
    const WindowSums sums(state, player, n);
    EntryWriter writer{state, list};
    bool five = false;
    const auto visit = [&](int sum, int x0, int y0, int dx, int dy) {
        if (sum != stones)
            return;
        if (sum == 5)
            five = true;
        else
            writer.emptyCellsOf(x0, y0, dx, dy);
    };

    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n - 4; ++x)
            visit(sums.horizontal[x + 4][y] - sums.horizontal[x - 1][y], x, y, 1, 0);
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n - 4; ++y)
            visit(sums.vertical[x][y + 4] - sums.vertical[x][y - 1], x, y, 0, 1);
    for (int x = 1; x <= n - 4; ++x)
        for (int y = 1; y <= n - 4; ++y)
            visit(sums.falling[x + 4][y + 4] - sums.falling[x - 1][y - 1], x, y, 1, 1);
    for (int x = 1; x <= n - 4; ++x)
        for (int y = 5; y <= n; ++y)
            visit(sums.rising[x + 4][y - 4] - sums.rising[x - 1][y + 1], x, y, 1, -1);

    if (stones == 5)
        return five ? 1 : 0;
    return writer.count;
}

} // namespace quintora
