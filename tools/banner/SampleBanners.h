// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "GifEncoder.h"

#include <string>
#include <vector>

namespace quintora::banner {

inline constexpr int BannerSide = 100;

// Five dark stones drop into the middle row one after another, then the row lights up.
GifAnimation fiveInARowAnimation();

// A stone spins in the middle of a slate board while stones appear around its edge.
GifAnimation spinningStoneAnimation();

// The game's name in gold with a glint sweeping across it.
GifAnimation shimmerTitleAnimation();

struct SampleBanner {
    std::string fileName;
    GifAnimation animation;
};

// The banners shipped with the game, in the order of their groups.
std::vector<SampleBanner> sampleBanners();

} // namespace quintora::banner
