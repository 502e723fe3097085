#pragma once

#include <QImage>

namespace artwork {

inline constexpr int DigitWidth = 22;
inline constexpr int DigitRows = 26;

// Digits 0..9 side by side, digit d in columns 22 * d .. 22 * d + 21, on pure white,
// which the game treats as transparent. Every other pixel is opaque and clearly
// non-white, so no light fringe shows around the digits on a dark background.
QImage drawDigitStrip();

} // namespace artwork
