// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The turns of the game on the board, for taking them back and replaying them.
#include "core/Position.h"

#include <array>
#include <cstdint>

namespace quintora {

struct MoveRecord {
    int32_t x = 0; // (0, 0) for a computer's turn that placed no stone
    int32_t y = 0;
    int32_t player = 0; // CellHuman or CellComputer
    GameResult result = GameResult::InPlay;
};

inline constexpr int32_t HistoryCapacity = 10000;

struct MoveHistory {
    std::array<MoveRecord, HistoryCapacity + 1> records{}; // entries 1..top
    int32_t top = 0;
    int32_t redoCount = 0; // records above top that redo can replay

    MoveRecord& last() { return records[static_cast<std::size_t>(top)]; }
    const MoveRecord& last() const { return records[static_cast<std::size_t>(top)]; }
    void append(const MoveRecord& record)
    {
        ++top;
        records[static_cast<std::size_t>(top)] = record;
    }
};

} // namespace quintora
