// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowShape.h"

#include <algorithm>

namespace quintora {

namespace {

// Builds one part's region by union: a tall and a wide rectangle inset by half the ellipse, then
// the corner ellipses. An empty or inverted rectangle gives an empty region.
QRegion roundRectRegion(const RoundRect& r)
{
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0)
        return {};
    // Clamping keeps the corner ellipses inside the rectangle, however large the requested
    // rounding.
    const int ew = std::clamp(r.ellipseWidth, 0, width);
    const int eh = std::clamp(r.ellipseHeight, 0, height);
    // A cross of two rectangles plus an ellipse in each corner.
    QRegion region(r.left + ew / 2, r.top, width - 2 * (ew / 2), height);
    // Halving rounds down, so odd sizes leave no gap: with width 100 and ew 21, the tall bar
    // starts at 10 and is 80 wide.
    region += QRegion(r.left, r.top + eh / 2, width, height - 2 * (eh / 2));
    // With either size 0, one of the bars already fills the whole rectangle.
    if (ew > 0 && eh > 0) {
        region += QRegion(r.left, r.top, ew, eh, QRegion::Ellipse);
        region += QRegion(r.right - ew, r.top, ew, eh, QRegion::Ellipse);
        region += QRegion(r.left, r.bottom - eh, ew, eh, QRegion::Ellipse);
        region += QRegion(r.right - ew, r.bottom - eh, ew, eh, QRegion::Ellipse);
    }
    return region;
}

} // namespace

QRegion shapeRegion(const std::vector<RoundRect>& shape)
{
    QRegion region;
    for (const RoundRect& part : shape)
        region += roundRectRegion(part);
    return region;
}

} // namespace quintora
