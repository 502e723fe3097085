// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QImage;
class QString;

namespace artwork {

// `t` = 0 gives a, 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);    // factor < 1 darkens, > 1 lightens toward white
QColor fromFloats(double r, double g, double b); // clamped to 0..255

// Writes 24-bit RGB (no alpha channel); false when the file cannot be written.
bool saveOpaque(const QImage& image, const QString& path);

} // namespace artwork
