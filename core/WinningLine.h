#pragma once
#include "core/GameState.h"
#include "core/GameView.h"

namespace quintora {

// Marks every run of five or more through (x, y) with view.dl: vertical, horizontal,
// falling diagonal, rising diagonal. Nothing for a cell off the board, such as (0, 0).
void Mline(const GameState& state, GameView& view, int x, int y);

} // namespace quintora
