// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitStrip.h"

#include "Colours.h"
#include "StrokeGlyphs.h"

#include <QPainter>
#include <QTransform>

namespace artwork {

namespace {

constexpr int Digits = 10;
const QColor Rim(54, 28, 6);

QImage drawSmoothDigits()
{
    QImage smooth(Digits * DigitWidth, DigitRows, QImage::Format_ARGB32);
    smooth.fill(Qt::transparent);
    QPainter p(&smooth);
    p.setRenderHint(QPainter::Antialiasing);
    const Lettering gold{3.4, 1.2, Rim, QColor(255, 238, 128), QColor(224, 136, 20), 2.0, 23.5};
    for (int d = 0; d < Digits; ++d) {
        QTransform place;
        place.translate(d * DigitWidth + 5.5, 3.5);
        place.scale(11.0, 18.0);
        strokeLettering(p, place.map(digitPath(d)), gold);
    }
    return smooth;
}

} // namespace

QImage drawDigitStrip()
{
    const QImage smooth = drawSmoothDigits();
    QImage strip(Digits * DigitWidth, DigitRows + 2, QImage::Format_RGB32);
    strip.fill(Qt::white);

    // Half-covered edge pixels become rim or white, never a blend with the white paper:
    // the outer edge is hard, while the body still blends smoothly into its dark rim.
    for (int y = 0; y < DigitRows; ++y) {
        for (int x = 0; x < smooth.width(); ++x) {
            const QColor c = smooth.pixelColor(x, y);
            if (c.alpha() >= 128)
                strip.setPixelColor(x, y, mix(Rim, QColor(c.red(), c.green(), c.blue()), c.alphaF()));
        }
    }

    // Rows below the digits are never shown; a small mark names each digit's column.
    for (int d = 0; d < Digits; ++d)
        for (int y = DigitRows; y < DigitRows + 2; ++y)
            for (int x = d * DigitWidth + 10; x < d * DigitWidth + 12; ++x)
                strip.setPixelColor(x, y, QColor(128, 128, 128));
    return strip;
}

} // namespace artwork
