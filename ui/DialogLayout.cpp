// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DialogLayout.h"

#include <QFontMetrics>
#include <algorithm>

namespace quintora {

QFont fittedFont(QFont base, const QStringList& texts, int width, int maxPixels)
{
    for (int pixels = maxPixels; pixels > 6; --pixels) {
        base.setPixelSize(pixels);
        const QFontMetrics metrics(base);
        if (std::all_of(texts.begin(), texts.end(),
                        [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; }))
            return base;
    }
    base.setPixelSize(6);
    return base;
}

QPoint centredOver(const QRect& main, const QSize& own)
{
    // Division cuts toward zero, as in the rest of the window geometry.
    return {main.left() - (own.width() - main.width()) / 2, main.top() + (main.height() - own.height()) / 2};
}

} // namespace quintora
