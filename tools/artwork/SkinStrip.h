#pragma once

#include <QImage>

namespace artwork {

inline constexpr int TileSize = 20;
inline constexpr int SkinCount = 8;

// The tile strip: cell code c of skin k is the tile at (20 * c, 20 * (k - 1)); codes are
// 0 empty, 1 human, 2 computer. Each tile carries its grid line along the top and left.
QImage drawSkinStrip();

} // namespace artwork
