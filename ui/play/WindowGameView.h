// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game draws and plays, forwarded to the board, the announcer and the sound; what
// the frame around the board must redo is signalled to the window that owns it.
#include <QObject>

#include "game/GameView.h"

class QWidget;

namespace quintora {

struct AppContext;
class BoardWidget;
class GameAnnouncer;
class MoveSound;

class WindowGameView : public QObject, public GameView {
    Q_OBJECT
public:
    // `window` is the one repainted at once when the game asks for it.
    WindowGameView(const AppContext& app, BoardWidget& board, GameAnnouncer& announcer, MoveSound& sound,
                   QWidget& window);

    void drawTile(int x, int y, int code) override;
    void drawWholeBoard() override;
    void refreshBoard() override;
    void repaintNow() override;
    void updateMoveNumber() override;
    void frameWinningLine(int x1, int y1, int x2, int y2) override;
    void drawHintMark(int x, int y) override;
    void playMoveSound() override;

signals:
    // The board was drawn anew, perhaps at another size: its panel follows.
    void wholeBoardDrawn();
    void moveNumberDue();

private:
    const AppContext& app_;
    BoardWidget& board_;
    GameAnnouncer& announcer_;
    MoveSound& sound_;
    QWidget& window_;
};

} // namespace quintora
