// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tiles are drawn in the skin of the moment, so a skin change shows on the next drawing.
#include "ui/play/WindowGameView.h"

#include "files/AppContext.h"
#include "media/MoveSound.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/GameAnnouncer.h"
#include "ui/MainWindow.h"

namespace quintora {

WindowGameView::WindowGameView(const AppContext& app, MainWindow& window, MoveSound& sound)
    : app_(app), window_(window), sound_(sound)
{
}

void WindowGameView::drawTile(int x, int y, int code)
{
    window_.board().drawTile(x, y, code, app_.settings.skinIndex);
}

void WindowGameView::drawWholeBoard()
{
    window_.drawWholeBoard();
}

void WindowGameView::refreshBoard()
{
    window_.board().repaint();
}

void WindowGameView::repaintNow()
{
    window_.repaint();
}

void WindowGameView::updateMoveNumber()
{
    window_.updateMoveNumber();
}

void WindowGameView::frameWinningLine(int x1, int y1, int x2, int y2)
{
    window_.board().frameWinningLine(x1, y1, x2, y2);
}

void WindowGameView::drawHintMark(int x, int y)
{
    window_.board().drawHintMark(x, y);
    window_.announcer().hintShown(x, y);
}

void WindowGameView::playMoveSound()
{
    sound_.play();
}

} // namespace quintora
