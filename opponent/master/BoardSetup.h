// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board set up for the Master engine to search from: a square board, four cell codes,
// the side to move. Cells are the game's (core/Position.h), addressed from 1.
#include <array>
#include <cstdint>

#include "core/Position.h"

namespace quintora::master {

inline constexpr int MinSize = MinBoardSize;
inline constexpr int MaxSize = MaxBoardSize;

// Cell codes of a position. A blocked cell belongs to nobody and is never played on.
inline constexpr int EmptyCode = 0;
inline constexpr int FirstSideCode = 1;
inline constexpr int SecondSideCode = 2;
inline constexpr int BlockedCode = 3;

// Which line counts as a win.
enum class Rule { FiveOrMore, ExactlyFive };

class BoardSetup {
public:
    // Throws std::invalid_argument for a size outside MinSize..MaxSize or a side other than 1 or 2.
    explicit BoardSetup(int size, int sideToMove = FirstSideCode);

    int size() const { return size_; }
    int sideToMove() const { return sideToMove_; }
    // False, and nothing changed, for a side other than 1 or 2.
    bool setSideToMove(int side);

    // False, and nothing changed, for a cell off the board or a code outside 0..3.
    bool set(int x, int y, int code);
    // The code of a cell; BlockedCode off the board.
    int at(int x, int y) const;
    bool contains(int x, int y) const { return x >= 1 && y >= 1 && x <= size_ && y <= size_; }

private:
    int size_;
    int sideToMove_;
    std::array<uint8_t, MaxSize * MaxSize> cells_{};
};

// Whether the stone on (x, y) lies on a winning line under the rule.
bool makesWinningLine(const BoardSetup& position, int x, int y, Rule rule);
// Whether the side (1 or 2) has a winning line on the board under the rule.
bool hasWinningLine(const BoardSetup& position, int side, Rule rule);

} // namespace quintora::master
