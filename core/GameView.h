#pragma once

namespace quintora {

// What the game logic asks of the window. Calls arrive in the order the player must
// see them; tests record them with a fake.
class GameView {
public:
    virtual ~GameView() = default;

    // The tile of a cell code (0, 1, 2) in the current skin, drawn at a play cell.
    virtual void drawTile(int x, int y, int code) = 0;
    // The whole board from the cells, in the current skin (also resizes the board image).
    virtual void drawNewField() = 0;
    // Flushes the board picture to the screen.
    virtual void refreshBoard() = 0;
    // Carries out pending paints of the window at once.
    virtual void repaintNow() = 0;
    // Redraws the move-number band above the board.
    virtual void drawMoveNumber() = 0;
    // Frames the two end cells of a five and joins their centres.
    virtual void dl(int x1, int y1, int x2, int y2) = 0;
    // The bold "!" centred in a cell.
    virtual void drawHintMark(int x, int y) = 0;
    // Starts the move sound; returns at once.
    virtual void playMoveSound() = 0;
};

} // namespace quintora
