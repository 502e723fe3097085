// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeping a grown window on its screen.
#include <QPoint>
#include <QRect>

namespace quintora {

// Where a window whose outer frame is `frame` goes so that it does not reach past the right
// or bottom edge of `screen`: moved left and up just enough, never past the screen's left
// or top edge (a window too big for the screen shows its top left part). A window that does
// not reach past those edges keeps its place.
QPoint keptOnScreen(const QRect& frame, const QRect& screen);

} // namespace quintora
