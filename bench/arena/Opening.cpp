// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opening.h"
#include "core/Random.h"
#include <algorithm>

namespace quintora::arena {

namespace {
// Stones this close to the centre leave neither side a ready threat after three or four.
constexpr int Reach = 2;
} // namespace

std::vector<Stone> makeOpening(int size, int stones, uint32_t seed, int index)
{
    Random random(seed * 7919u + static_cast<uint32_t>(index));
    const int centre = size / 2;
    const int low = std::max(0, centre - Reach);
    const int high = std::min(size - 1, centre + Reach);
    const int side = high - low + 1;
    std::vector<Stone> opening;
    while (static_cast<int>(opening.size()) < std::min(stones, side * side)) {
        const Stone stone{low + random(side), low + random(side)};
        if (std::none_of(opening.begin(), opening.end(),
                         [&](const Stone& s) { return s.x == stone.x && s.y == stone.y; }))
            opening.push_back(stone);
    }
    return opening;
}

} // namespace quintora::arena
