// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lifetime counters of finished games and the shares shown in the statistics window.
#include "game/GameState.h"

#include <array>
#include <cstdint>
#include <string>

namespace quintora {

// Adds the game on the board to the counters, and to those of this run, if play finished
// it; its result stays. A game that arrived finished from a file is not counted.
void countFinishedGame(GameState& state);

// The share of the games counted in stats[row] (row 1..3) among all finished games, cut to a
// whole percent, such as "66%"; a single space while no game has finished.
std::string shareText(const std::array<int32_t, 4>& stats, int row);

} // namespace quintora
