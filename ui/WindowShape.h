// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QRegion>
#include <vector>

#include "ui/FrameLayout.h"

namespace quintora {

// One-bit window shape: the union of the rounded rectangles.
QRegion shapeRegion(const std::vector<RoundRect>& shape);

} // namespace quintora
