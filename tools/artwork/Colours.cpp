// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colours.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {
// Does the colour arithmetic for the pictures and writes them as PNG. Computed components pass
// through channel, which clamps before rounding, so a mix or shade that overshoots still gives a
// valid colour.
int channel(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}
} // namespace

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor(channel(a.red() + (b.red() - a.red()) * t), channel(a.green() + (b.green() - a.green()) * t),
                  channel(a.blue() + (b.blue() - a.blue()) * t), channel(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor shade(const QColor& c, double factor)
{
    if (factor <= 1)
        return QColor(channel(c.red() * factor), channel(c.green() * factor), channel(c.blue() * factor), c.alpha());
    // A factor of 1.35 mixes in 35% white, and 2 or more gives pure white. The white carries the
    // alpha of c, so transparency does not change.
    return mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, factor - 1));
}

QColor fromFloats(double r, double g, double b)
{
    return QColor(channel(r), channel(g), channel(b));
}

bool saveOpaque(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}

} // namespace artwork
