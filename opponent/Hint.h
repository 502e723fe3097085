#pragma once
#include "core/GameState.h"
#include "core/GameView.h"
#include "core/Random.h"
#include "core/Settings.h"

namespace quintora {

// Marks the cell the computer would take in the human's place; the position is left
// exactly as it was.
void hintClick(GameState& state, const Settings& settings, Random& random, GameView& view);

} // namespace quintora
