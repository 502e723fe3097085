// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sizes of the pictures in assets/, shared by the generators that draw them and the window
// that cuts them up.

namespace quintora::artwork_sizes {

// The tile strip: cell code c of skin k is the TileSize square at (TileSize * c, TileSize * (k - 1)).
inline constexpr int TileSize = 20;
// The digit strip: digit d fills DigitWidth x DigitHeight pixels from column DigitWidth * d.
inline constexpr int DigitWidth = 22;
inline constexpr int DigitHeight = 26;
// The close and minimise buttons: the window shows the top-left square of this side.
inline constexpr int CaptionButtonFace = 14;

} // namespace quintora::artwork_sizes
