// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one game on the board with its history, hint mark and lifetime counters.
#include "core/Position.h"
#include "game/MoveHistory.h"

#include <array>
#include <cstdint>
#include <limits>

namespace quintora {

// Indexes of GameState::stats, the counters of finished games.
enum StatsIndex : std::size_t { FinishedGames = 0, HumanWins = 1, ComputerWins = 2, Draws = 3 };

struct GameState : Position {
    int32_t moveNumber = 0; // turns on the board, shown above it
    MoveHistory history;
    int32_t hintX = 0; // the cell marked by the hint, or (0, 0)
    int32_t hintY = 0;
    std::array<int32_t, 4> stats{};
    // What this run added to stats: closing adds it to the counters stored by then, which
    // another run of the game may have raised meanwhile.
    std::array<int32_t, 4> countedThisRun{};
    // The finished game on the board came from a file, not from play: it was counted when
    // it was played and is not counted again when it is left.
    bool arrivedFinished = false;
};

// Adds one to a counter that stops at the 32-bit maximum instead of wrapping round.
inline void countUp(int32_t& counter)
{
    if (counter < std::numeric_limits<int32_t>::max())
        ++counter;
}

// After a new game or a load the earlier turns cannot be taken back and no hint is shown.
inline void forgetHistory(GameState& state)
{
    state.history.top = 0;
    state.history.redoCount = 0;
    state.hintX = 0;
    state.hintY = 0;
}

} // namespace quintora
