// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleBanners.h"

#include "IndexedCanvas.h"
#include "PixelFont.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quintora::banner {

namespace {

// Draws three looping banners frame by frame. Each function first fills a palette, then paints
// every frame from scratch on a new canvas, from background to foreground, and finally copies the
// palette's colours into the animation. The frames hold indices into that palette, so the order in
// which colours are added does not matter as long as the drawing uses the returned ramps and
// indices. Frame delays are in hundredths of a second, and the last frame of each banner is held
// longer before the loop restarts.
constexpr double Pi = 3.14159265358979323846;
constexpr int Cell = 20; // the game's own cell size, so five cells span a banner
// Grid lines run at 10, 30, 50, 70 and 90, half a cell in from the edges.
constexpr int GridFirst = Cell / 2;
constexpr int GridLast = BannerSide - Cell / 2;

struct StoneRamps {
    Ramp dark;
    Ramp light;
};

StoneRamps addStoneRamps(Palette& palette)
{
    // The two ramps take 48 palette entries, which count towards the limit of 256 that
    // Palette::add enforces.
    return {palette.ramp({8, 8, 14}, {160, 162, 175}, 24), palette.ramp({140, 140, 132}, {255, 255, 255}, 24)};
}

void drawGrid(IndexedCanvas& canvas, uint8_t line)
{
    for (int at = GridFirst; at <= GridLast; at += Cell) {
        // The + 1 includes the end pixel, so lines cover 10 to 90, 81 pixels, and meet at the
        // corners.
        canvas.fillRect(GridFirst, at, GridLast - GridFirst + 1, 1, line);
        canvas.fillRect(at, GridFirst, 1, GridLast - GridFirst + 1, line);
    }
}

// Distance from a pixel centre to the segment between two points.
double distanceToSegment(double x, double y, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    // Projects the point onto the line and clamps to the segment's ends, which rounds off the glow
    // there. The two end points must differ, or this divides zero by zero.
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

} // namespace

GifAnimation fiveInARowAnimation()
{
    Palette palette;
    const Ramp wood = palette.ramp({184, 136, 76}, {232, 190, 122}, 16);
    const uint8_t line = palette.add({96, 62, 30});
    const StoneRamps stones = addStoneRamps(palette);
    const Ramp glow = palette.ramp({222, 176, 106}, {255, 244, 140}, 24);

    // 50 is also the middle grid line, so the stones land on crossings.
    constexpr int Row = BannerSide / 2;
    constexpr std::array<std::array<int, 2>, 3> Opponent{{{30, 30}, {70, 70}, {10, 90}}};

    // glowLevel 0 draws no glow; droppingY is the height of the stone still falling, if any.
    const auto render = [&](int placed, double droppingY, double glowLevel, int delayCs) {
        IndexedCanvas canvas(BannerSide, BannerSide);
        for (int y = 0; y < BannerSide; ++y) {
            for (int x = 0; x < BannerSide; ++x) {
                // The two sine terms add at most 0.45 either way, so the grain stays within 0.05
                // to 0.95 and is not cut off by the ramp's clamping.
                const double grain =
                    0.5 + 0.3 * std::sin(x * 0.21 + 2.5 * std::sin(y * 0.06)) + 0.15 * std::sin(y * 0.8 + x * 0.05);
                uint8_t colour = wood.at(grain);
                if (glowLevel > 0) {
                    const double d = distanceToSegment(x + 0.5, y + 0.5, GridFirst, Row, GridLast, Row);
                    // Fades from glowLevel on the row to nothing 16 pixels away; at level 1, a
                    // pixel 8 away gets 0.5. Below the cutoff the wood colour stays.
                    const double g = (1.0 - d / 16.0) * glowLevel;
                    if (g > 0.04)
                        colour = glow.at(g);
                }
                canvas.set(x, y, colour);
            }
        }
        drawGrid(canvas, line);
        for (const auto& [x, y] : Opponent)
            canvas.drawStone(x, y, 8.5, stones.light);
        for (int s = 0; s < placed; ++s)
            canvas.drawStone(GridFirst + s * Cell, Row, 8.5, stones.dark);
        // Callers pass -100 for no falling stone. The fall itself starts from -10, so the -20
        // limit separates the two.
        if (placed < 5 && droppingY > -20)
            canvas.drawStone(GridFirst + placed * Cell, droppingY, 8.5, stones.dark);
        return canvas.frame(delayCs);
    };

    GifAnimation animation{BannerSide, BannerSide, {}, {}};
    animation.frames.push_back(render(0, -100, 0, 60));
    constexpr int FallFrames = 6;
    for (int s = 0; s < 5; ++s) {
        // Stops one short of FallFrames, because the landing is the separate frame after this
        // loop, with the stone counted as placed.
        for (int f = 1; f < FallFrames; ++f) {
            const double t = static_cast<double>(f) / FallFrames;
            // Squaring t makes the stone speed up: its centre is at about -8 for f = 1, 5 for f =
            // 3 and 32 for f = 5, then lands at 50.
            animation.frames.push_back(render(s, -10 + (Row + 10) * t * t, 0, 4));
        }
        animation.frames.push_back(render(s + 1, -100, 0, s == 4 ? 30 : 12));
    }
    constexpr int GlowFrames = 12;
    for (int k = 1; k <= GlowFrames; ++k) {
        // Swings between 0.1 and 1.0 with a period of 8 frames: full at k = 2, faintest at k = 6.
        const double pulse = 0.55 + 0.45 * std::sin(Pi * k / 4.0);
        animation.frames.push_back(render(5, -100, pulse, 8));
    }
    animation.frames.push_back(render(5, -100, 1.0, 150));
    animation.palette = palette.colours();
    return animation;
}

GifAnimation spinningStoneAnimation()
{
    Palette palette;
    const Ramp slate = palette.ramp({34, 44, 64}, {70, 86, 116}, 16);
    const uint8_t line = palette.add({120, 140, 176});
    const StoneRamps stones = addStoneRamps(palette);

    // The edge of the board, clockwise from the top left corner.
    std::vector<std::array<int, 2>> ring;
    // Each of the four loops leaves out its final corner, which the next one starts with, so no
    // corner appears twice. Four stones a side make 16.
    for (int at = GridFirst; at < GridLast; at += Cell)
        ring.push_back({at, GridFirst});
    for (int at = GridFirst; at < GridLast; at += Cell)
        ring.push_back({GridLast, at});
    for (int at = GridLast; at > GridFirst; at -= Cell)
        ring.push_back({at, GridLast});
    for (int at = GridLast; at > GridFirst; at -= Cell)
        ring.push_back({GridFirst, at});

    constexpr int SpinFrames = 10;
    constexpr int FramesPerStone = 2;
    // Whole turns only, so the loop does not jerk; the last turns show the full ring.
    const int frameCount = (static_cast<int>(ring.size()) * FramesPerStone / SpinFrames + 1) * SpinFrames;

    GifAnimation animation{BannerSide, BannerSide, {}, {}};
    // 16 stones at 2 frames each need 32 frames, rounded up to 40. The last stone appears at f =
    // 30, leaving ten frames with the full ring.
    for (int f = 0; f < frameCount; ++f) {
        IndexedCanvas canvas(BannerSide, BannerSide);
        for (int y = 0; y < BannerSide; ++y) {
            for (int x = 0; x < BannerSide; ++x) {
                // The corners are just over 70 pixels from the centre, so the level falls from
                // 0.95 to below 0, which the ramp clamps.
                const double fromCentre = std::hypot(x - 50.0, y - 50.0) / 70.0;
                canvas.set(x, y, slate.at(0.95 - fromCentre));
            }
        }
        drawGrid(canvas, line);
        for (int s = 0; s < static_cast<int>(ring.size()); ++s) {
            // Stones appear in ring order, so the first one with a negative age ends the loop.
            const int age = f - s * FramesPerStone;
            if (age < 0)
                break;
            // A new stone is drawn small for one frame, so that it seems to pop up.
            const double radius = age == 0 ? 4.5 : 7.5;
            canvas.drawStone(ring[s][0], ring[s][1], radius, s % 2 == 0 ? stones.dark : stones.light);
        }
        // Turning about the vertical axis, the stone shows its dark face, then its light one.
        const double facing = std::cos(2 * Pi * f / SpinFrames);
        // drawStone divides by the squeezed width, so it must not reach zero. Ten frames a turn
        // never go below about 0.31, but with 12, f = 3 would be edge-on and need the 0.08 floor.
        canvas.drawStone(50, 50, 21, facing >= 0 ? stones.dark : stones.light, std::max(0.08, std::abs(facing)));
        animation.frames.push_back(canvas.frame(f + 1 == frameCount ? 80 : 6));
    }
    animation.palette = palette.colours();
    return animation;
}

GifAnimation shimmerTitleAnimation()
{
    Palette palette;
    const Ramp sky = palette.ramp({14, 18, 44}, {46, 32, 86}, 16);
    const uint8_t shadow = palette.add({4, 4, 14});
    const Ramp gold = palette.ramp({130, 84, 16}, {255, 250, 210}, 28);
    const uint8_t subtitle = palette.add({176, 186, 226});
    const StoneRamps stones = addStoneRamps(palette);

    const std::string title = "Quintora";
    const std::string line = "FIVE IN A ROW";
    constexpr int TitleScale = 2;
    // The title is 94 pixels wide, so it starts at 3.
    const int titleLeft = (BannerSide - textWidth(title, TitleScale)) / 2;
    constexpr int TitleTop = 20;
    const int lineLeft = (BannerSide - textWidth(line, 1)) / 2;
    constexpr int LineTop = 50;
    constexpr int StoneRow = 78;

    constexpr int SweepFrames = 22;
    GifAnimation animation{BannerSide, BannerSide, {}, {}};
    // Inclusive, so there are 23 frames and the glint gets all the way from -40 to 160.
    for (int f = 0; f <= SweepFrames; ++f) {
        // The glint runs diagonally from beyond the left edge to beyond the right one.
        const double glint = -40.0 + 200.0 * f / SweepFrames;
        const auto shine = [glint](int x, int y) {
            // A bell curve across the slanted line x + 0.6 * y = glint: 1 on the line, about 0.37
            // at an offset of 7.
            const double offset = (x + 0.6 * y - glint) / 7.0;
            return std::exp(-offset * offset);
        };
        IndexedCanvas canvas(BannerSide, BannerSide);
        for (int y = 0; y < BannerSide; ++y) {
            for (int x = 0; x < BannerSide; ++x)
                canvas.set(x, y, sky.at(static_cast<double>(y) / BannerSide));
        }
        // The shadow goes first, so that the gold letters cover it where they overlap.
        drawText(canvas, title, titleLeft + TitleScale, TitleTop + TitleScale, TitleScale,
                 [shadow](int, int) { return shadow; });
        drawText(canvas, title, titleLeft, TitleTop, TitleScale, [&](int x, int y) {
            const double depth = static_cast<double>(y - TitleTop) / (GlyphHeight * TitleScale);
            // Without the glint the gold darkens from 0.32 at the top to about 0.18 at the bottom;
            // on the glint the sum passes 1 and is clamped.
            return gold.at(0.32 - 0.15 * depth + 0.9 * shine(x, y));
        });
        drawText(canvas, line, lineLeft, LineTop, 1, [subtitle](int, int) { return subtitle; });
        for (int s = 0; s < 5; ++s) {
            const int x = 22 + 14 * s;
            // A stone turns light while the glint is within about 7.7 of it. The first, at 22 +
            // 0.6 * 78 = 68.8, does so around f = 12, where glint is about 69.
            canvas.drawStone(x, StoneRow, 6, shine(x, StoneRow) > 0.3 ? stones.light : stones.dark);
        }
        // By the last frame the glint has passed the text and stones, so the long hold shows them
        // unlit.
        animation.frames.push_back(canvas.frame(f == SweepFrames ? 120 : 5));
    }
    animation.palette = palette.colours();
    return animation;
}

std::vector<SampleBanner> sampleBanners()
{
    // makeSamples makes one group per entry in this order, so moving an entry renumbers the
    // groups.
    return {
        {"five-in-a-row.gif", fiveInARowAnimation()},
        {"spinning-stone.gif", spinningStoneAnimation()},
        {"shimmer-title.gif", shimmerTitleAnimation()},
    };
}

} // namespace quintora::banner
