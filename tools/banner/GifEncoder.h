// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <vector>

namespace quintora::banner {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// One picture of an animation: a palette index per pixel, row by row, shown for delayCs
// hundredths of a second.
struct GifFrame {
    std::vector<uint8_t> pixels;
    int delayCs = 10;
};

// An animation that loops forever, all frames sharing one palette of at most 256 colours.
struct GifAnimation {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<GifFrame> frames;
};

// The variable-length LZW code stream of GIF image data for the given minimum code size,
// packed into bytes (not yet cut into sub-blocks).
std::vector<uint8_t> lzwCompress(const std::vector<uint8_t>& indices, int minCodeSize);

// A complete GIF89a file. After the first frame only the rectangle that changed is stored,
// and a frame equal to the one before it lengthens that frame instead.
// Throws std::invalid_argument for an animation that cannot be written.
std::vector<char> encodeGif(const GifAnimation& animation);

} // namespace quintora::banner
