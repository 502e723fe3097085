// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Counting stones and drawing the border ring of a position.
#include "core/Position.h"

namespace quintora {

int32_t countStones(const Position& position)
{
    int32_t count = 0;
    for (int x = 1; x <= position.boardSize; ++x)
        for (int y = 1; y <= position.boardSize; ++y)
            if (position.cell(x, y) == CellHuman || position.cell(x, y) == CellComputer)
                ++count;
    return count;
}

void writeBorder(Position& position)
{
    const int edge = position.boardSize + 1;
    for (int i = 0; i <= edge; ++i) {
        position.cell(0, i) = CellBorder;
        position.cell(i, 0) = CellBorder;
        position.cell(edge, i) = CellBorder;
        position.cell(i, edge) = CellBorder;
    }
}

} // namespace quintora
