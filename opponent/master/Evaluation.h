// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a quiet position looks to the side to move: the values of both sides' empty cells,
// each side in its role, the move in hand, and a bonus for a double three that cannot be
// answered by fours. Fitted to the results of games (bench/evalfit).
#include "opponent/master/Board.h"

namespace quintora::master {

// The worth of having the move.
inline constexpr int Tempo = 183;
// Two flex threes at once nearly always win when the other side has no four to answer with
// (its block of one three may make a three of its own, hence no sure win).
inline constexpr int DoubleThreeBonus = 5300;

// Whether the side to move has such a double three to play.
bool hasDoubleThreeEdge(const Board& board);

// The evaluation for the side to move, unbounded.
int evaluatePosition(const Board& board);

} // namespace quintora::master
