// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

namespace quintora {

// Where a window of outer size `own` goes to sit centred over the outer frame `main`;
// a window wider than `main` reaches past its left edge by the same amount as its right.
QPoint centredOver(const QRect& main, const QSize& own);

// `base` at the largest pixel size up to maxPixels (and not below 6) at which `fits` holds.
QFont largestFittingFont(QFont base, int maxPixels, const std::function<bool(const QFontMetrics&)>& fits);

// `base` at the largest pixel size up to maxPixels (and not below 6) at which every one of
// `texts` is at most `width` pixels wide.
QFont fittedFont(QFont base, const QStringList& texts, int width, int maxPixels);

} // namespace quintora
