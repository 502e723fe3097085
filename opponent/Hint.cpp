/*
 * Finds a hint by swapping the two sides' stones, letting the computer choose a move on the
 * swapped board, and then putting the saved board back, which undoes the swap and the trial stone
 * together.
 */
#include "opponent/Hint.h"
#include "opponent/MoveChoice.h"

namespace quintora {

void hintClick(GameState& state, const Settings& settings, Random& random, GameView& view)
{
    if (state.isOver())
        return;
    const std::array<uint8_t, BoardBytes> BoardBackup = state.Board;
    if (state.HintX >= 1 && state.HintY >= 1)
        view.drawTile(state.HintX, state.HintY, state.cell(state.HintX, state.HintY));

    for (int x = 1; x <= state.BoardSize; ++x)
        for (int y = 1; y <= state.BoardSize; ++y) {
            uint8_t& code = state.cell(x, y);
            if (code == CellHuman)
                code = CellComputer;
            else if (code == CellComputer)
                code = CellHuman;
        }
    ComputerMove(state, settings.SkillLevel, random);
    // A result recorded for the trial move must not end the real game.
    state.GameResult = ResultInPlay;

    state.HintX = state.MoveX;
    state.HintY = state.MoveY;
    if (state.HintX >= 1 && state.HintY >= 1)
        view.drawHintMark(state.HintX, state.HintY);
    state.Board = BoardBackup;
}

} // namespace quintora
