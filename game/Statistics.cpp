// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Counting finished games and their shares.
#include "game/Statistics.h"

namespace quintora {

namespace {

void countInto(GameState& state, StatsIndex outcome)
{
    for (const StatsIndex counter : {FinishedGames, outcome}) {
        countUp(state.stats[counter]);
        countUp(state.countedThisRun[counter]);
    }
}

} // namespace

void countFinishedGame(GameState& state)
{
    if (state.arrivedFinished)
        return;
    switch (state.gameResult) {
    case GameResult::HumanFive: countInto(state, HumanWins); break;
    case GameResult::ComputerFive: countInto(state, ComputerWins); break;
    case GameResult::FullBoard: countInto(state, Draws); break;
    case GameResult::InPlay: break;
    }
}

std::string shareText(const std::array<int32_t, 4>& stats, int row)
{
    if (stats[FinishedGames] <= 0)
        return " ";
    // Counters near the 32-bit limit would overflow when multiplied by 100 in 32 bits.
    const int64_t share = int64_t{stats.at(static_cast<std::size_t>(row))} * 100 / stats[FinishedGames];
    return std::to_string(share) + "%";
}

} // namespace quintora
