// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Master engine on the game's board: the position it is handed and the cell it chooses.
#include "core/Position.h"
#include "opponent/master/MasterEngine.h"
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace quintora {

// The board as the engine sees it: the human's stones are its first side, the computer's
// its second, and any other code (the border, a cell no one may play) a blocked cell.
// `sideToMove` is CellHuman or CellComputer.
master::BoardSetup masterPosition(const Position& state, uint8_t sideToMove);

// The engine's cell for `side` (CellHuman or CellComputer) on the board; none when no empty
// cell is left or when cancelled before a move was found.
std::optional<Cell> chooseMasterCell(master::MasterEngine& engine, const Position& state, uint8_t side,
                                     std::chrono::milliseconds budget, const std::atomic<bool>& cancel);

} // namespace quintora
