// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Positions drawn as small ASCII pictures (X the first side, O the second, # a blocked
// cell, . empty), and a plain search for wins by fours that tries every cell and looks at
// every line afresh, to hold the engine's answers against.
#include "opponent/master/BoardSetup.h"
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quintora::test {

using namespace master;

// The first row is y = 1, the first character of a row x = 1. Spaces are ignored.
inline BoardSetup fromPicture(std::initializer_list<std::string_view> rows, int sideToMove)
{
    BoardSetup position(static_cast<int>(rows.size()), sideToMove);
    int y = 0;
    for (const std::string_view row : rows) {
        ++y;
        int x = 0;
        for (const char c : row) {
            if (c == ' ')
                continue;
            const std::string codes = ".XO#";
            const auto code = codes.find(c);
            if (code == std::string::npos || !position.set(++x, y, static_cast<int>(code)))
                throw std::invalid_argument("bad picture at row " + std::to_string(y));
        }
        if (x != position.size())
            throw std::invalid_argument("row " + std::to_string(y) + " is not as long as the picture is high");
    }
    return position;
}

inline Cell cellAt(int x, int y)
{
    return {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
}

// Empty cells where `side` would win at once; the first one goes to `first`.
inline int winningCells(BoardSetup& position, int side, Rule rule, Cell* first = nullptr)
{
    int count = 0;
    for (int y = 1; y <= position.size(); ++y)
        for (int x = 1; x <= position.size(); ++x) {
            if (position.at(x, y) != EmptyCode)
                continue;
            position.set(x, y, side);
            if (makesWinningLine(position, x, y, rule)) {
                if (count++ == 0 && first)
                    *first = cellAt(x, y);
            }
            position.set(x, y, EmptyCode);
        }
    return count;
}

// Whether `attacker`, to move, wins by fours alone within `depth` moves: every move makes a
// four (or blocks the defender's four and makes one), the defender's only reply is the block.
inline bool winsByFours(BoardSetup& position, int attacker, int depth, Rule rule = Rule::FiveOrMore)
{
    const int defender = 3 - attacker;
    if (winningCells(position, attacker, rule) > 0)
        return true;
    Cell forced;
    const int defenderWins = winningCells(position, defender, rule, &forced);
    if (depth == 0 || defenderWins > 1)
        return false;
    for (int y = 1; y <= position.size(); ++y)
        for (int x = 1; x <= position.size(); ++x) {
            if (position.at(x, y) != EmptyCode || (defenderWins == 1 && cellAt(x, y) != forced))
                continue;
            position.set(x, y, attacker);
            Cell block;
            const int fours = winningCells(position, attacker, rule, &block);
            bool won = fours >= 2;
            if (fours == 1) {
                position.set(block.x, block.y, defender);
                won = !makesWinningLine(position, block.x, block.y, rule)
                      && winsByFours(position, attacker, depth - 1, rule);
                position.set(block.x, block.y, EmptyCode);
            }
            position.set(x, y, EmptyCode);
            if (won)
                return true;
        }
    return false;
}

} // namespace quintora::test
