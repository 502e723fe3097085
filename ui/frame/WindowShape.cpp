// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/WindowShape.h"

#include <QPainter>

#include <algorithm>

namespace quintora {

namespace {

QRegion roundRectRegion(const RoundRect& r)
{
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0)
        return {};
    // An ellipse larger than the rectangle would put the corners outside it and make the sizes of
    // the cross negative.
    const int ew = std::clamp(r.ellipseWidth, 0, width);
    const int eh = std::clamp(r.ellipseHeight, 0, height);
    // A cross of two rectangles plus an ellipse in each corner.
    QRegion region(r.left + ew / 2, r.top, width - 2 * (ew / 2), height);
    region += QRegion(r.left, r.top + eh / 2, width, height - 2 * (eh / 2));
    // With either size 0, one bar of the cross already covers the whole rectangle, so the corners
    // are square.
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
    // An empty list gives an empty region, although in a FrameLayout it stands for the whole
    // rectangle; callers must tell the two apart.
    QRegion region;
    for (const RoundRect& part : shape)
        region += roundRectRegion(part);
    return region;
}

QPainterPath shapePath(const std::vector<RoundRect>& shape)
{
    QPainterPath path;
    for (const RoundRect& r : shape) {
        QPainterPath part;
        // RoundRect holds full ellipse sizes but Qt takes radii, hence the halves: 40 by 60
        // becomes 20 and 30.
        part.addRoundedRect(QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top), r.ellipseWidth / 2.0,
                            r.ellipseHeight / 2.0);
        // Overlapping parts must not cancel out as they would under the odd-even fill rule.
        path = path.united(part);
    }
    return path;
}

QImage cutToShape(const QImage& picture, const std::vector<RoundRect>& shape)
{
    QImage cut(picture.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A texture brush starts at the painter's origin, so each pixel of the picture lands at its
    // own place in the cut.
    painter.setBrush(QBrush(picture));
    painter.drawPath(shapePath(shape));
    return cut;
}

QRegion visiblePixels(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return QRegion(picture.rect());
    // One byte per pixel, so line[x] below is the alpha of column x.
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    // Rows of runs are already in the banded order a region keeps, so no union is needed.
    std::vector<QRect> runs;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* line = alpha.constScanLine(y);
        int x = 0;
        while (x < alpha.width()) {
            while (x < alpha.width() && line[x] == 0)
                ++x;
            // Alpha values 0 0 9 255 0 give one run, starting at 2 and 2 long.
            const int start = x;
            while (x < alpha.width() && line[x] != 0)
                ++x;
            // A row that ends in transparent pixels arrives here with start at the width and adds
            // no run.
            if (x > start)
                runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    // setRects takes the rectangles as they are and needs them sorted and apart; at least one
    // transparent pixel separates two runs of a row.
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

QRegion smoothShapeRegion(QSize size, const std::vector<RoundRect>& shape)
{
    // An opaque picture makes the shape alone decide the alpha. Edge pixels that antialiasing
    // covers only partly still count as visible.
    QImage solid(size, QImage::Format_RGB32);
    solid.fill(Qt::black);
    return visiblePixels(cutToShape(solid, shape));
}

} // namespace quintora
