// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The size, shape and places of the main window for each frame style and board size.
#include <cstdint>
#include <vector>

#include "game/Settings.h"

namespace quintora {

// A rounded rectangle as the window system's round-rect regions define it: right and
// bottom edges exclusive, corners cut by an ellipse of the given width and height.
struct RoundRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int ellipseWidth = 0;
    int ellipseHeight = 0;
};

// Size, shape and layout values of the main window for one frame style and board size.
struct FrameLayout {
    bool framed = false; // the window system draws border and caption
    int width = 0;       // client size; the same as the window for borderless styles
    int height = 0;
    std::vector<RoundRect> shape; // union of these is the window's shape; empty: the whole rectangle
    int32_t sideMargin = 0;
    int32_t tabOffset = 0; // left edge of the title strip
    int32_t shapeInset = 0;
    int32_t bodyInset = 0;
    int32_t panelLeft = 0; // the board's panel
    int32_t panelTop = 0;
};

// Room above the board: the smallest and one odd size need a slightly different band.
int32_t topBandFor(int32_t boardSize);

FrameLayout computeFrameLayout(FrameStyle frameStyle, int32_t boardSize, int32_t topBand);

// Where the move number is drawn, relative to the top of the client area.
int moveNumberBandTop(FrameStyle frameStyle, int32_t boardSize, int32_t shapeInset);

// Whether the window draws its own close and minimise buttons, and the close button's left edge.
bool hasDrawnCaptionButtons(FrameStyle frameStyle, int32_t boardSize);
int closeButtonLeft(FrameStyle frameStyle, int32_t tabOffset, int windowWidth);

} // namespace quintora
