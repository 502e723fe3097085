// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Known games and settings that the saved-game tests write and read back.
#include "BoardFixtures.h"
#include "BoardPatterns.h"
#include "game/GameState.h"
#include "game/Settings.h"

#include <cstdint>

namespace quintora::test {

// A 7 x 7 game as play leaves it with the given result. In play, the computer's stone at
// (3, 5) was the last one played after four turns; a five runs through (3, 5); the draw
// ended with the human's stone on the last cell, which leaves no computer move to name.
// The stones stand off the diagonal so that a board read with x and y swapped looks different.
inline GameState knownGame(GameResult result)
{
    GameState state = *newBoard(7);
    state.moveX = 3;
    state.moveY = 5;
    state.gameResult = result;
    switch (result) {
    case GameResult::HumanFive:
        putRows(state, {"...H..C", "HC..C..", "..C..H.", "......C", "HHHHHC.", ".H.....", "....C.C"});
        state.moveNumber = 9;
        break;
    case GameResult::ComputerFive:
        putRows(state, {"...H.HC", "H......", ".HC..H.", "H.C...C", "..C.H..", ".HC....", "..C.C.."});
        state.moveNumber = 8;
        break;
    case GameResult::FullBoard:
        fillWithoutFive(state); // 25 stones of the human, 24 of the computer
        state.moveNumber = 25;
        state.moveX = 0;
        state.moveY = 0;
        break;
    default:
        putRows(state, {"...H..C", "H......", ".....H.", "......C", "..C....", ".H.....", "....C.."});
        state.moveNumber = 4;
        break;
    }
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
