// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Positions drawn as text or filled by a pattern, for the tests of the engine and of saved games.
#include "core/Position.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace quintora::test {

// Fills the whole field with no three stones of one side in a row: the sides
// alternate in pairs along rows and diagonals and one by one down the columns.
inline void fillWithoutFive(Position& state)
{
    for (int x = 1; x <= state.boardSize; ++x)
        for (int y = 1; y <= state.boardSize; ++y)
            state.cell(x, y) = ((x + 2 * y) % 4) < 2 ? CellHuman : CellComputer;
    state.stoneCount = state.boardSize * state.boardSize;
}

// Writes the field row by row from the top: 'H' a human stone, 'C' a computer stone,
// anything else an empty cell. Counts the stones.
inline void putRows(Position& state, std::initializer_list<std::string_view> rows)
{
    int y = 0;
    for (const std::string_view row : rows) {
        ++y;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const uint8_t code = row[i] == 'H' ? CellHuman : row[i] == 'C' ? CellComputer : CellEmpty;
            state.cell(static_cast<int>(i) + 1, y) = code;
        }
    }
    state.stoneCount = countStones(state);
}

} // namespace quintora::test
