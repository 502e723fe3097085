#pragma once
#include <QRegion>
#include <vector>

#include "ui/FrameLayout.h"

namespace quintora {

// One-bit window shape: the union of the rounded rectangles.
QRegion shapeRegion(const std::vector<RoundRect>& shape);

} // namespace quintora
