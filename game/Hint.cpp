// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint plays the computer's move choice on a board with the sides swapped.
#include "game/Hint.h"

#include "opponent/MoveChoice.h"

namespace quintora {

void showHint(GameState& state, const Settings& settings, Random& random, GameView& view)
{
    if (state.isOver())
        return;
    // The swap and the trial move below both work on the live board, so this copy is what brings
    // the real stones back.
    const std::array<uint8_t, BoardBytes> boardBefore = state.board;

    for (int x = 1; x <= state.boardSize; ++x)
        for (int y = 1; y <= state.boardSize; ++y) {
            uint8_t& code = state.cell(x, y);
            if (code == CellHuman)
                code = CellComputer;
            else if (code == CellComputer)
                code = CellHuman;
        }
    playComputerMove(state, settings.skillLevel, random);
    // The trial move may end the game, say with a five; the check at the top makes InPlay the
    // right value to return to.
    state.gameResult = GameResult::InPlay;
    // Must come before markHint, whose wipe draws the old mark's tile from the board.
    state.board = boardBefore;
    markHint(state, view, state.moveX, state.moveY);
}

void markHint(GameState& state, GameView& view, int x, int y)
{
    // Needs the old hintX and hintY, so it runs before they change.
    wipeHintMark(state, view);
    state.hintX = x;
    state.hintY = y;
    if (state.hintX >= 1 && state.hintY >= 1)
        view.drawHintMark(state.hintX, state.hintY);
}

void wipeHintMark(const GameState& state, GameView& view)
{
    if (state.hintX >= 1 && state.hintY >= 1)
        view.drawTile(state.hintX, state.hintY, state.cell(state.hintX, state.hintY));
}

} // namespace quintora
