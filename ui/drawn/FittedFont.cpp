// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawn/FittedFont.h"

#include <QFontMetrics>
#include <algorithm>
#include <utility>

namespace quintora {

// Tries sizes downwards one pixel at a time, so the first size that passes is the largest.
QFont largestFittingFont(QFont base, int maxPixels, const std::function<bool(const QFontMetrics&)>& fits, int minPixels)
{
    for (int pixels = maxPixels; pixels > minPixels; --pixels) {
        base.setPixelSize(pixels);
        if (fits(QFontMetrics(base)))
            return base;
    }
    // Set without asking `fits`, so the result may still be too wide; a maxPixels at or below
    // minPixels skips the loop and ends here too.
    base.setPixelSize(minPixels);
    return base;
}

QFont fittedFont(QFont base, const QStringList& texts, int width, int maxPixels, int minPixels)
{
    return largestFittingFont(
        std::move(base), maxPixels,
        [&](const QFontMetrics& metrics) {
            // An empty list fits at once, at maxPixels.
            return std::all_of(texts.begin(), texts.end(),
                               [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; });
        },
        minPixels);
}

} // namespace quintora
