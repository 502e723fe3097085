// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hint: the cell the computer would choose in the human's place.
#include "core/Random.h"
#include "game/GameState.h"
#include "game/GameView.h"
#include "game/Settings.h"

namespace quintora {

// Marks the cell the computer would take in the human's place; the position is left
// exactly as it was.
void showHint(GameState& state, const Settings& settings, Random& random, GameView& view);

// Moves the hint mark to cell (x, y), chosen elsewhere (the Master engine, off the window
// thread); (0, 0) leaves no mark.
void markHint(GameState& state, GameView& view, int x, int y);

// Draws the marked cell's own tile over the mark; the mark's cell is kept.
void wipeHintMark(const GameState& state, GameView& view);

} // namespace quintora
