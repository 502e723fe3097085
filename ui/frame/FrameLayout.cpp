// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic of the three frames; the round one adds a tab above a rounded body.
#include "ui/frame/FrameLayout.h"

#include "assets/ArtworkSizes.h"

namespace quintora {

int32_t topBandFor(int32_t boardSize)
{
    if (boardSize == 5)
        return 33;
    if (boardSize == 25)
        return 27;
    return 30;
}

// The round style fills its own values and returns early; the other two share the arithmetic after
// it. Fields a style does not set keep their zero defaults.
FrameLayout computeFrameLayout(FrameStyle frameStyle, int32_t boardSize, int32_t topBand)
{
    const int32_t n = boardSize;
    const int32_t board = artwork_sizes::TileSize * n;
    const int32_t t = topBand;
    FrameLayout layout;
    if (frameStyle == FrameStyle::Round) {
        layout.shapeInset = 5;
        layout.sideMargin = n;
        const int32_t content = board + 2 * n;
        // The tab is 250 pixels wide, so the narrower of tab and body is centred on the wider:
        // content of 200 gives a bodyInset of 25, content of 300 a tabOffset of 25.
        if (content < 250) {
            layout.width = 250;
            layout.bodyInset = (250 - content) / 2;
            layout.tabOffset = 0;
        } else {
            layout.width = content;
            layout.bodyInset = 0;
            layout.tabOffset = (content - 250) / 2;
        }
        layout.height = board + t + 50 + 2 * layout.shapeInset;
        // The tab ends at 25 and the body starts at 30, so the five rows between them belong to
        // neither part.
        layout.shape = {
            {layout.tabOffset, 0, layout.tabOffset + 250, 25, 15, 15},
            {layout.bodyInset, 30, layout.width - layout.bodyInset, layout.height - 5, 3 * t, (board + 50) / 2},
        };
        layout.panelLeft = n - 1 + layout.bodyInset;
        layout.panelTop = t + 30;
        return layout;
    }
    // Round has already returned, so this leaves a single borderless style here; the framed one
    // keeps an empty shape and a tabOffset of 0.
    layout.framed = frameStyle != FrameStyle::Square;
    layout.sideMargin = t;
    layout.width = board + 2 * t;
    // With panelTop at t + 25, this leaves 25 pixels below the board.
    layout.height = board + t + 50;
    if (!layout.framed) {
        layout.tabOffset = 10;
        layout.shape = {{0, 0, layout.width, layout.height, 40, 60}};
    }
    layout.panelLeft = t;
    layout.panelTop = t + 25;
    return layout;
}

int moveNumberBandTop(FrameStyle frameStyle, int32_t boardSize, int32_t shapeInset)
{
    const int adjust = (frameStyle == FrameStyle::Square && boardSize > 5) ? -2 : 0;
    return 27 + shapeInset + adjust;
}

bool hasDrawnCaptionButtons(FrameStyle frameStyle, int32_t boardSize)
{
    return frameStyle == FrameStyle::Round || (frameStyle == FrameStyle::Square && boardSize > 5);
}

int closeButtonLeft(FrameStyle frameStyle, int32_t tabOffset, int windowWidth)
{
    // Measured from the tab, not the window: 20 pixels before the tab's right edge, however wide
    // the body is.
    if (frameStyle == FrameStyle::Round)
        return tabOffset + 230;
    return tabOffset + 5 + windowWidth - 50;
}

} // namespace quintora
