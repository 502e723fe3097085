// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainterPath>

#include <string_view>

class QPainter;

// Letters and digits drawn as centre lines that a thick round pen turns into bold type.
// Keeping our own outlines means the pictures never depend on the fonts of the machine
// that draws them.
namespace artwork {

// Centre line of digit 0..9 in the unit square (y grows downward).
QPainterPath digitPath(int digit);

// Centre lines of a word in the letters this program needs; x-height 1, baseline at
// y = 0, y grows downward, the first letter starting at x = 0. `width` receives the
// advance of the whole word.
QPainterPath wordPath(std::string_view word, double letterGap, double* width);

struct Lettering {
    double penWidth;
    double rimWidth; // dark edge on each side of the pen
    QColor rim;
    QColor light; // colour at `top`
    QColor deep;  // colour at `bottom`
    double top;
    double bottom;
};

// Strokes `path` with a dark rim, then with the body colour running from light to deep.
void strokeLettering(QPainter& p, const QPainterPath& path, const Lettering& style);

} // namespace artwork
