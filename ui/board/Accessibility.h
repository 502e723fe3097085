// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tells Qt's accessibility layer how to present the widgets that draw themselves.
namespace quintora {

// Serves the board as a grid of cells, the click areas as buttons and links, the move number
// as text, the news notice as a notification, the main window as the one frame and plain
// bordered panels as panes; once per program, later calls do nothing.
void installAccessibility();

} // namespace quintora
