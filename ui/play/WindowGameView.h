// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game draws and plays, forwarded to the board, the move-number band and the sound.
#include "game/GameView.h"

namespace quintora {

struct AppContext;
class MainWindow;
class MoveSound;

class WindowGameView : public GameView {
public:
    WindowGameView(const AppContext& app, MainWindow& window, MoveSound& sound);

    void drawTile(int x, int y, int code) override;
    void drawWholeBoard() override;
    void refreshBoard() override;
    void repaintNow() override;
    void updateMoveNumber() override;
    void frameWinningLine(int x1, int y1, int x2, int y2) override;
    void drawHintMark(int x, int y) override;
    void playMoveSound() override;

private:
    const AppContext& app_;
    MainWindow& window_;
    MoveSound& sound_;
};

} // namespace quintora
