/*
 * Tallies, stone counts and the border ring are all worked out from the GameState passed in.
 */
#include "core/GameState.h"

namespace quintora {

// Must run before GameResult is reset; a second call on the same finished game counts it twice.
void CountFinishedGame(GameState& state)
{
    switch (state.GameResult) {
    case ResultHumanFive:
    case ResultComputerFive:
        ++state.Stats[0];
        // Results 1 and 2 serve directly as indexes; ResultFullBoard is 100, far past the four
        // slots, so it gets slot 3.
        ++state.Stats[static_cast<std::size_t>(state.GameResult)];
        break;
    case ResultFullBoard:
        ++state.Stats[0];
        ++state.Stats[3];
        break;
    default:
        break;
    }
}

int32_t CountStones(const GameState& state)
{
    int32_t count = 0;
    for (int x = 1; x <= state.BoardSize; ++x)
        for (int y = 1; y <= state.BoardSize; ++y)
            if (state.cell(x, y) == CellHuman || state.cell(x, y) == CellComputer)
                ++count;
    return count;
}

void WriteBorder(GameState& state)
{
    // Size 10 puts the ring at 0 and 11.
    const int edge = state.BoardSize + 1;
    for (int i = 0; i <= edge; ++i) {
        state.cell(0, i) = CellBorder;
        state.cell(i, 0) = CellBorder;
        state.cell(edge, i) = CellBorder;
        state.cell(i, edge) = CellBorder;
    }
}

} // namespace quintora
