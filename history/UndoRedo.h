#pragma once
#include "core/GameState.h"
#include "core/GameView.h"

namespace quintora {

// Takes back the last turn (the human's winning stone alone after a human five).
void undoClick(GameState& state, GameView& view);

// Replays the next turn taken back by undo.
void redoClick(GameState& state, GameView& view);

} // namespace quintora
