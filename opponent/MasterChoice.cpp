// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's cell codes equal the engine's side codes, so only the other codes need mapping.
#include "opponent/MasterChoice.h"

namespace quintora {

static_assert(CellHuman == master::FirstSideCode && CellComputer == master::SecondSideCode);

master::BoardSetup masterPosition(const Position& state, uint8_t sideToMove)
{
    master::BoardSetup position(state.boardSize, sideToMove);
    for (int y = 1; y <= state.boardSize; ++y)
        for (int x = 1; x <= state.boardSize; ++x) {
            const uint8_t cell = state.cell(x, y);
            position.set(x, y,
                         cell == CellHuman || cell == CellComputer ? cell
                         : cell == CellEmpty                       ? master::EmptyCode
                                                                   : master::BlockedCode);
        }
    return position;
}

std::optional<Cell> chooseMasterCell(master::MasterEngine& engine, const Position& state, uint8_t side,
                                     std::chrono::milliseconds budget, const std::atomic<bool>& cancel)
{
    const master::SearchResult result = engine.chooseMove(masterPosition(state, side), budget, cancel);
    return result.move;
}

} // namespace quintora
