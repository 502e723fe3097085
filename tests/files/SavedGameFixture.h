#pragma once
#include "core/GameState.h"
#include "core/Settings.h"

#include <cstdint>

namespace quintora::test {

// A board of the given size with its border, as a new game leaves it.
inline GameState NewBoard(int32_t size)
{
    GameState state;
    state.BoardSize = size;
    WriteBorder(state);
    return state;
}

// A 7 x 7 game after four turns, the computer's stone at (3, 5) the last one played. The
// stones stand off the diagonal so that a board read with x and y swapped looks different.
inline GameState KnownGame(int32_t result)
{
    GameState state = NewBoard(7);
    state.cell(1, 2) = CellHuman;
    state.cell(2, 6) = CellHuman;
    state.cell(4, 1) = CellHuman;
    state.cell(6, 3) = CellHuman;
    state.cell(3, 5) = CellComputer;
    state.cell(5, 7) = CellComputer;
    state.cell(7, 4) = CellComputer;
    state.StoneCount = 7;
    state.MoveNumber = 4;
    state.MoveX = 3;
    state.MoveY = 5;
    state.GameResult = result;
    return state;
}

inline Settings KnownSettings()
{
    Settings settings;
    settings.SkillLevel = 3;
    settings.SkinIndex = 12;
    settings.FrameStyle = FrameRound;
    return settings;
}

} // namespace quintora::test
