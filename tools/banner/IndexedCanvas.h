// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "GifEncoder.h"

#include <cstdint>
#include <vector>

namespace quintora::banner {

// A run of palette entries shading evenly from one colour to another.
struct Ramp {
    uint8_t first = 0;
    int count = 1;

    // The entry for a level from 0 (first colour) to 1 (last colour), clamped.
    uint8_t at(double level) const;
};

class Palette {
public:
    uint8_t add(Rgb colour);
    Ramp ramp(Rgb from, Rgb to, int count);
    const std::vector<Rgb>& colours() const { return colours_; }

private:
    std::vector<Rgb> colours_;
};

// A picture of palette indices with the few shapes the banners are drawn from.
class IndexedCanvas {
public:
    IndexedCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void set(int x, int y, uint8_t index); // ignores points outside
    uint8_t get(int x, int y) const;
    void fillRect(int left, int top, int width, int height, uint8_t index);

    // A stone lit from the upper left. squeeze below 1 narrows it sideways, as a stone
    // turning about its vertical axis looks.
    void drawStone(double centreX, double centreY, double radius, const Ramp& shade, double squeeze = 1.0);

    GifFrame frame(int delayCs) const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

} // namespace quintora::banner
