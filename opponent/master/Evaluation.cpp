// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/Evaluation.h"

namespace quintora::master {

// Scores a position from sums and counts the board keeps current with each move, without scanning
// cells.
bool hasDoubleThreeEdge(const Board& board)
{
    const int side = board.sideToMove();
    return board.count(side, MakesDoubleThree) > 0 && board.count(1 - side, MakesFour) == 0;
}

int evaluatePosition(const Board& board)
{
    const int side = board.sideToMove();
    // Potentials of 400 and 250 without the edge give 400 - 250 + 183 = 333.
    return board.potential(side, ToMove) - board.potential(1 - side, Waiting) + Tempo
           + (hasDoubleThreeEdge(board) ? DoubleThreeBonus : 0);
}

} // namespace quintora::master
