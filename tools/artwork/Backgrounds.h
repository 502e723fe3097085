// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The window background patterns, one per skill level. Each one is laid edge to edge over
// the window, so its left edge continues its right edge and its top continues its bottom.
// They stay mid to dark because the white menu titles are written over them.
namespace artwork {

QImage drawPinkWaves();  // 200 x 200
QImage drawBlueMarble(); // 200 x 200
QImage drawBrickWall();  // 64 x 64

} // namespace artwork
