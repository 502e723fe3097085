// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "IndexedCanvas.h"

#include <functional>
#include <string>

namespace quintora::banner {

// A 5 x 7 pixel alphabet with just the letters the banners spell; other characters are
// drawn as spaces.
inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 7;

int textWidth(const std::string& text, int scale);

// Draws text with its top left corner at (left, top), every font pixel a scale x scale
// square; colourAt gives the palette entry of each canvas pixel the text covers.
void drawText(IndexedCanvas& canvas, const std::string& text, int left, int top, int scale,
              const std::function<uint8_t(int x, int y)>& colourAt);

} // namespace quintora::banner
