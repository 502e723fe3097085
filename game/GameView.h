// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game asks of the window: the one interface between the game and its screen.

namespace quintora {

// What the game logic asks of the window. Calls arrive in the order the player must
// see them; tests record them with a fake.
class GameView {
public:
    virtual ~GameView() = default;

    // The tile of a cell code (0, 1, 2) in the current skin, drawn at a play cell.
    virtual void drawTile(int x, int y, int code) = 0;
    // The whole board from the cells, in the current skin (also resizes the board image).
    virtual void drawWholeBoard() = 0;
    // Flushes the board picture to the screen.
    virtual void refreshBoard() = 0;
    // Carries out pending paints of the window at once.
    virtual void repaintNow() = 0;
    // Redraws the move-number band above the board.
    virtual void updateMoveNumber() = 0;
    // Frames the two end cells of a five and joins their centres.
    virtual void frameWinningLine(int x1, int y1, int x2, int y2) = 0;
    // The bold "!" centred in a cell.
    virtual void drawHintMark(int x, int y) = 0;
    // Starts the move sound; returns at once.
    virtual void playMoveSound() = 0;
};

} // namespace quintora
