// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The digit strip of the move-number band.
#include "assets/ArtworkSizes.h"

#include <QImage>

namespace artwork {

using quintora::artwork_sizes::DigitWidth;
inline constexpr int DigitRows = quintora::artwork_sizes::DigitHeight;

// Digits 0..9 side by side, digit d in columns DigitWidth * d .. DigitWidth * (d + 1) - 1, on pure white,
// which the game treats as transparent. Every other pixel is opaque and clearly
// non-white, so no light fringe shows around the digits on a dark background.
QImage drawDigitStrip();

} // namespace artwork
