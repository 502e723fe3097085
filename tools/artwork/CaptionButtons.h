// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The drawn close and minimise buttons of the borderless frames, 15 x 15 each. The game
// stretches their top-left 14 x 14 square over the button, so the face is laid out in that
// square and the last row and column only repeat the rim.
namespace artwork {

QImage drawCloseButton();    // white cross on red
QImage drawMinimiseButton(); // white bar on blue

} // namespace artwork
