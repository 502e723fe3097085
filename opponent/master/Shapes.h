// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one more stone on an empty cell would make along one line, looked up from the ten
// neighbours of that cell on the line.
#include "opponent/master/BoardSetup.h"
#include <array>
#include <cstdint>

namespace quintora::master {

// Ordered by strength. A flex four has two cells that complete it (no single block stops
// it), a block four one; a flex three becomes a flex four with one more stone, a block three
// only a block four; the twos likewise become threes.
enum class Shape : uint8_t { None, Block2, Flex2, Block3, Flex3, Block4, Flex4, Five };
inline constexpr int ShapeCount = 8;

// The five neighbours on each side of a cell, seen by one side: each is a base-3 digit
// (empty, own stone, or anything that stops the line: the other side's stone, a blocked
// cell, the edge).
inline constexpr int LineReach = 5;
inline constexpr int KeyCount = 59049; // 3^10
inline constexpr uint16_t DigitEmpty = 0;
inline constexpr uint16_t DigitOwn = 1;
inline constexpr uint16_t DigitStop = 2;

// Place value of the neighbour at offset -5..-1, 1..5 along the line.
constexpr uint16_t DigitWeight(int offset)
{
    const int index = offset < 0 ? offset + LineReach : offset + LineReach - 1;
    uint16_t weight = 1;
    for (int i = 0; i < index; ++i)
        weight = static_cast<uint16_t>(weight * 3);
    return weight;
}

// The shape of every key under a rule, computed once per process.
const std::array<Shape, KeyCount>& ShapeTable(Rule rule);

} // namespace quintora::master
