// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that grows past the bottom or right edge of its screen comes back just enough.
#include <QScreen>

#include "MainWindowFixture.h"
#include "ui/frame/ScreenFit.h"

namespace quintora::test {
namespace {

TEST(ScreenFit, MovesJustEnoughToStayOnTheScreen)
{
    struct Case {
        QRect frame;
        QRect screen;
        QPoint expected;
    };
    const QRect screen(0, 0, 800, 600);
    const Case cases[] = {
        {{100, 100, 300, 300}, screen, {100, 100}},                  // fits: stays
        {{100, 400, 300, 300}, screen, {100, 300}},                  // past the bottom
        {{600, 100, 300, 300}, screen, {500, 100}},                  // past the right edge
        {{700, 500, 300, 300}, screen, {500, 300}},                  // past both
        {{100, 400, 300, 700}, screen, {100, 0}},                    // taller than the screen: the top shows
        {{600, 100, 900, 300}, screen, {0, 100}},                    // wider than the screen: the left shows
        {{-50, -20, 300, 300}, screen, {-50, -20}},                  // already past the top left: left as it is
        {{1900, 900, 300, 300}, {1024, 0, 1280, 1024}, {1900, 724}}, // a second screen
        {{2200, 100, 300, 300}, {1024, 0, 1280, 1024}, {2004, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptOnScreen(c.frame, c.screen), c.expected) << c.frame.x() << ", " << c.frame.y();
}

class ScreenFitWindow : public MainWindowTest {
protected:
    QRect screenArea() const { return window->screen()->availableGeometry(); }
};

TEST_F(ScreenFitWindow, GrowingPastTheScreenEdgeMovesTheWindowBackOnIt)
{
    stored->setValue("Size", 10);
    stored->setValue("Form", 100); // classic
    start();
    const QRect area = screenArea();
    ASSERT_GE(area.height(), 500) << "the offscreen screen is expected to be 800x600";

    // Near the bottom right: a bigger board has to come up and to the left.
    window->move(area.right() - 300, area.bottom() - 300);
    window->commands().chooseSize(20);
    QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << ", " << frame.y() << " " << frame.width() << "x"
                                      << frame.height();
    EXPECT_EQ(frame.bottom(), area.bottom());
    EXPECT_EQ(frame.right(), area.right());

    // A smaller board keeps the top left corner.
    const QPoint grown = frame.topLeft();
    window->commands().chooseSize(6);
    EXPECT_EQ(window->frameGeometry().topLeft(), grown);

    // A frame style that adds height moves it only as far as needed.
    window->move(area.left() + 10, area.bottom() - window->frameGeometry().height() + 1);
    window->commands().chooseFrame(FrameStyle::Round);
    frame = window->frameGeometry();
    EXPECT_EQ(frame.left(), area.left() + 10);
    EXPECT_EQ(frame.bottom(), area.bottom());
}

TEST_F(ScreenFitWindow, AWindowThatFitsKeepsItsPlace)
{
    stored->setValue("Size", 10);
    start();
    window->move(20, 30);
    window->commands().chooseSize(12);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(20, 30));
}

} // namespace
} // namespace quintora::test
