// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Showing the fives of a finished game.
#include "core/Position.h"
#include "game/GameView.h"

namespace quintora {

// Frames every run of five or more through (x, y) on the view.
void markWinningLines(const Position& position, GameView& view, int x, int y);

} // namespace quintora
