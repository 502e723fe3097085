// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelFont.h"

#include <array>
#include <map>

namespace quintora::banner {

namespace {

using Glyph = std::array<const char*, GlyphHeight>;

// Measures and draws text from a small table of letter shapes, where '#' marks an inked font
// pixel. drawText looks up each character here, enlarges its inked pixels to squares and asks the
// caller's colourAt for the colour of each canvas pixel, so one routine serves flat and shaded
// text. textWidth uses the same advance of GlyphWidth + 1 font pixels per character, so the two
// must change together or centred text will shift.
const std::map<char, Glyph>& glyphs()
{
    // Built on the first call and then shared. Each row string needs GlyphWidth characters,
    // because drawText indexes it by column.
    static const std::map<char, Glyph> table = {
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
        {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
        {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
        {'t', {".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."}},
        {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
        {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
        {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    };
    return table;
}

} // namespace

int textWidth(const std::string& text, int scale)
{
    // The formula below would give -scale for an empty text.
    if (text.empty())
        return 0;
    // The gap after the last letter is not counted: 8 letters at scale 2 take 8 * 6 * 2 - 2 = 94
    // pixels.
    return static_cast<int>(text.size()) * (GlyphWidth + 1) * scale - scale;
}

void drawText(IndexedCanvas& canvas, const std::string& text, int left, int top, int scale,
              const std::function<uint8_t(int x, int y)>& colourAt)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto found = glyphs().find(text[i]);
        // The position comes from i, so a skipped character still leaves its gap.
        if (found == glyphs().end())
            continue;
        const int glyphLeft = left + static_cast<int>(i) * (GlyphWidth + 1) * scale;
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < GlyphWidth; ++column) {
                if (found->second[static_cast<size_t>(row)][column] != '#')
                    continue;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        const int x = glyphLeft + column * scale + dx;
                        const int y = top + row * scale + dy;
                        // colourAt is also called for pixels outside the canvas, which set then
                        // drops, so it must cope with such coordinates.
                        canvas.set(x, y, colourAt(x, y));
                    }
                }
            }
        }
    }
}

} // namespace quintora::banner
