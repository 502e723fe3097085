// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures built into the program, loaded once, and the pieces cut from them.
#include <QImage>

#include <array>
#include <cstdint>

namespace quintora {

// A picture of the program's resources, by its file name there.
QImage builtInPicture(const char* name);

class Artwork {
public:
    QImage tiles;  // 3 cell codes x 8 skins of square tiles
    QImage digits; // digits 0..9 side by side, on white
    QImage closeButton;
    QImage minimiseButton;

    static const Artwork& instance();

    // The background pattern of a skill level; levels above the table use the strongest's.
    // Each is read when first asked for: the first frame shows only one of them.
    const QImage& skillPattern(int32_t level) const;
    // The tile of a cell code in the skin of a skin index.
    QImage tile(int32_t skinIndex, int code) const;
    // The digits of a number, with the strip's white made transparent.
    QImage number(int32_t value) const;

private:
    Artwork();

    // The patterns of skill levels 1, 2, 3, as skillPattern() has read them.
    mutable std::array<QImage, 3> skillPatterns_{};
};

} // namespace quintora
