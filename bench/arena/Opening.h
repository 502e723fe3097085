// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Balanced starting positions for a match: a few stones dropped near the centre from a
// seed, black and white in turn, so that each opening can be played once with each colour.
#include <cstdint>
#include <vector>

namespace quintora::arena {

struct Stone {
    int x = 0; // from 0, as the protocol counts
    int y = 0;
};

// `stones` cells within two of the centre of a size x size board, all different, in the
// order they are played (black first). The same seed and index give the same opening.
std::vector<Stone> makeOpening(int size, int stones, uint32_t seed, int index);

} // namespace quintora::arena
