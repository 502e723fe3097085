// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A new game and one turn: the human's stone and the computer's reply.
#include "core/Random.h"
#include "game/GameState.h"
#include "game/GameView.h"
#include "game/Settings.h"

namespace quintora {

// Empties the board of the current size and writes its border; the earlier turns and the
// hint mark are forgotten.
void clearBoard(GameState& state, GameView& view);

// Counts a finished game, moves the cyclic skin on and clears the board. The human moves first.
void newGame(GameState& state, Settings& settings, GameView& view);

// The human's stone on cell (x, y) and the computer's reply. Nothing happens once the game
// is over or for a cell off the board; a taken cell is remembered as the last move but
// not played.
void playAt(GameState& state, const Settings& settings, Random& random, GameView& view, int x, int y);

} // namespace quintora
