#include "core/WinningLine.h"

namespace quintora {

namespace {

// Stones of the same code next to (x, y), going (dx, dy) until another code or the edge.
int RunLength(const GameState& state, int x, int y, int dx, int dy)
{
    const uint8_t code = state.cell(x, y);
    int length = 0;
    while (state.isPlayCell(x + (length + 1) * dx, y + (length + 1) * dy)
           && state.cell(x + (length + 1) * dx, y + (length + 1) * dy) == code)
        ++length;
    return length;
}

} // namespace

void Mline(const GameState& state, GameView& view, int x, int y)
{
    if (!state.isPlayCell(x, y))
        return;
    // A run of empty cells is no five; only a broken saved game could point here.
    const uint8_t code = state.cell(x, y);
    if (code != CellHuman && code != CellComputer)
        return;

    const int up = RunLength(state, x, y, 0, -1);
    const int down = RunLength(state, x, y, 0, 1);
    const int left = RunLength(state, x, y, -1, 0);
    const int right = RunLength(state, x, y, 1, 0);
    const int downRight = RunLength(state, x, y, 1, 1);
    const int upRight = RunLength(state, x, y, 1, -1);
    const int downLeft = RunLength(state, x, y, -1, 1);
    const int upLeft = RunLength(state, x, y, -1, -1);

    if (up + down > 3)
        view.dl(x, y - up, x, y + down);
    if (left + right > 3)
        view.dl(x - left, y, x + right, y);
    if (downRight + upLeft > 3)
        view.dl(x - upLeft, y - upLeft, x + downRight, y + downRight);
    if (upRight + downLeft > 3)
        view.dl(x - downLeft, y + downLeft, x + upRight, y - upRight);
}

} // namespace quintora
