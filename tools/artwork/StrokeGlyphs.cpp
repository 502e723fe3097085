// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StrokeGlyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace artwork {

// Builds digits and letters as bare centre lines and strokes them into bold type. digitPath gives
// one digit in a unit square, or an empty path for other numbers, while wordPath has addLetter
// append letter after letter at a running x position. The paths have no thickness until
// strokeLettering applies its round pens, so the finished lettering reaches half a pen width
// beyond the path's own bounds.
QPainterPath digitPath(int digit)
{
    QPainterPath p;
    switch (digit) {
    case 0: p.addEllipse(QRectF(0, 0, 1, 1)); break;
    case 1:
        p.moveTo(0.18, 0.24);
        p.lineTo(0.58, 0.0);
        p.lineTo(0.58, 1.0);
        p.moveTo(0.22, 1.0);
        p.lineTo(0.92, 1.0);
        break;
    case 2:
        p.moveTo(0.03, 0.24);
        p.cubicTo(0.08, -0.07, 0.95, -0.08, 0.97, 0.27);
        p.cubicTo(0.99, 0.52, 0.35, 0.7, 0.0, 1.0);
        p.lineTo(1.0, 1.0);
        break;
    case 3:
        p.moveTo(0.04, 0.14);
        p.cubicTo(0.28, -0.07, 0.96, -0.05, 0.94, 0.24);
        p.cubicTo(0.93, 0.44, 0.62, 0.47, 0.38, 0.47);
        p.cubicTo(0.76, 0.47, 1.03, 0.57, 1.0, 0.76);
        p.cubicTo(0.98, 1.06, 0.2, 1.07, 0.0, 0.85);
        break;
    case 4:
        p.moveTo(0.76, 1.0);
        p.lineTo(0.76, 0.0);
        p.lineTo(0.0, 0.68);
        p.lineTo(1.0, 0.68);
        break;
    case 5:
        p.moveTo(0.95, 0.0);
        p.lineTo(0.14, 0.0);
        p.lineTo(0.07, 0.45);
        p.cubicTo(0.36, 0.31, 1.03, 0.33, 1.0, 0.69);
        p.cubicTo(0.98, 1.06, 0.2, 1.07, 0.0, 0.86);
        break;
    case 6:
        p.moveTo(0.9, 0.07);
        p.cubicTo(0.52, -0.1, 0.0, 0.08, 0.0, 0.66);
        p.addEllipse(QRectF(0.0, 0.36, 1.0, 0.64));
        break;
    case 7:
        p.moveTo(0.0, 0.0);
        p.lineTo(1.0, 0.0);
        p.cubicTo(0.62, 0.34, 0.42, 0.64, 0.36, 1.0);
        break;
    case 8:
        p.addEllipse(QRectF(0.1, 0.0, 0.8, 0.46));
        p.addEllipse(QRectF(0.0, 0.46, 1.0, 0.54));
        break;
    case 9:
        p.addEllipse(QRectF(0.0, 0.0, 1.0, 0.64));
        p.moveTo(1.0, 0.34);
        p.cubicTo(1.0, 0.92, 0.48, 1.1, 0.1, 0.93);
        break;
    default: break;
    }
    return p;
}

namespace {

// One letter at the origin; returns its advance.
double addLetter(QPainterPath& p, char letter, double x)
{
    // Letters are written in their own coordinates, left edge at 0 and baseline at y = 0; this
    // shifts them to their place in the word.
    const auto at = [x](double lx, double ly) { return QPointF(x + lx, ly); };
    switch (letter) {
    case 'Q':
        p.addEllipse(QRectF(at(0, -1.56), QSizeF(1.4, 1.56)));
        p.moveTo(at(0.78, -0.36));
        p.cubicTo(at(0.98, -0.08), at(1.2, 0.12), at(1.58, 0.12));
        // The tail ends at 1.58, past the advance, so it tucks under the next letter.
        return 1.5;
    case 'u':
        p.moveTo(at(0, -1));
        p.lineTo(at(0, -0.42));
        p.cubicTo(at(0, 0.14), at(0.85, 0.14), at(0.85, -0.42));
        p.moveTo(at(0.85, -1));
        p.lineTo(at(0.85, 0));
        return 0.85;
    case 'i':
        p.moveTo(at(0, -1));
        p.lineTo(at(0, 0));
        p.moveTo(at(0, -1.42));
        p.lineTo(at(0, -1.41));
        // The stem has no width of its own, so the space after it comes from the letter gap alone.
        return 0;
    case 'n':
        p.moveTo(at(0, 0));
        p.lineTo(at(0, -1));
        p.moveTo(at(0, -0.56));
        p.cubicTo(at(0, -1.14), at(0.85, -1.14), at(0.85, -0.56));
        p.lineTo(at(0.85, 0));
        return 0.85;
    case 't':
        p.moveTo(at(0.22, -1.42));
        p.lineTo(at(0.22, -0.26));
        p.cubicTo(at(0.22, 0.03), at(0.48, 0.05), at(0.66, -0.08));
        p.moveTo(at(-0.06, -1));
        p.lineTo(at(0.58, -1));
        return 0.62;
    case 'o': p.addEllipse(QRectF(at(0, -1), QSizeF(0.9, 1))); return 0.9;
    case 'r':
        p.moveTo(at(0, 0));
        p.lineTo(at(0, -1));
        p.moveTo(at(0, -0.54));
        p.cubicTo(at(0.06, -0.96), at(0.4, -1.08), at(0.66, -0.95));
        return 0.62;
    case 'a':
        p.addEllipse(QRectF(at(0, -1), QSizeF(0.82, 1)));
        p.moveTo(at(0.82, -1));
        p.lineTo(at(0.82, 0));
        return 0.82;
    // A character without an outline draws nothing but still takes up 0.6, which makes a space
    // usable.
    default: return 0.6;
    }
}

} // namespace

QPainterPath wordPath(std::string_view word, double letterGap, double* width)
{
    QPainterPath p;
    double x = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        x += addLetter(p, word[i], x);
        // The gap goes between letters only: "in" with a gap of 0.5 is 0 + 0.5 + 0.85 = 1.35 wide.
        // Pen thickness is not included.
        if (i + 1 < word.size())
            x += letterGap;
    }
    // Callers that do not need the width may pass null.
    if (width)
        *width = x;
    return p;
}

void strokeLettering(QPainter& p, const QPainterPath& path, const Lettering& style)
{
    // The rim must come first, since the narrower body pen covers its middle. A pen of 0.3 with a
    // rim of 0.05 gives a first stroke of 0.4.
    p.strokePath(path,
                 QPen(style.rim, style.penWidth + 2 * style.rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Equal x values make the gradient vertical. Its ends are in the path's coordinates, so they
    // must be scaled along with the path; beyond them the end colours continue.
    QLinearGradient body(0, style.top, 0, style.bottom);
    body.setColorAt(0.0, style.light);
    body.setColorAt(1.0, style.deep);
    p.strokePath(path, QPen(QBrush(body), style.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace artwork
