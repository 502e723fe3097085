// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPixmap>

#include "MainWindowFixture.h"
#include "ui/frame/DesktopCompositing.h"
#include "ui/frame/FrameLayout.h"
#include "ui/frame/WindowShape.h"

namespace quintora::test {
namespace {

// Checks how a rectangular frame picture gets its shape. Places outside the shape become
// transparent, places inside stay opaque, and the border between them gets partial alpha. The
// first tests call the free functions directly on layouts from computeFrameLayout; the last one
// brings up a real window and looks at what it paints and at its mask. alphaAt samples single
// points and softPixels counts the edge, so a hard cut shows up as too few soft pixels.
int alphaAt(const QImage& picture, QPoint point)
{
    return qAlpha(picture.pixel(point));
}

// Pixels that are neither fully covered nor fully transparent: the antialiased edge.
int softPixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = alphaAt(picture, {x, y});
            // The comparison adds 0 or 1, so alpha 0 and alpha 255 both leave the count unchanged.
            // A picture cut without antialiasing therefore gives 0.
            count += alpha > 0 && alpha < 255;
        }
    return count;
}

TEST(SmoothEdges, OnlyCompositingDesktopsGetThem)
{
    struct Case {
        const char* platform;
        bool compositingManager;
        bool expected;
    };
    for (const Case& c : {Case{"wayland", false, true}, Case{"wayland-egl", false, true}, Case{"xcb", true, true},
                          Case{"xcb", false, false}, Case{"offscreen", true, false}, Case{"windows", true, false}}) {
        // Records whether the callback ran. Only "xcb" may consult the compositing manager: the
        // Wayland names are true with the manager false, while "offscreen" and "windows" are false
        // with it true.
        bool asked = false;
        const bool answer = composites(QString::fromLatin1(c.platform), [&] {
            asked = true;
            return c.compositingManager;
        });
        EXPECT_EQ(answer, c.expected) << c.platform << " " << c.compositingManager;
        EXPECT_EQ(asked, QLatin1String(c.platform) == QLatin1String("xcb")) << c.platform;
    }
}

TEST(SmoothEdges, CutPictureIsOpaqueInsideTransparentOutsideAndSoftBetween)
{
    const FrameLayout layout = computeFrameLayout(FrameStyle::Round, 10, 30);
    // The source format has no alpha channel, so the transparency measured below comes from
    // cutToShape.
    QImage picture(layout.width, layout.height, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QImage cut = cutToShape(picture, layout.shape);

    EXPECT_EQ(alphaAt(cut, {125, 12}), 255);  // the tab
    EXPECT_EQ(alphaAt(cut, {125, 157}), 255); // the body
    // Qt::darkBlue is (0, 0, 128); full coverage has to leave the colour exactly as it was.
    EXPECT_EQ(cut.pixel(125, 157), qRgb(0, 0, 128));
    EXPECT_EQ(alphaAt(cut, {125, 27}), 0); // the gap between tab and body
    EXPECT_EQ(alphaAt(cut, {5, 157}), 0);  // beside the body, under the tab
    EXPECT_EQ(alphaAt(cut, {16, 31}), 0);  // cut off by the body's rounded corner
    EXPECT_GT(softPixels(cut), 100);

    const FrameLayout square = computeFrameLayout(FrameStyle::Square, 10, 30);
    QImage squarePicture(square.width, square.height, QImage::Format_RGB32);
    squarePicture.fill(Qt::darkBlue);
    const QImage squareCut = cutToShape(squarePicture, square.shape);
    EXPECT_EQ(alphaAt(squareCut, {0, 0}), 0);
    EXPECT_EQ(alphaAt(squareCut, {130, 140}), 255);
    EXPECT_GT(softPixels(squareCut), 50);
}

TEST(SmoothEdges, OverlappingPartsJoinWithoutHoles)
{
    // Both parts cover x from 40 to 99 and y from 20 to 59, which includes (70, 40). A fill that
    // toggled with each part would leave a hole there. (130, 5) lies right of the first part and
    // above the second.
    const std::vector<RoundRect> shape{{0, 0, 100, 60, 20, 20}, {40, 20, 140, 80, 20, 20}};
    QImage picture(140, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage cut = cutToShape(picture, shape);
    EXPECT_EQ(alphaAt(cut, {70, 40}), 255); // inside both parts
    EXPECT_EQ(alphaAt(cut, {130, 5}), 0);
}

TEST(SmoothEdges, VisiblePixelsAreWhereTheCutPictureShowsAnything)
{
    const FrameLayout layout = computeFrameLayout(FrameStyle::Round, 10, 30);
    QImage picture(layout.width, layout.height, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QImage cut = cutToShape(picture, layout.shape);
    const QRegion visible = visiblePixels(cut);
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            ASSERT_EQ(visible.contains(QPoint(x, y)), alphaAt(cut, {x, y}) > 0) << x << "," << y;

    // Without an alpha channel the whole rectangle is visible, so it doesn't matter that these
    // pixels were never filled.
    EXPECT_EQ(visiblePixels(QImage(30, 20, QImage::Format_RGB32)), QRegion(0, 0, 30, 20));
}

class SmoothEdgesWindowTest : public MainWindowTest {};

TEST_F(SmoothEdgesWindowTest, ShapedFramesArePaintedWithSoftEdgesAndTakeClicksOnlyInside)
{
    // The flag and the stored form are set before start(), so the window comes up with both in
    // effect.
    smoothEdges = true;
    stored->setValue("Form", static_cast<int32_t>(FrameStyle::Round));
    start();
    ASSERT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(alphaAt(shown, {5, 157}), 0);
    EXPECT_EQ(alphaAt(shown, {125, 27}), 0);
    EXPECT_EQ(alphaAt(shown, {125, 157}), 255);
    EXPECT_GT(softPixels(shown), 100);
    EXPECT_FALSE(window->mask().contains(QPoint(5, 157)));
    EXPECT_FALSE(window->mask().contains(QPoint(125, 27)));
    EXPECT_TRUE(window->mask().contains(QPoint(15, 157)));

    // The move number's band, drawn over the background, keeps the shape too.
    click(85, 85);
    EXPECT_EQ(alphaAt(window->grab().toImage(), {2, 40}), 0);

    // The classic frame is a plain opaque rectangle, even where translucency is in use.
    item("classicFrameAction")->trigger();
    // In Qt an empty mask means that none is set, so the whole rectangle takes clicks.
    EXPECT_TRUE(window->mask().isEmpty());
    const QImage classic = window->grab().toImage();
    EXPECT_EQ(softPixels(classic), 0);
    EXPECT_EQ(alphaAt(classic, {0, 0}), 255);
}

} // namespace
} // namespace quintora::test
