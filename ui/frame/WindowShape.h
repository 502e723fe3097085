// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's shape, either as a one-bit region or painted with smooth translucent edges.
#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <vector>

#include "ui/frame/FrameLayout.h"

namespace quintora {

// One-bit window shape: the union of the rounded rectangles.
QRegion shapeRegion(const std::vector<RoundRect>& shape);

// The same shape as an outline, for antialiased painting.
QPainterPath shapePath(const std::vector<RoundRect>& shape);

// The picture inside the shape, transparent outside it, with antialiased edges.
QImage cutToShape(const QImage& picture, const std::vector<RoundRect>& shape);

// Every pixel of a picture that is not fully transparent: where a translucent window takes
// clicks, so that clicks beside its shape reach what lies below.
QRegion visiblePixels(const QImage& picture);

// The visible pixels of any picture cut to a shape in a window of the given size.
QRegion smoothShapeRegion(QSize size, const std::vector<RoundRect>& shape);

} // namespace quintora
