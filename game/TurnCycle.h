// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A new game and one turn: the human's stone and the computer's reply.
#include "core/Random.h"
#include "game/GameState.h"
#include "game/GameView.h"
#include "game/Settings.h"

#include <optional>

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

// The same turn in steps, for a computer that chooses its cell off the window thread
// (Master): playAt is playHumanStone and, when that played, playComputerTurn.

// The human's stone on (x, y), as playAt places it; true when it was played and the
// computer's turn follows.
bool playHumanStone(GameState& state, const Settings& settings, GameView& view, int x, int y);

// The computer's turn chosen at levels 1-3 on the calling thread, and shown.
void playComputerTurn(GameState& state, const Settings& settings, Random& random, GameView& view);

// After the human's stone: a five or a full board ends the turn here, shown as playAt
// shows it; true when the game goes on and the computer has to choose its cell.
bool computerMustChoose(GameState& state, GameView& view);

// The computer's turn on the cell chosen elsewhere, after computerMustChoose said so.
void playChosenComputerTurn(GameState& state, GameView& view, std::optional<Cell> cell);

} // namespace quintora
