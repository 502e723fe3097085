// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IndexedCanvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quintora::banner {

// Builds palettes and draws into pictures that hold one palette index per pixel. Palette appends
// colours and hands back their indices, and a ramp is a run of neighbouring entries, so Ramp::at
// turns a level into an index by arithmetic alone. IndexedCanvas keeps its indices row by row, and
// fillRect and drawStone write through set, which clips at the edges. The canvas does not know the
// palette, so a frame only makes sense with the one its indices came from.
uint8_t Ramp::at(double level) const
{
    // With first 10 and count 24, level 0.5 gives 11.5, which rounds to 12, so entry 22.
    const double clamped = std::clamp(level, 0.0, 1.0);
    return static_cast<uint8_t>(first + static_cast<int>(std::lround(clamped * (count - 1))));
}

uint8_t Palette::add(Rgb colour)
{
    if (colours_.size() >= 256)
        throw std::length_error("a GIF palette holds at most 256 colours");
    colours_.push_back(colour);
    return static_cast<uint8_t>(colours_.size() - 1);
}

Ramp Palette::ramp(Rgb from, Rgb to, int count)
{
    const auto mix = [](uint8_t a, uint8_t b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    Ramp result;
    result.count = count;
    for (int i = 0; i < count; ++i) {
        // A ramp of one entry takes the from colour, since count - 1 would be a zero divisor.
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        const uint8_t index = add({mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)});
        if (i == 0)
            result.first = index;
    }
    return result;
}

IndexedCanvas::IndexedCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), 0)
{
}

void IndexedCanvas::set(int x, int y, uint8_t index)
{
    if (x >= 0 && x < width_ && y >= 0 && y < height_)
        pixels_[static_cast<size_t>(y * width_ + x)] = index;
}

uint8_t IndexedCanvas::get(int x, int y) const
{
    // Unlike set, this does not clip, so the point must lie inside the canvas.
    return pixels_[static_cast<size_t>(y * width_ + x)];
}

void IndexedCanvas::fillRect(int left, int top, int width, int height, uint8_t index)
{
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            set(x, y, index);
    }
}

void IndexedCanvas::drawStone(double centreX, double centreY, double radius, const Ramp& shade, double squeeze)
{
    // Unit vector towards the light, up and to the left of the viewer.
    constexpr double lightX = -0.45, lightY = -0.55, lightZ = 0.70;
    // u is divided by this below, so squeeze must be above zero.
    const double halfWidth = radius * squeeze;
    const int left = static_cast<int>(std::floor(centreX - halfWidth));
    const int right = static_cast<int>(std::ceil(centreX + halfWidth));
    const int top = static_cast<int>(std::floor(centreY - radius));
    const int bottom = static_cast<int>(std::ceil(centreY + radius));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double u = (x + 0.5 - centreX) / halfWidth;
            const double v = (y + 0.5 - centreY) / radius;
            const double d2 = u * u + v * v;
            if (d2 > 1.0)
                continue;
            // Height of a unit sphere above this pixel, which makes (u, v, z) the surface normal
            // there.
            const double z = std::sqrt(1.0 - d2);
            const double diffuse = std::max(0.0, u * lightX + v * lightY + z * lightZ);
            // The high power keeps the highlight small: diffuse 0.9 gives about 0.23, diffuse 0.5
            // almost nothing.
            const double gloss = std::pow(diffuse, 14.0);
            set(x, y, shade.at(0.18 + 0.55 * diffuse + 0.45 * gloss));
        }
    }
}

GifFrame IndexedCanvas::frame(int delayCs) const
{
    return {pixels_, delayCs};
}

} // namespace quintora::banner
