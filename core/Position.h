// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stones on the board, the result and the last move: what both players look at.
#include <array>
#include <cstdint>

namespace quintora {

// The board grid is larger than any play area so that the border of the largest
// board (and the saved-game layout) always fits: cell (x, y) lies at x * BoardStride + y.
inline constexpr int BoardStride = 102;
inline constexpr int BoardBytes = BoardStride * BoardStride;
inline constexpr int32_t MinBoardSize = 5;
inline constexpr int32_t MaxBoardSize = 35;
inline constexpr int32_t DefaultBoardSize = 10;

// Cell codes; 1 and 2 also name the two sides everywhere else.
inline constexpr uint8_t CellEmpty = 0;
inline constexpr uint8_t CellHuman = 1;
inline constexpr uint8_t CellComputer = 2;
inline constexpr uint8_t CellBorder = 255;

// Saved games and the undo history keep these numbers.
enum class GameResult : int32_t { InPlay = 0, HumanFive = 1, ComputerFive = 2, FullBoard = 100 };

// A play cell, 1-based.
struct Cell {
    uint16_t x = 0;
    uint16_t y = 0;

    bool operator==(const Cell&) const = default;
};

struct Position {
    std::array<uint8_t, BoardBytes> board{};
    int32_t boardSize = 0;
    GameResult gameResult = GameResult::InPlay;
    int32_t moveX = 0; // the last stone placed, or (0, 0)
    int32_t moveY = 0;
    int32_t stoneCount = 0;

    uint8_t& cell(int x, int y) { return board[static_cast<std::size_t>(x * BoardStride + y)]; }
    uint8_t cell(int x, int y) const { return board[static_cast<std::size_t>(x * BoardStride + y)]; }
    bool isPlayCell(int x, int y) const { return x >= 1 && y >= 1 && x <= boardSize && y <= boardSize; }
    bool isOver() const { return gameResult != GameResult::InPlay; }
};

// Number of play cells holding a stone of either side.
int32_t countStones(const Position& position);

// Writes the border code into the ring of cells around the boardSize x boardSize field.
void writeBorder(Position& position);

} // namespace quintora
