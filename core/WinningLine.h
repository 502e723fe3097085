// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finding the runs of five or more through a stone.
#include "core/Position.h"

#include <array>

namespace quintora {

struct WinningLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// Up to one run in each of the four directions.
struct WinningLines {
    std::array<WinningLine, 4> lines{};
    int count = 0;

    const WinningLine* begin() const { return lines.data(); }
    const WinningLine* end() const { return lines.data() + count; }
};

// Every run of five or more through (x, y), end to end, in the order vertical, horizontal,
// falling diagonal, rising diagonal. None for an empty cell or a cell off the board.
WinningLines findWinningLines(const Position& position, int x, int y);

// Whether a run of five or more stones of one side passes through (x, y); false for an
// empty cell or a cell off the board.
bool hasFiveThrough(const Position& position, int x, int y);

} // namespace quintora
