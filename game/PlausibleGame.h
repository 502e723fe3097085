// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a saved game could have been left by play, beyond each value lying in its range.
#include "game/SavedGame.h"

#include <string>

namespace quintora {

// The first thing about the game that no play of this program can leave, as a sentence
// for an error box; empty when there is none. The board size and every cell code must
// already be known to lie in their ranges.
std::string implausibilityOf(const SavedGame& game);

} // namespace quintora
