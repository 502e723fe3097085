// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Backgrounds.h"

#include "Colours.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork {

namespace {

// Computes seamless tiles one pixel at a time: each drawing function gives paintPixels a rule that
// turns a position into a colour. The edges meet because the sines pass through whole periods over
// the tile and the brick layout repeats within it; the noise calls are given the tile size as
// well. A change to the multipliers of x and y has to keep those whole numbers.
constexpr double Tau = 2 * std::numbers::pi;

// Calls colourAt once for each pixel, so the new image needs no fill first.
template <typename ColourAt> QImage paintPixels(int width, int height, ColourAt colourAt)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colourAt(x, y));
    return image;
}

} // namespace

QImage drawPinkWaves()
{
    constexpr int Size = 200;
    const QColor trough(164, 58, 112);
    const QColor body(212, 102, 152);
    const QColor crest(240, 160, 196);
    return paintPixels(Size, Size, [&](int x, int y) {
        // Eight bands down the tile, bent by slow sines whose periods divide the tile width.
        const double bend = 0.35 * std::sin(Tau * x / Size) + 0.12 * std::sin(Tau * 3 * x / Size + 1.0)
                            + 0.55 * (fractalNoise(x, y, Size, 4, 3, 7) - 0.5);
        // Eight whole periods over 200 rows make bands 25 pixels high, and row 200 would match row
        // 0.
        const double phase = y * 8.0 / Size + bend;
        const double wave = 0.5 + 0.5 * std::sin(Tau * phase);
        // The slope tells the lit side of a wave from its shaded side.
        const double slope = std::cos(Tau * phase);
        QColor c = mix(trough, body, std::pow(wave, 0.8));
        // The ninth power keeps the crest colour to the very top of a wave: at wave 0.5 its share
        // is only about 0.001.
        c = mix(c, crest, 0.55 * std::pow(wave, 9));
        c = shade(c, 1.0 + 0.06 * slope);
        return c;
    });
}

QImage drawBlueMarble()
{
    constexpr int Size = 200;
    const QColor deep(10, 18, 56);
    const QColor cloud(32, 52, 116);
    const QColor vein(120, 150, 210);
    return paintPixels(Size, Size, [&](int x, int y) {
        const double turbulence = fractalNoise(x, y, Size, 4, 5, 21);
        const double clouding = fractalNoise(x, y, Size, 3, 4, 22);
        // Whole numbers of stripes across the tile keep the veins continuous over the edges.
        const double main = std::sin(Tau * (2.0 * (x + y) / Size + 2.2 * turbulence));
        const double fine = std::sin(Tau * ((3.0 * x - 1.0 * y) / Size + 3.0 * fractalNoise(x, y, Size, 5, 4, 23)));
        // Veins lie where the sine crosses zero. The power sets their width: where the sine is
        // 0.5, 0.5^10 leaves about 0.001, and the power of 24 below gives thinner ones.
        const double mainVein = std::pow(1.0 - std::abs(main), 10);
        const double fineVein = std::pow(1.0 - std::abs(fine), 24);
        QColor c = mix(deep, cloud, std::clamp(clouding * 1.4 - 0.2, 0.0, 1.0));
        c = mix(c, vein, 0.6 * mainVein + 0.3 * fineVein);
        return c;
    });
}

QImage drawBrickWall()
{
    constexpr int Size = 64;
    constexpr int BrickWidth = 32;
    constexpr int BrickHeight = 16;
    constexpr int Mortar = 2;
    const QColor mortar(92, 86, 80);
    const QColor darkBrick(118, 46, 34);
    const QColor lightBrick(160, 70, 46);
    return paintPixels(Size, Size, [&](int x, int y) {
        const int row = y / BrickHeight;
        // Odd rows move by half a brick and wrap at the tile edge, so both halves of a cut brick
        // share one column and one tone: in row 1, x = 50 gives (50 + 16) % 64 = 2, which is
        // column 0.
        const int shifted = (x + (row % 2) * (BrickWidth / 2)) % Size;
        const int column = shifted / BrickWidth;
        const int lx = shifted % BrickWidth;
        const int ly = y % BrickHeight;
        const double grain = fractalNoise(x, y, Size, 8, 3, 31) - 0.5;
        const double speck =
            hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 32) / 4294967295.0 - 0.5;

        if (lx < Mortar || ly < Mortar) {
            // The row of mortar right under a brick lies in its shadow.
            const double light = (ly == 0 ? 0.78 : 0.95) + 0.25 * grain + 0.12 * speck;
            // Capped because shade() turns factors above 1 toward white.
            return shade(mortar, std::min(light, 1.0));
        }

        const std::uint32_t id = hash(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(column), 33);
        QColor c = mix(darkBrick, lightBrick, (id % 1000) / 999.0);
        double light = 1.0 + 0.22 * grain + 0.1 * speck;
        // The top and left edges are lit, the bottom and right ones shaded. Corners get both
        // changes, so the lower right loses 0.36.
        if (ly == Mortar)
            light += 0.14;
        else if (ly == BrickHeight - 1)
            light -= 0.2;
        if (lx == Mortar)
            light += 0.08;
        else if (lx == BrickWidth - 1)
            light -= 0.16;
        return shade(c, light);
    });
}

} // namespace artwork
