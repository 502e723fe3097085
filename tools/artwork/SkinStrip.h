// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tile strip of the eight skins.
#include "assets/ArtworkSizes.h"
#include "game/Skins.h"

#include <QImage>

namespace artwork {

using quintora::SkinCount;
using quintora::artwork_sizes::TileSize;

// The tile strip: cell code c of skin k is the tile at (TileSize * c, TileSize * (k - 1)); codes are
// 0 empty, 1 human, 2 computer. Each tile carries its grid line along the top and left.
QImage drawSkinStrip();

} // namespace artwork
