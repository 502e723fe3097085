#pragma once
#include "core/GameState.h"
#include "core/GameView.h"
#include "core/Random.h"
#include "core/Settings.h"

namespace quintora {

enum class PressButton { Left, Middle, Right };

// New game: counts a finished game, moves the cyclic skin on, clears and redraws the
// board and writes its border. The human moves first.
void Button1Click(GameState& state, Settings& settings, GameView& view);

// A mouse press at pixel (px, py) of the board image: a right press starts a new game,
// a left or middle press on a free cell plays the human's stone and the computer's reply.
void ImMouseDown(GameState& state, Settings& settings, Random& random, GameView& view,
                 PressButton button, int px, int py);

} // namespace quintora
