// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkinStrip.h"

#include "Colours.h"
#include "Noise.h"
#include "Stones.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace artwork {

namespace {

// Paints the board tiles of the skins as one picture, a row per skin and three tiles per row. For
// each entry of Skins, drawSkinStrip has emptyCell render the textured background once, copies it
// into all three columns and lets drawStone add a stone to the second and third. The row number
// also seeds the texture, so the skins differ in grain but the picture is the same on every run.
enum class Texture { Plain, Mottled, WoodGrain, Sand, Linen };
enum class Shape { Cross, Ring, Ball, Star, Square };

struct Stone {
    Shape shape;
    QColor colour;
};

struct SkinLook {
    Texture texture;
    QColor cell;
    Stone human;
    Stone computer;
};

// The order is part of the result: entry k becomes row k of the strip, so moving an entry gives
// its look to another skin. An entry left out would still compile, with invalid default colours.
const std::array<SkinLook, SkinCount> Skins = {{
    {Texture::Mottled,
     QColor(150, 166, 188),
     {Shape::Cross, QColor(160, 208, 36)},
     {Shape::Ring, QColor(20, 200, 222)}},
    {Texture::Plain, QColor(248, 239, 212), {Shape::Cross, QColor(44, 90, 210)}, {Shape::Ring, QColor(40, 40, 46)}},
    {Texture::WoodGrain,
     QColor(232, 200, 116),
     {Shape::Cross, QColor(142, 62, 196)},
     {Shape::Ring, QColor(214, 40, 40)}},
    {Texture::Plain, QColor(246, 236, 206), {Shape::Ball, QColor(40, 96, 214)}, {Shape::Ball, QColor(216, 38, 38)}},
    {Texture::Plain, QColor(244, 240, 214), {Shape::Ball, QColor(40, 160, 64)}, {Shape::Star, QColor(238, 180, 24)}},
    {Texture::Sand, QColor(238, 210, 132), {Shape::Cross, QColor(236, 84, 156)}, {Shape::Ring, QColor(36, 86, 204)}},
    {Texture::Plain, QColor(250, 236, 204), {Shape::Cross, QColor(244, 124, 24)}, {Shape::Ring, QColor(236, 196, 20)}},
    {Texture::Linen, QColor(236, 208, 112), {Shape::Square, QColor(40, 92, 206)}, {Shape::Square, QColor(210, 44, 40)}},
}};

// Brightness change of the texture at a pixel, roughly -1..1. Every texture repeats
// every 20 pixels, so neighbouring cells join without a seam.
double textureAt(Texture texture, int x, int y, std::uint32_t seed)
{
    // Grain lies in -0.5..0.5. The hash itself is not periodic; it repeats from cell to cell
    // because emptyCell asks only for pixels inside one tile.
    const double grain = hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) / 4294967295.0 - 0.5;
    switch (texture) {
    case Texture::Plain: return 0.15 * grain;
    case Texture::Mottled: return 3.0 * (fractalNoise(x, y, TileSize, 4, 2, seed) - 0.5) + 0.7 * grain;
    case Texture::WoodGrain: {
        const double wobble = fractalNoise(x, y, TileSize, 2, 2, seed);
        // Three whole sine periods fit into the tile height, so the stripes meet at top and
        // bottom. The periodic wobble bends them by shifting the phase up to 1.4 periods.
        return 0.7 * std::sin(2 * std::numbers::pi * (y * 3.0 / TileSize + 1.4 * wobble)) + 0.3 * grain;
    }
    case Texture::Sand: return 1.1 * grain + 0.8 * (periodicNoise(x, y, TileSize, 5, seed) - 0.5);
    case Texture::Linen: {
        // Each sine has a period of 4 pixels, so the weave joins only while TileSize is a multiple
        // of 4, as 20 is.
        const double weave = std::sin(2 * std::numbers::pi * x / 4.0) + std::sin(2 * std::numbers::pi * y / 4.0);
        return 0.35 * weave + 0.5 * grain;
    }
    }
    return 0;
}

QImage emptyCell(const SkinLook& look, std::uint32_t seed)
{
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    const QColor grid = shade(look.cell, 0.62);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            // Two sides are enough, since the neighbouring tile supplies the others; lines on all
            // four would come out double.
            if (x == 0 || y == 0) {
                tile.setPixelColor(x, y, grid);
                continue;
            }
            // A faint bevel: light just inside the grid line, a touch of shade at the far side.
            double light = 1.0 + 0.035 * (1.0 - (x + y) / 19.0);
            // Before texture, pixel (1, 1) gets 1.031 + 0.06 = 1.091 and pixel (19, 19) gets 0.965
            // - 0.035 = 0.93. Where both edges meet, as at (1, 19), the light one wins.
            if (x == 1 || y == 1)
                light += 0.06;
            else if (x == TileSize - 1 || y == TileSize - 1)
                light -= 0.035;
            light += 0.06 * textureAt(look.texture, x, y, seed);
            tile.setPixelColor(
                x, y, fromFloats(look.cell.red() * light, look.cell.green() * light, look.cell.blue() * light));
        }
    }
    return tile;
}

void drawStone(QPainter& p, const Stone& stone)
{
    // Inside the grid line the tile spans 1 to 20, so its middle is 10.5 and not 10.
    const QPointF centre(10.5, 10.5);
    const double radius = 8.3;
    switch (stone.shape) {
    case Shape::Cross: stones::cross(p, centre, radius, stone.colour); break;
    case Shape::Ring: stones::ring(p, centre, radius, stone.colour); break;
    case Shape::Ball: stones::ball(p, centre, radius, stone.colour); break;
    case Shape::Star: stones::star(p, centre, radius, stone.colour); break;
    case Shape::Square: stones::square(p, centre, radius, stone.colour); break;
    }
}

} // namespace

QImage drawSkinStrip()
{
    // A new QImage holds undefined pixels; the three background copies per row cover the whole
    // strip, so no fill is needed.
    QImage strip(3 * TileSize, SkinCount * TileSize, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int k = 0; k < SkinCount; ++k) {
        const SkinLook& look = Skins[static_cast<std::size_t>(k)];
        const QImage empty = emptyCell(look, 1000u + static_cast<std::uint32_t>(k));
        const int top = k * TileSize;
        for (int code = 0; code < 3; ++code)
            p.drawImage(code * TileSize, top, empty);

        p.setRenderHint(QPainter::Antialiasing);
        for (int code = 1; code <= 2; ++code) {
            // The clip is set before the translation and is therefore in strip coordinates.
            // Restoring drops both, so offsets do not add up from stone to stone.
            p.save();
            // The stone never touches the grid line, wherever its shadow falls.
            p.setClipRect(code * TileSize + 1, top + 1, TileSize - 1, TileSize - 1);
            p.translate(code * TileSize, top);
            drawStone(p, code == 1 ? look.human : look.computer);
            p.restore();
        }
    }
    return strip;
}

} // namespace artwork
