// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/Shapes.h"

namespace quintora::master {

namespace {

constexpr int Centre = LineReach;
constexpr int LineLength = 2 * LineReach + 1;
using Line = std::array<uint16_t, LineLength>;

Line decode(int key)
{
    Line line{};
    for (int offset = -LineReach; offset <= LineReach; ++offset)
        if (offset != 0)
            line[static_cast<std::size_t>(Centre + offset)] = static_cast<uint16_t>(key / DigitWeight(offset) % 3);
    line[Centre] = DigitOwn;
    return line;
}

// True when the own stones through `at` form a winning line that takes in the centre.
bool winsThrough(const Line& line, int at, Rule rule)
{
    int first = at;
    int last = at;
    while (first > 0 && line[static_cast<std::size_t>(first - 1)] == DigitOwn)
        --first;
    while (last < LineLength - 1 && line[static_cast<std::size_t>(last + 1)] == DigitOwn)
        ++last;
    const int length = last - first + 1;
    if (first > Centre || last < Centre)
        return false;
    // Within the window a run of exactly five through the centre sees both its ends.
    return rule == Rule::ExactlyFive ? length == 5 : length >= 5;
}

// Empty cells of the line that would complete a winning line through the centre.
int winningCells(Line line, Rule rule)
{
    int count = 0;
    for (int i = 0; i < LineLength; ++i) {
        auto& digit = line[static_cast<std::size_t>(i)];
        if (digit != DigitEmpty)
            continue;
        digit = DigitOwn;
        count += winsThrough(line, i, rule) ? 1 : 0;
        digit = DigitEmpty;
    }
    return count;
}

// Fills every key that has no shape yet with what the best next stone on the line makes of
// it in `below`: flex or block of the next shape up, or nothing.
std::array<Shape, KeyCount> promote(const std::array<Shape, KeyCount>& below, Shape flexFrom, Shape blockFrom,
                                    Shape flex, Shape block)
{
    std::array<Shape, KeyCount> table = below;
    for (int key = 0; key < KeyCount; ++key) {
        if (below[static_cast<std::size_t>(key)] != Shape::None)
            continue;
        Shape best = Shape::None;
        for (int offset = -LineReach; offset <= LineReach; ++offset) {
            if (offset == 0 || key / DigitWeight(offset) % 3 != DigitEmpty)
                continue;
            const Shape next = below[static_cast<std::size_t>(key + DigitWeight(offset))];
            if (next == flexFrom)
                best = flex;
            else if (next == blockFrom && best == Shape::None)
                best = block;
        }
        table[static_cast<std::size_t>(key)] = best;
    }
    return table;
}

std::array<Shape, KeyCount> BuildTable(Rule rule)
{
    std::array<Shape, KeyCount> fours{};
    for (int key = 0; key < KeyCount; ++key) {
        const Line line = decode(key);
        const int cells = winningCells(line, rule);
        if (winsThrough(line, Centre, rule))
            fours[static_cast<std::size_t>(key)] = Shape::Five;
        else if (cells >= 2)
            fours[static_cast<std::size_t>(key)] = Shape::Flex4;
        else if (cells == 1)
            fours[static_cast<std::size_t>(key)] = Shape::Block4;
    }
    const auto threes = promote(fours, Shape::Flex4, Shape::Block4, Shape::Flex3, Shape::Block3);
    return promote(threes, Shape::Flex3, Shape::Block3, Shape::Flex2, Shape::Block2);
}

} // namespace

const std::array<Shape, KeyCount>& ShapeTable(Rule rule)
{
    static const std::array<Shape, KeyCount> fiveOrMore = BuildTable(Rule::FiveOrMore);
    static const std::array<Shape, KeyCount> exactlyFive = BuildTable(Rule::ExactlyFive);
    return rule == Rule::ExactlyFive ? exactlyFive : fiveOrMore;
}

} // namespace quintora::master
