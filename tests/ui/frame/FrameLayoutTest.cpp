// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game/Settings.h"
#include "ui/frame/FrameLayout.h"
#include "ui/frame/WindowShape.h"

namespace quintora::test {
namespace {

// Pins the window geometry of the three frame styles to worked numbers. topBandFor turns a board
// size into a band, computeFrameLayout turns style, size and band into a layout, and shapeRegion
// turns the layout's rounded rectangles into a mask that is probed point by point. The table
// drives one test over five board sizes, while the others look closely at single boards and at the
// helpers for caption buttons and the move number band.
struct WorkedSize {
    int32_t board;
    // A cell takes 20 pixels. For a board of 10 the width is 200 plus two bands of 30, and the
    // height is 200 + 30 + 50 = 280.
    int classicWidth, classicHeight;
    // The width is 22 pixels a cell but at least 250, and the height is 10 more than the classic
    // one. At 20 cells the window is 440 wide and the tab is set in by (440 - 250) / 2 = 95. At 10
    // cells the body needs 220 and is set in by (250 - 220) / 2 = 15.
    int roundWidth, roundHeight, roundTab, roundBody;
};

// The square style has the classic style's size as its whole window.
const WorkedSize kWorkedSizes[] = {
    {5, 166, 183, 250, 193, 0, 70},   {10, 260, 280, 250, 290, 0, 15},  {20, 460, 480, 440, 490, 95, 0},
    {25, 554, 577, 550, 587, 150, 0}, {35, 760, 780, 770, 790, 260, 0},
};

TEST(FrameLayout, WorkedSizesOfAllThreeStyles)
{
    for (const WorkedSize& w : kWorkedSizes) {
        SCOPED_TRACE(w.board);
        const int32_t band = topBandFor(w.board);
        const FrameLayout classic = computeFrameLayout(FrameStyle::Classic, w.board, band);
        EXPECT_TRUE(classic.framed);
        EXPECT_EQ(classic.width, w.classicWidth);
        EXPECT_EQ(classic.height, w.classicHeight);
        EXPECT_TRUE(classic.shape.empty());
        EXPECT_EQ(classic.panelLeft, band);
        EXPECT_EQ(classic.panelTop, band + 25);

        const FrameLayout square = computeFrameLayout(FrameStyle::Square, w.board, band);
        EXPECT_FALSE(square.framed);
        EXPECT_EQ(square.width, w.classicWidth);
        EXPECT_EQ(square.height, w.classicHeight);
        EXPECT_EQ(square.tabOffset, 10);
        // Has to stop the test on failure, as the next lines index the first shape.
        ASSERT_EQ(square.shape.size(), 1u);
        EXPECT_EQ(square.shape[0].ellipseWidth, 40);
        EXPECT_EQ(square.shape[0].ellipseHeight, 60);

        const FrameLayout round = computeFrameLayout(FrameStyle::Round, w.board, band);
        EXPECT_FALSE(round.framed);
        EXPECT_EQ(round.width, w.roundWidth);
        EXPECT_EQ(round.height, w.roundHeight);
        EXPECT_EQ(round.tabOffset, w.roundTab);
        EXPECT_EQ(round.bodyInset, w.roundBody);
        EXPECT_EQ(round.shapeInset, 5);
        // The 22 pixels a cell leave 2 beyond the cell itself, one for each side, so the margin
        // equals the board size.
        EXPECT_EQ(round.sideMargin, w.board);
    }
}

TEST(FrameLayout, TopBand)
{
    EXPECT_EQ(topBandFor(5), 33);
    EXPECT_EQ(topBandFor(25), 27);
    // Includes the neighbours of 5 and 25, so the two special bands hold for those exact sizes and
    // not for a range.
    for (int32_t size : {6, 10, 24, 26, 35})
        EXPECT_EQ(topBandFor(size), 30);
}

TEST(FrameLayout, RoundStyleOnTenByTen)
{
    const FrameLayout layout = computeFrameLayout(FrameStyle::Round, 10, 30);
    // The body inset of 15 plus the side margin of 10, less 1.
    EXPECT_EQ(layout.panelLeft, 24);
    EXPECT_EQ(layout.panelTop, 60);
    ASSERT_EQ(layout.shape.size(), 2u);
    const RoundRect& tab = layout.shape[0];
    const RoundRect& body = layout.shape[1];
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{tab.left, tab.top, tab.right, tab.bottom, tab.ellipseWidth, tab.ellipseHeight}),
              (std::array{0, 0, 250, 25, 15, 15}));
    EXPECT_EQ((std::array{body.left, body.top, body.right, body.bottom, body.ellipseWidth, body.ellipseHeight}),
              (std::array{15, 30, 235, 285, 90, 125}));

    const QRegion mask = shapeRegion(layout.shape);
    EXPECT_TRUE(mask.contains(QPoint(125, 12)));  // the tab
    EXPECT_FALSE(mask.contains(QPoint(125, 27))); // the gap between tab and body
    EXPECT_TRUE(mask.contains(QPoint(125, 30)));  // the body's top edge
    EXPECT_TRUE(mask.contains(QPoint(15, 157)));  // the body's left edge at mid height
    EXPECT_FALSE(mask.contains(QPoint(14, 157)));
    EXPECT_TRUE(mask.contains(QPoint(234, 157))); // right edge exclusive
    EXPECT_FALSE(mask.contains(QPoint(235, 157)));
    EXPECT_FALSE(mask.contains(QPoint(16, 31)));            // cut by the rounded corner
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));              // the tab's corner
    EXPECT_TRUE(mask.contains(QPoint(24 + 100, 60 + 100))); // the whole board lies inside
    EXPECT_TRUE(mask.contains(QPoint(24, 60 + 100)));
}

TEST(FrameLayout, RoundStyleOnTwentyByTwenty)
{
    const FrameLayout layout = computeFrameLayout(FrameStyle::Round, 20, 30);
    EXPECT_EQ(layout.panelLeft, 19);
    EXPECT_EQ(layout.panelTop, 60);
    const RoundRect& tab = layout.shape[0];
    const RoundRect& body = layout.shape[1];
    EXPECT_EQ((std::array{tab.left, tab.right}), (std::array{95, 345}));
    // The bottom edge is the window height of 490 less the shape inset of 5.
    EXPECT_EQ((std::array{body.left, body.top, body.right, body.bottom, body.ellipseWidth, body.ellipseHeight}),
              (std::array{0, 30, 440, 485, 90, 225}));
    const QRegion mask = shapeRegion(layout.shape);
    EXPECT_FALSE(mask.contains(QPoint(50, 10))); // left of the tab
    EXPECT_TRUE(mask.contains(QPoint(200, 10)));
    EXPECT_FALSE(mask.contains(QPoint(400, 10))); // right of the tab
    EXPECT_TRUE(mask.contains(QPoint(0, 257)));
    EXPECT_FALSE(mask.contains(QPoint(0, 31)));
    EXPECT_FALSE(mask.contains(QPoint(439, 484)));
}

TEST(FrameLayout, SquareStyleOnTenByTen)
{
    const FrameLayout layout = computeFrameLayout(FrameStyle::Square, 10, 30);
    EXPECT_EQ(layout.panelLeft, 30);
    EXPECT_EQ(layout.panelTop, 55);
    const QRegion mask = shapeRegion(layout.shape);
    // The corners are cut by quarter ellipses 20 wide and 30 high, so the middles of the edges
    // belong to the window while its corner pixels don't.
    EXPECT_TRUE(mask.contains(QPoint(130, 0)));
    EXPECT_TRUE(mask.contains(QPoint(0, 140)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(259, 279)));
    EXPECT_FALSE(mask.contains(QPoint(260, 140)));
}

TEST(FrameLayout, CaptionButtonsAndMoveNumberBand)
{
    EXPECT_TRUE(hasDrawnCaptionButtons(FrameStyle::Round, 5));
    EXPECT_FALSE(hasDrawnCaptionButtons(FrameStyle::Square, 5));
    EXPECT_TRUE(hasDrawnCaptionButtons(FrameStyle::Square, 6));
    EXPECT_FALSE(hasDrawnCaptionButtons(FrameStyle::Classic, 20));
    // The tab ends at 440 - 95 = 345 and the button starts 20 before that. In the square style it
    // starts 25 before 260 - 10 = 250.
    EXPECT_EQ(closeButtonLeft(FrameStyle::Round, 95, 440), 325);
    EXPECT_EQ(closeButtonLeft(FrameStyle::Square, 10, 260), 225);
    // The last argument moves the band down: 27 + 5 = 32. The square board of 5, which has no
    // drawn buttons, uses 27 like the classic style, not 25.
    EXPECT_EQ(moveNumberBandTop(FrameStyle::Round, 10, 5), 32);
    EXPECT_EQ(moveNumberBandTop(FrameStyle::Square, 10, 0), 25);
    EXPECT_EQ(moveNumberBandTop(FrameStyle::Square, 5, 0), 27);
    EXPECT_EQ(moveNumberBandTop(FrameStyle::Classic, 10, 0), 27);
}

} // namespace
} // namespace quintora::test
