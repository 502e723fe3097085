#include "core/GameState.h"

namespace quintora {

void CountFinishedGame(GameState& state)
{
    switch (state.GameResult) {
    case ResultHumanFive:
    case ResultComputerFive:
        ++state.Stats[0];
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

} // namespace quintora
