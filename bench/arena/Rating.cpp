// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rating.h"
#include <cmath>
#include <cstdio>
#include <limits>

namespace quintora::arena {

namespace {

constexpr double Z95 = 1.959964;

double eloOfScore(double score)
{
    if (score <= 0)
        return -std::numeric_limits<double>::infinity();
    if (score >= 1)
        return std::numeric_limits<double>::infinity();
    return -400.0 * std::log10(1.0 / score - 1.0);
}

std::string signedNumber(double value)
{
    if (std::isinf(value))
        return value > 0 ? "+inf" : "-inf";
    char text[32];
    // An even score is +0, not the -0 that rounding a tiny negative gives.
    std::snprintf(text, sizeof text, "%+.0f", std::round(value) == 0 ? 0.0 : value);
    return text;
}

} // namespace

EloEstimate estimateElo(int wins, int losses, int draws)
{
    const double games = wins + losses + draws;
    if (games == 0)
        return {};
    const double score = (wins + 0.5 * draws) / games;
    // Wilson's interval stays inside (0, 1) even for 0 or all games won; counting a draw as
    // half a win makes it a little wider than needed, never narrower.
    const double z2 = Z95 * Z95;
    const double centre = (score + z2 / (2 * games)) / (1 + z2 / games);
    const double half = Z95 / (1 + z2 / games) * std::sqrt(score * (1 - score) / games + z2 / (4 * games * games));
    return {eloOfScore(score), eloOfScore(centre - half), eloOfScore(centre + half)};
}

std::string describe(const EloEstimate& estimate)
{
    return signedNumber(estimate.elo) + " [" + signedNumber(estimate.low) + ", " + signedNumber(estimate.high) + "]";
}

} // namespace quintora::arena
