#pragma once
// A known game and settings that the saved-game tests write and read back.
#include "BoardFixtures.h"
#include "game/GameState.h"
#include "game/Settings.h"

#include <cstdint>

namespace quintora::test {

// A 7 x 7 game after four turns, the computer's stone at (3, 5) the last one played. The
// stones stand off the diagonal so that a board read with x and y swapped looks different.
inline GameState knownGame(GameResult result)
{
    GameState state = *newBoard(7);
    state.cell(1, 2) = CellHuman;
    state.cell(2, 6) = CellHuman;
    state.cell(4, 1) = CellHuman;
    state.cell(6, 3) = CellHuman;
    state.cell(3, 5) = CellComputer;
    state.cell(5, 7) = CellComputer;
    state.cell(7, 4) = CellComputer;
    state.stoneCount = 7;
    state.moveNumber = 4;
    state.moveX = 3;
    state.moveY = 5;
    state.gameResult = result;
    return state;
}

inline Settings knownSettings()
{
    Settings settings;
    settings.skillLevel = 3;
    settings.skinIndex = 12;
    settings.frameStyle = FrameStyle::Round;
    return settings;
}

} // namespace quintora::test
