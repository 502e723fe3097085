// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows of five cells that still let one side make five.
#include "core/Position.h"
#include <array>
#include <cstdint>

namespace quintora {

// Room for the worst position on the largest board: every window matching with a single
// stone adds four entries. Entry 0 is never written.
inline constexpr int32_t CandidateCapacity = 16 * (MaxBoardSize - 4) * (MaxBoardSize - 2);
using CandidateList = std::array<Cell, CandidateCapacity + 1>;

// Looks at every window of five cells on the field for one player.
// stones == 5: returns 1 if the player has five (or more) in a row, else 0; list untouched.
// stones 1..4: appends, from entry 1 on, every empty cell of every window holding exactly
// that many of the player's stones and none of the opponent's, once per window; returns the
// number of entries written. Windows are taken horizontal, vertical, falling diagonal,
// rising diagonal, each pass in ascending start cells.
int32_t scanWindows(const Position& state, uint8_t player, int32_t stones, CandidateList& list);

} // namespace quintora
