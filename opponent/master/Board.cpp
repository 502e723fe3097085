// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/Board.h"
#include <algorithm>
#include <bit>
#include <random>

namespace quintora::master {

namespace {

// Values fitted to the results of games by bench/evalfit (a logistic fit over some 17,000
// positions of engine games, taken where the side to move has no win in two moves): a
// shape's value, then what a cell that makes two threats at once adds to its shapes' values;
// the side to move's first, the waiting side's second. The side to move gains most from the
// fours it can make; the waiting side loses most by a three the other must answer now. A flex
// four, a double four or a five of the side to move is a win found before any evaluation, so
// their values there are never counted.
constexpr std::array<CellWeights, 2> Weights{{
    {{0, -8, 6, 19, 147, 300, 160, 1000}, {0, 600, 3040, -460, 115, 47}},
    {{0, -14, 4, 27, 103, 310, 630, 1000}, {0, -110, 384, -246, 81, 37}},
}};

std::array<std::array<uint64_t, GridCells>, 2> MakeZobristKeys()
{
    std::array<std::array<uint64_t, GridCells>, 2> keys{};
    std::mt19937_64 generator(0x51a7c0de);
    for (auto& side : keys)
        for (auto& key : side)
            key = generator();
    return keys;
}

// The flags one shape gives by itself; two fours in different lines also make an open four.
constexpr std::array<uint8_t, ShapeCount> ShapeFlags{
    0, 0, 0, 0, MakesThree, MakesFour, MakesFour | MakesOpenFour, MakesFive};

uint8_t FlagsOf(const std::array<Shape, 4>& shapes)
{
    uint8_t flags = 0;
    int fours = 0;
    int threes = 0;
    for (const Shape shape : shapes) {
        flags |= ShapeFlags[static_cast<std::size_t>(shape)];
        fours += shape == Shape::Flex4 || shape == Shape::Block4 ? 1 : 0;
        threes += shape == Shape::Flex3 ? 1 : 0;
    }
    if (fours > 1)
        flags |= MakesOpenFour;
    if (fours > 0 && threes > 0)
        flags |= MakesFourThree;
    if (threes > 1)
        flags |= MakesDoubleThree;
    return flags;
}

// Move ordering: a shape's weight, and the threats that win unless answered at once.
constexpr std::array<int32_t, ShapeCount> OrderWeights{0, 2, 5, 6, 20, 24, 400, 0};

int32_t OrderOf(const std::array<Shape, 4>& shapes, uint8_t flags)
{
    if (flags & MakesFive)
        return 1 << 20;
    int32_t order = 0;
    for (const Shape shape : shapes)
        order += OrderWeights[static_cast<std::size_t>(shape)];
    if (flags & MakesOpenFour)
        order += 1 << 16;
    else if (flags & MakesFourThree)
        order += 1 << 15;
    else if (flags & MakesDoubleThree)
        order += 1 << 14;
    return order;
}

// Flags are single bits; their counts are kept by bit number.
int flagIndex(uint8_t flag)
{
    return std::countr_zero(flag);
}

} // namespace

uint64_t ZobristKey(int side, int cell)
{
    static const auto keys = MakeZobristKeys();
    return keys[static_cast<std::size_t>(side)][static_cast<std::size_t>(cell)];
}

Combination CombinationOf(const std::array<Shape, 4>& shapes)
{
    int fours = 0;
    int threes = 0;
    int twos = 0;
    for (const Shape shape : shapes) {
        fours += shape == Shape::Flex4 || shape == Shape::Block4 ? 1 : 0;
        threes += shape == Shape::Flex3 ? 1 : 0;
        twos += shape == Shape::Flex2 || shape == Shape::Block3 ? 1 : 0;
    }
    if (fours > 1)
        return Combination::DoubleFour;
    if (fours > 0 && threes > 0)
        return Combination::FourThree;
    if (threes > 1)
        return Combination::DoubleThree;
    if (fours + threes > 0 && twos > 0)
        return Combination::ThreatAndTwo;
    if (twos > 1)
        return Combination::DoubleTwo;
    return Combination::None;
}

const CellWeights& cellWeights(Role role)
{
    return Weights[role];
}

int32_t CellValue(const std::array<Shape, 4>& shapes, Role role)
{
    const CellWeights& weights = Weights[role];
    int32_t value = weights.combinations[static_cast<std::size_t>(CombinationOf(shapes))];
    for (const Shape shape : shapes)
        value += weights.shapes[static_cast<std::size_t>(shape)];
    return value;
}

namespace {

constexpr int ShapeBits = 3;
static_assert(ShapeCount == 1 << ShapeBits);
constexpr int SummaryCount = 1 << (4 * ShapeBits);

std::size_t summaryIndex(const std::array<Shape, 4>& shapes)
{
    std::size_t index = 0;
    for (const Shape shape : shapes)
        index = (index << ShapeBits) | static_cast<std::size_t>(shape);
    return index;
}

// A cell's flags and value depend on its four shapes alone: the 8^4 combinations are worked
// out once, and a move's updates look them up instead of adding them up again.
const std::array<CellSummary, SummaryCount>& Summaries()
{
    static const auto summaries = [] {
        std::array<CellSummary, SummaryCount> table{};
        for (std::size_t index = 0; index < SummaryCount; ++index) {
            std::array<Shape, 4> shapes{};
            for (std::size_t d = 0; d < 4; ++d)
                shapes[d] = static_cast<Shape>(index >> ((3 - d) * ShapeBits) & (ShapeCount - 1));
            const uint8_t flags = FlagsOf(shapes);
            table[index] = {{CellValue(shapes, ToMove), CellValue(shapes, Waiting)}, OrderOf(shapes, flags), flags};
        }
        return table;
    }();
    return summaries;
}

} // namespace

int Board::count(int side, uint8_t flag) const
{
    return counts_[side][flagIndex(flag)];
}

void Board::reset(int size, Rule rule)
{
    size_ = size;
    rule_ = rule;
    table_ = &ShapeTable(rule);
    summaries_ = Summaries().data();
    sideToMove_ = 0;
    moveCount_ = 0;
    stones_ = 0;
    hash_ = 0;
    pieces_.fill(Piece::Wall);
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            pieces_[cellAt(x, y)] = Piece::Empty;
    near_.fill(0);
    area_ = {size + 1, 0, size + 1, 0};
    computeKeys();
}

void Board::load(const BoardSetup& position)
{
    reset(position.size(), rule_);
    for (int y = 1; y <= size_; ++y)
        for (int x = 1; x <= size_; ++x) {
            const int code = position.at(x, y);
            const int cell = cellAt(x, y);
            if (code == BlockedCode) {
                pieces_[cell] = Piece::Wall;
            } else if (code != EmptyCode) {
                pieces_[cell] = code == FirstSideCode ? Piece::First : Piece::Second;
                hash_ ^= ZobristKey(code - 1, cell);
                ++stones_;
                touchNear(cell, 1);
                growArea(cell);
            }
        }
    sideToMove_ = position.sideToMove() - 1;
    computeKeys();
}

void Board::computeKeys()
{
    potential_ = {};
    counts_ = {};
    for (int cell = 0; cell < GridCells; ++cell) {
        if (pieces_[cell] == Piece::Wall)
            continue;
        for (int side = 0; side < 2; ++side) {
            const Piece own = side == 0 ? Piece::First : Piece::Second;
            for (int d = 0; d < 4; ++d) {
                uint16_t key = 0;
                for (int offset = -LineReach; offset <= LineReach; ++offset) {
                    if (offset == 0)
                        continue;
                    const int other = cell + offset * Directions[d];
                    const Piece piece = other >= 0 && other < GridCells ? pieces_[other] : Piece::Wall;
                    const uint16_t digit = piece == Piece::Empty ? DigitEmpty : piece == own ? DigitOwn : DigitStop;
                    key = static_cast<uint16_t>(key + digit * DigitWeight(offset));
                }
                keys_[side][cell][d] = key;
                shapes_[side][cell][d] = (*table_)[key];
            }
            values_[side][cell] = {};
            orders_[side][cell] = 0;
            flags_[side][cell] = 0;
            if (pieces_[cell] == Piece::Empty)
                setFlags(side, cell);
        }
    }
}

// Takes the cell's flags and value out of the counts and the potential; an occupied cell
// has neither.
void Board::clearFlags(int side, int cell)
{
    for (const Role role : {ToMove, Waiting})
        potential_[side][role] -= values_[side][cell][role];
    for (uint8_t flags = flags_[side][cell]; flags != 0; flags &= static_cast<uint8_t>(flags - 1))
        --counts_[side][std::countr_zero(flags)];
    values_[side][cell] = {};
    orders_[side][cell] = 0;
    flags_[side][cell] = 0;
}

// Flags and value of an empty cell from its shapes; the counts and the potential change by
// the difference, which is mostly none.
void Board::setFlags(int side, int cell)
{
    const CellSummary& summary = summaries_[summaryIndex(shapes_[side][cell])];
    for (const Role role : {ToMove, Waiting})
        potential_[side][role] += summary.value[role] - values_[side][cell][role];
    values_[side][cell] = summary.value;
    orders_[side][cell] = summary.order;
    for (uint8_t changed = flags_[side][cell] ^ summary.flags; changed != 0;
         changed &= static_cast<uint8_t>(changed - 1)) {
        const int bit = std::countr_zero(changed);
        counts_[side][bit] += (summary.flags >> bit & 1) != 0 ? 1 : -1;
    }
    flags_[side][cell] = summary.flags;
}

// Only empty cells are kept up to date: an occupied cell's shapes are read again from its
// keys when its stone is taken back.
void Board::refresh(int cell, int direction)
{
    for (int side = 0; side < 2; ++side) {
        Shape& shape = shapes_[side][cell][direction];
        const Shape after = (*table_)[keys_[side][cell][direction]];
        if (shape == after)
            continue;
        shape = after;
        setFlags(side, cell);
    }
}

// Adds (sign 1) or removes (sign -1) a stone of `side` at `cell` in its neighbours' keys.
void Board::shiftKeys(int cell, int side, int sign)
{
    static constexpr auto Weights = [] {
        std::array<uint16_t, 2 * LineReach + 1> weights{};
        for (int offset = -LineReach; offset <= LineReach; ++offset)
            weights[static_cast<std::size_t>(offset + LineReach)] = offset == 0 ? 0 : DigitWeight(offset);
        return weights;
    }();
    for (int d = 0; d < 4; ++d)
        for (int offset = -LineReach; offset <= LineReach; ++offset) {
            const int other = cell - offset * Directions[d];
            if (offset == 0 || pieces_[other] == Piece::Wall)
                continue;
            const uint16_t weight = Weights[static_cast<std::size_t>(offset + LineReach)];
            keys_[side][other][d] = static_cast<uint16_t>(keys_[side][other][d] + sign * DigitOwn * weight);
            keys_[1 - side][other][d] = static_cast<uint16_t>(keys_[1 - side][other][d] + sign * DigitStop * weight);
            if (pieces_[other] == Piece::Empty)
                refresh(other, d);
        }
}

void Board::touchNear(int cell, int step)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            near_[cell + dy * Stride + dx] = static_cast<uint8_t>(near_[cell + dy * Stride + dx] + step);
}

void Board::growArea(int cell)
{
    const int x = xOf(cell);
    const int y = yOf(cell);
    area_.left = std::max(1, std::min(area_.left, x - 2));
    area_.right = std::min(size_, std::max(area_.right, x + 2));
    area_.top = std::max(1, std::min(area_.top, y - 2));
    area_.bottom = std::min(size_, std::max(area_.bottom, y + 2));
}

void Board::makeMove(int cell)
{
    const int side = sideToMove_;
    for (int s = 0; s < 2; ++s)
        clearFlags(s, cell);
    pieces_[cell] = side == 0 ? Piece::First : Piece::Second;
    shiftKeys(cell, side, 1);
    hash_ ^= ZobristKey(side, cell);
    touchNear(cell, 1);
    areas_[moveCount_] = area_;
    growArea(cell);
    moves_[moveCount_++] = cell;
    ++stones_;
    sideToMove_ = 1 - side;
}

void Board::undoMove()
{
    const int cell = moves_[--moveCount_];
    const int side = 1 - sideToMove_;
    --stones_;
    area_ = areas_[moveCount_];
    touchNear(cell, -1);
    hash_ ^= ZobristKey(side, cell);
    pieces_[cell] = Piece::Empty;
    shiftKeys(cell, side, -1);
    for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 4; ++d)
            shapes_[s][cell][d] = (*table_)[keys_[s][cell][d]];
        setFlags(s, cell);
    }
    sideToMove_ = side;
}

int Board::findFlagged(int side, uint8_t flag) const
{
    for (int back = 0; back < 2; ++back) {
        const int move = lastMove(back);
        if (move < 0)
            break;
        for (const int direction : Directions)
            for (int offset = -LineReach; offset <= LineReach; ++offset) {
                const int cell = move + offset * direction;
                if (pieces_[cell] == Piece::Empty && (flags_[side][cell] & flag))
                    return cell;
            }
    }
    for (int y = area_.top; y <= area_.bottom; ++y)
        for (int x = area_.left; x <= area_.right; ++x) {
            const int cell = cellAt(x, y);
            if (pieces_[cell] == Piece::Empty && (flags_[side][cell] & flag))
                return cell;
        }
    return -1;
}

} // namespace quintora::master
