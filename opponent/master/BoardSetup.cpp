// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/BoardSetup.h"
#include <stdexcept>
#include <string>

namespace quintora::master {

// Holds a position as cell codes and looks for finished lines in it. The setters refuse bad input
// and leave the position as it was, while a bad size or side ends construction with an exception.
// The line tests read cells through at(), whose answer off the board ends each run.
BoardSetup::BoardSetup(int size, int sideToMove) : size_(size), sideToMove_(sideToMove)
{
    if (size < MinSize || size > MaxSize)
        throw std::invalid_argument("board size " + std::to_string(size) + " is outside 5..35");
    if (sideToMove != FirstSideCode && sideToMove != SecondSideCode)
        throw std::invalid_argument("the side to move is 1 or 2, not " + std::to_string(sideToMove));
}

bool BoardSetup::setSideToMove(int side)
{
    if (side != FirstSideCode && side != SecondSideCode)
        return false;
    sideToMove_ = side;
    return true;
}

bool BoardSetup::set(int x, int y, int code)
{
    if (!contains(x, y) || code < EmptyCode || code > BlockedCode)
        return false;
    // Rows lie MaxSize apart whatever the board's size, so (3, 2) is at index MaxSize + 2.
    cells_[static_cast<std::size_t>((y - 1) * MaxSize + (x - 1))] = static_cast<uint8_t>(code);
    return true;
}

int BoardSetup::at(int x, int y) const
{
    if (!contains(x, y))
        return BlockedCode;
    return cells_[static_cast<std::size_t>((y - 1) * MaxSize + (x - 1))];
}

bool makesWinningLine(const BoardSetup& position, int x, int y, Rule rule)
{
    const int side = position.at(x, y);
    if (side != FirstSideCode && side != SecondSideCode)
        return false;
    constexpr int Steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& step : Steps) {
        int length = 1;
        // Neither walk needs a bounds check: past the edge at() gives BlockedCode, which never
        // equals a side.
        for (int k = 1; position.at(x + k * step[0], y + k * step[1]) == side; ++k)
            ++length;
        for (int k = 1; position.at(x - k * step[0], y - k * step[1]) == side; ++k)
            ++length;
        // Six in a row wins under FiveOrMore but not under ExactlyFive, where another direction
        // may still hold a five.
        if (rule == Rule::ExactlyFive ? length == 5 : length >= 5)
            return true;
    }
    return false;
}

bool hasWinningLine(const BoardSetup& position, int side, Rule rule)
{
    for (int y = 1; y <= position.size(); ++y)
        for (int x = 1; x <= position.size(); ++x)
            if (position.at(x, y) == side && makesWinningLine(position, x, y, rule))
                return true;
    return false;
}

} // namespace quintora::master
