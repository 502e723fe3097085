// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QLabel>

#include "MainWindowFixture.h"
#include "core/Position.h"
#include "game/Settings.h"
#include "ui/drawn/Artwork.h"

namespace quintora::test {
namespace {

// Checks what the window paints by comparing pixels with the artwork's own tiles, with fixed
// positions or with the background. Each test stores its settings before start(), then clicks,
// triggers menu actions or writes into the game state, and reads the pictures or geometries back.
// Changes written straight into the state are not painted by themselves; they show only after an
// action or call that redraws. The pixel positions all rest on cells of 20 by 20.
class DrawingTest : public MainWindowTest {
protected:
    // Plays a human stone at a cell without a reply, as a loaded position would hold it.
    void put(int x, int y, uint8_t code) { app.state.cell(x, y) = code; }

    QImage strip(int32_t skin, int code) const
    {
        // The tiles lie in a grid with a column for each cell code and a row for each skin. Skins
        // count from 1: strip(3, 2) is cut out at x = 40, y = 40.
        return Artwork::instance().tiles.copy(20 * code, 20 * (skin - 1), 20, 20);
    }
    QImage cellPicture(int x, int y) const
    {
        // Cells count from 1, so cell (4, 7) starts at x = 60, y = 120.
        return window->board().picture().copy((x - 1) * 20, (y - 1) * 20, 20, 20);
    }
};

TEST_F(DrawingTest, TilesComeFromTheStripOfTheCurrentSkin)
{
    stored->setValue("Skin", 3);
    start();
    EXPECT_EQ(cellPicture(4, 7), strip(3, 0));
    click(3 * 20 + 5, 6 * 20 + 5); // cell (4, 7)
    EXPECT_EQ(cellPicture(4, 7), strip(3, 1));
    EXPECT_EQ(cellPicture(app.state.moveX, app.state.moveY), strip(3, 2));

    // The change of skin has to repaint the stones already on the board, not just the empty cells.
    item("skinAction5")->trigger();
    EXPECT_EQ(cellPicture(4, 7), strip(5, 1));
}

TEST_F(DrawingTest, OddCyclicValueNeverReadsOutsideTheStrip)
{
    stored->setValue("Skin", 10); // the first show leaves the cyclic value 9 behind
    start();
    // The setting is not itself the row of the strip: at 9 the board shows row 8, and after the
    // new game has made it 10 it shows row 1.
    EXPECT_EQ(app.settings.skinIndex, 9);
    EXPECT_EQ(cellPicture(1, 1), strip(8, 0));
    window->commands().newGame();
    EXPECT_EQ(app.settings.skinIndex, 10);
    EXPECT_EQ(cellPicture(1, 1), strip(1, 0));
}

TEST_F(DrawingTest, WinningLineSurvivesSkinAndFrameChanges)
{
    start();
    for (int x = 2; x <= 6; ++x)
        put(x, 3, CellComputer);
    // The last move lies in the middle of the five, so the line has to be found in both directions
    // from it. Nothing is drawn yet; the first change of skin paints both the stones and the line.
    app.state.gameResult = GameResult::ComputerFive;
    app.state.moveX = 4;
    app.state.moveY = 3;
    // Cell (2, 3) begins at (20, 40) and cell (6, 3) ends at (119, 59), which gives the edges of
    // the two frames. Their centres lie near x = 30 and x = 110, the ends of the line.
    const auto expectMark = [this] {
        const QImage& board = window->board().picture();
        const QRgb black = qRgb(0, 0, 0);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(board.pixel(20 + i, 40), black);  // top edge of the frame at (2, 3)
            EXPECT_EQ(board.pixel(20, 40 + i), black);  // left edge
            EXPECT_EQ(board.pixel(119, 40 + i), black); // right edge of the frame at (6, 3)
            EXPECT_EQ(board.pixel(100 + i, 59), black); // bottom edge
        }
        for (int x = 30; x <= 110; x += 10)
            EXPECT_EQ(board.pixel(x, 49), black) << x; // the line between the centres
    };
    item("skinAction2")->trigger();
    expectMark();
    item("classicFrameAction")->trigger();
    expectMark();
    item("squareFrameAction")->trigger();
    expectMark();
}

TEST_F(DrawingTest, MoveNumberIsCentredWithThePatternShowingThrough)
{
    start();
    app.state.moveNumber = 100;
    window->updateMoveNumber();
    const QImage band = window->bandPicture();
    // The band is compared with the same strip of the window's background, so both have to start
    // at the same height.
    const int top = 27 + window->layout().shapeInset;
    const QImage background = window->backgroundPicture().copy(0, top, band.width(), 24);
    ASSERT_EQ(band.size(), background.size());
    // Starts with the limits the wrong way round, so the first differing pixel sets both. If
    // nothing was drawn, right - left stays negative and the width check below fails.
    int left = band.width();
    int right = -1;
    for (int x = 0; x < band.width(); ++x)
        for (int y = 0; y < band.height(); ++y)
            if (band.pixel(x, y) != background.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Three digits of 22 pixels; the drawn strokes lie inside the 66 pixels.
    const int start = (band.width() - 66) / 2;
    // In a band 250 pixels wide, start is (250 - 66) / 2 = 92 and the digits may fill 92 to 157.
    EXPECT_GE(left, start);
    EXPECT_LE(right, start + 65);
    // One digit alone spans at most 21 pixels, so this shows that more than one was drawn.
    EXPECT_GT(right - left, 40);
    // The white of the strip is not drawn: the corner of the first digit shows the pattern.
    EXPECT_EQ(band.pixel(start, 0), background.pixel(start, 0));

    // Before the first move no 0 is drawn; the band is plain background.
    app.state.moveNumber = 0;
    window->updateMoveNumber();
    EXPECT_EQ(window->bandPicture(), background);
}

TEST_F(DrawingTest, CaptionButtonsOnlyWhereTheFrameDrawsThem)
{
    stored->setValue("Form", static_cast<int32_t>(FrameStyle::Square));
    stored->setValue("Size", 5);
    start();
    // Both buttons exist in each frame and are merely hidden here, so they can be found before the
    // frame changes.
    EXPECT_FALSE(window->findChild<QWidget*>("closeButton")->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>("minimiseButton")->isVisible());
    item("roundFrameAction")->trigger();
    EXPECT_TRUE(window->findChild<QWidget*>("closeButton")->isVisible());
    EXPECT_EQ(window->findChild<QWidget*>("closeButton")->geometry(), QRect(230, 5, 15, 15));
    EXPECT_EQ(window->findChild<QWidget*>("minimiseButton")->geometry(), QRect(210, 4, 15, 15));
}

TEST_F(DrawingTest, WindowTakesTheSizeOfItsFrame)
{
    start();
    EXPECT_EQ(window->size(), QSize(250, 290));
    // 201 is ten cells of 20 and one pixel more.
    EXPECT_EQ(window->findChild<QWidget*>("boardPanel")->geometry(), QRect(24, 60, 201, 201));
    item("classicFrameAction")->trigger();
    EXPECT_EQ(window->size(), QSize(260, 280));
    EXPECT_EQ(window->findChild<QWidget*>("boardPanel")->geometry(), QRect(30, 55, 201, 201));
    item("size20")->trigger();
    // Ten more cells of 20 add 200 to both sides: 260 by 280 becomes 460 by 480.
    EXPECT_EQ(window->size(), QSize(460, 480));
}

TEST_F(DrawingTest, HintMarkIsDrawnInItsCellAndWipedByTheNextMove)
{
    stored->setValue("Skill", 3);
    start();
    click(4 * 20 + 5, 4 * 20 + 5); // (5, 5); the computer answers (4, 4)
    const QImage before = window->board().picture();
    window->commands().hint();
    const int hx = app.state.hintX;
    const int hy = app.state.hintY;
    // Stops here if no hint was given, since the cell picture would then be cut from outside the
    // board.
    ASSERT_GE(hx, 1);
    EXPECT_NE(cellPicture(hx, hy), strip(app.settings.skinIndex, 0));
    // The corner cell must look as it did before the hint.
    EXPECT_EQ(window->board().picture().copy(0, 0, 20, 20), before.copy(0, 0, 20, 20));
    // Taking the turn back has to repaint the hint's cell as an empty one too.
    window->commands().undo();
    EXPECT_EQ(cellPicture(hx, hy), strip(app.settings.skinIndex, 0));
}

} // namespace
} // namespace quintora::test
