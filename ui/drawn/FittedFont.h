// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <functional>

namespace quintora {

// The smallest size that interface texts from the language files shrink to in a narrow
// window: below it accents, and the two marks Vietnamese stacks on a letter, run together.
inline constexpr int SmallestTextPixels = 8;

// `base` at the largest pixel size up to maxPixels (and not below minPixels) at which `fits`
// holds.
QFont largestFittingFont(QFont base, int maxPixels, const std::function<bool(const QFontMetrics&)>& fits,
                         int minPixels = 6);

// `base` at the largest pixel size up to maxPixels (and not below minPixels) at which every
// one of `texts` is at most `width` pixels wide.
QFont fittedFont(QFont base, const QStringList& texts, int width, int maxPixels, int minPixels = 6);

} // namespace quintora
