/*
 * Turns a frame style and a board size into window measures in pixels: the outer size, the board
 * panel's place and the rounded shapes of the outline. The top band picked for the board size is
 * an input to the layout, and the layout's shape inset and tab offset are inputs to the move
 * number and close button positions. Nothing here keeps state, so the results depend on the
 * arguments alone.
 */
#include "ui/FrameLayout.h"

#include "core/Settings.h"

namespace quintora {

int32_t TopBandFor(int32_t boardSize)
{
    if (boardSize == 5)
        return 33;
    if (boardSize == 25)
        return 27;
    return 30;
}

FrameLayout ComputeFrameLayout(int32_t frameStyle, int32_t boardSize, int32_t topBand)
{
    const int32_t n = boardSize;
    const int32_t board = 20 * n;
    const int32_t t = topBand;
    FrameLayout layout;
    if (frameStyle == FrameRound) {
        layout.ShapeInset = 5;
        layout.SideMargin = n;
        const int32_t content = board + 2 * n;
        // The window is at least as wide as its 250 pixel tab. Ten cells give a content of 220, so
        // the body is inset by 15 on each side; 15 cells give 330, so the tab moves in by 40
        // instead.
        if (content < 250) {
            layout.width = 250;
            layout.BodyInset = (250 - content) / 2;
            layout.TabOffset = 0;
        } else {
            layout.width = content;
            layout.BodyInset = 0;
            layout.TabOffset = (content - 250) / 2;
        }
        layout.height = board + t + 50 + 2 * layout.ShapeInset;
        layout.shape = {
            {layout.TabOffset, 0, layout.TabOffset + 250, 25, 15, 15},
            {layout.BodyInset, 30, layout.width - layout.BodyInset, layout.height - 5, 3 * t, (board + 50) / 2},
        };
        layout.PanelLeft = n - 1 + layout.BodyInset;
        layout.PanelTop = t + 30;
        return layout;
    }
    layout.framed = frameStyle != FrameSquare;
    layout.SideMargin = t;
    layout.width = board + 2 * t;
    layout.height = board + t + 50;
    if (!layout.framed) {
        layout.TabOffset = 10;
        layout.shape = {{0, 0, layout.width, layout.height, 40, 60}};
    }
    layout.PanelLeft = t;
    layout.PanelTop = t + 25;
    return layout;
}

int MoveNumberBandTop(int32_t frameStyle, int32_t boardSize, int32_t shapeInset)
{
    const int adjust = (frameStyle == FrameSquare && boardSize > 5) ? -2 : 0;
    return 27 + shapeInset + adjust;
}

bool HasDrawnCaptionButtons(int32_t frameStyle, int32_t boardSize)
{
    return frameStyle == FrameRound || (frameStyle == FrameSquare && boardSize > 5);
}

int CloseButtonLeft(int32_t frameStyle, int32_t tabOffset, int windowWidth)
{
    if (frameStyle == FrameRound)
        return tabOffset + 230;
    return tabOffset + 5 + windowWidth - 50;
}

} // namespace quintora
