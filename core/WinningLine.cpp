// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measuring the runs of equal stones through a cell.
#include "core/WinningLine.h"

namespace quintora {

namespace {

// Stones of the same code next to (x, y), going (dx, dy) until another code or the edge.
int runLength(const Position& position, int x, int y, int dx, int dy)
{
    const uint8_t code = position.cell(x, y);
    int length = 0;
    while (position.isPlayCell(x + (length + 1) * dx, y + (length + 1) * dy)
           && position.cell(x + (length + 1) * dx, y + (length + 1) * dy) == code)
        ++length;
    return length;
}

} // namespace

WinningLines findWinningLines(const Position& position, int x, int y)
{
    WinningLines found;
    if (!position.isPlayCell(x, y))
        return found;
    // A run of empty cells is no five; only a broken saved game could point here.
    const uint8_t code = position.cell(x, y);
    if (code != CellHuman && code != CellComputer)
        return found;

    const auto add = [&found](int x1, int y1, int x2, int y2) {
        found.lines[static_cast<std::size_t>(found.count++)] = {x1, y1, x2, y2};
    };
    const int up = runLength(position, x, y, 0, -1);
    const int down = runLength(position, x, y, 0, 1);
    const int left = runLength(position, x, y, -1, 0);
    const int right = runLength(position, x, y, 1, 0);
    const int downRight = runLength(position, x, y, 1, 1);
    const int upRight = runLength(position, x, y, 1, -1);
    const int downLeft = runLength(position, x, y, -1, 1);
    const int upLeft = runLength(position, x, y, -1, -1);

    if (up + down > 3)
        add(x, y - up, x, y + down);
    if (left + right > 3)
        add(x - left, y, x + right, y);
    if (downRight + upLeft > 3)
        add(x - upLeft, y - upLeft, x + downRight, y + downRight);
    if (upRight + downLeft > 3)
        add(x - downLeft, y + downLeft, x + upRight, y - upRight);
    return found;
}

bool hasFiveThrough(const Position& position, int x, int y)
{
    return findWinningLines(position, x, y).count > 0;
}

} // namespace quintora
