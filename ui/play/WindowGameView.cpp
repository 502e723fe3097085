// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tiles are drawn in the skin of the moment, so a skin change shows on the next drawing.
#include "ui/play/WindowGameView.h"

#include <QWidget>

#include "files/AppContext.h"
#include "media/MoveSound.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/GameAnnouncer.h"

namespace quintora {

WindowGameView::WindowGameView(const AppContext& app, BoardWidget& board, GameAnnouncer& announcer, MoveSound& sound,
                               QWidget& window)
    : app_(app), board_(board), announcer_(announcer), sound_(sound), window_(window)
{
}

void WindowGameView::drawTile(int x, int y, int code)
{
    board_.drawTile(x, y, code, app_.settings.skinIndex);
}

void WindowGameView::drawWholeBoard()
{
    board_.drawWholeBoard(app_.state, app_.settings.skinIndex);
    emit wholeBoardDrawn();
}

void WindowGameView::refreshBoard()
{
    board_.repaint();
}

void WindowGameView::repaintNow()
{
    window_.repaint();
}

void WindowGameView::updateMoveNumber()
{
    emit moveNumberDue();
}

void WindowGameView::frameWinningLine(int x1, int y1, int x2, int y2)
{
    board_.frameWinningLine(x1, y1, x2, y2);
}

void WindowGameView::drawHintMark(int x, int y)
{
    board_.drawHintMark(x, y);
    announcer_.hintShown(x, y);
}

void WindowGameView::playMoveSound()
{
    sound_.play();
}

} // namespace quintora
