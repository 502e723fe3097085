// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace artwork {

// The application icon at `size` x `size` pixels: five stones in a row across a piece of
// board. Small sizes leave out the finer details so the row still reads at 16 pixels.
QImage drawAppIcon(int size);

} // namespace artwork
