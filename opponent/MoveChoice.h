// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "core/Position.h"
#include "core/Random.h"
#include <optional>

namespace quintora {

// The computer's turn after the human's stone: settles the human's five or a full board,
// otherwise places its reply (MoveX, MoveY) and reports its own five in GameResult.
// In the random fallback the stone is left for the caller to write. A reply on the last
// free cell ends the game as a draw (GameResult 100) with MoveX, MoveY naming that cell.
void playComputerMove(Position& state, int32_t skillLevel, Random& random);

// The same turn in two steps, for a reply chosen elsewhere (the Master engine, off the
// window thread). First: settles the human's five or a full board as playComputerMove
// does; true when the game goes on and the computer has to choose its cell.
bool replyIsDue(Position& state);
// Then: places the chosen cell as the computer's stone with its five, or the draw of the
// last free cell. No cell ends the game as a draw, as for a board without a free cell.
void placeChosenReply(Position& state, std::optional<Cell> cell);

} // namespace quintora
