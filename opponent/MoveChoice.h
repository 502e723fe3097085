// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "core/Position.h"
#include "core/Random.h"

namespace quintora {

// The computer's turn after the human's stone: settles the human's five or a full board,
// otherwise places its reply (MoveX, MoveY) and reports its own five in GameResult.
// In the random fallback the stone is left for the caller to write. A reply on the last
// free cell ends the game as a draw (GameResult 100) with MoveX, MoveY naming that cell.
void playComputerMove(Position& state, int32_t skillLevel, Random& random);

} // namespace quintora
