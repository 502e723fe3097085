// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Elo difference a match result suggests, with its 95% interval.
#include <string>

namespace quintora::arena {

struct EloEstimate {
    double elo = 0; // of the engine whose result was given; +-infinity for a clean sweep
    double low = 0; // the 95% interval (Wilson's, on the score), finite for any result
    double high = 0;
};

EloEstimate estimateElo(int wins, int losses, int draws);
// "+85 [+12, +170]", infinities as "inf".
std::string describe(const EloEstimate& estimate);

} // namespace quintora::arena
