// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing the fives of a finished game.
#include "game/WinningLines.h"

#include "core/WinningLine.h"

namespace quintora {

void markWinningLines(const Position& position, GameView& view, int x, int y)
{
    for (const WinningLine& line : findWinningLines(position, x, y))
        view.frameWinningLine(line.x1, line.y1, line.x2, line.y2);
}

} // namespace quintora
