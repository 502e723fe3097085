// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Taking back and replaying whole turns.
#include "game/GameState.h"
#include "game/GameView.h"

namespace quintora {

// Takes back the last turn (the human's winning stone alone after a human five). A human
// stone the computer has not answered yet is taken back and left nothing to replay.
void undoTurn(GameState& state, GameView& view);

// Replays the next turn taken back by undo.
void redoTurn(GameState& state, GameView& view);

} // namespace quintora
