// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Master engine's board: a padded grid whose empty cells keep, for both sides and all
// four directions, the shape one more stone would make. A move updates only the cells
// within reach on its four lines, so the evaluation and the threat counts follow each move
// and its undo without a rescan.
#include "opponent/master/BoardSetup.h"
#include "opponent/master/Shapes.h"
#include <array>
#include <cstdint>

namespace quintora::master {

inline constexpr int Padding = LineReach;
inline constexpr int Stride = MaxSize + 2 * Padding;
inline constexpr int GridCells = Stride * Stride;
inline constexpr int MaxMoves = MaxSize * MaxSize;
inline constexpr std::array<int, 4> Directions{1, Stride, Stride + 1, Stride - 1};

// What a cell holds; a wall is the edge or a blocked cell.
enum class Piece : uint8_t { Empty, First, Second, Wall };

// Threat flags of an empty cell for one side: what a stone there would make.
inline constexpr uint8_t MakesFive = 1;
inline constexpr uint8_t MakesOpenFour = 2; // a flex four or two fours: no single block stops it
inline constexpr uint8_t MakesFour = 4;     // at least one four
inline constexpr uint8_t MakesThree = 8;    // at least one flex three
// Double threats that win unless the other side can answer with fours: a four with a flex
// three in another line, and two flex threes.
inline constexpr uint8_t MakesFourThree = 16;
inline constexpr uint8_t MakesDoubleThree = 32;
inline constexpr int FlagKinds = 6;

// A cell's worth depends on whose turn it is: the side to move can play its threats at once,
// the waiting side's threats must first outlast a move.
enum Role { ToMove = 0, Waiting = 1 };

// What a stone on an empty cell would make for one side: its threat flags, its value in the
// evaluation for each role, and how early the search should try it.
struct CellSummary {
    std::array<int32_t, 2> value;
    int32_t order;
    uint8_t flags;
};

class Board {
public:
    // Clears to an empty size x size board, every key computed afresh.
    void reset(int size, Rule rule);
    // Sets up a position from scratch: blocked cells become walls and stones are placed
    // without the incremental updates. The side to move comes from the position.
    void load(const BoardSetup& position);

    void makeMove(int cell);
    void undoMove();

    int size() const { return size_; }
    Rule rule() const { return rule_; }
    int sideToMove() const { return sideToMove_; }
    int moveCount() const { return moveCount_; }
    int lastMove(int back = 0) const { return moveCount_ > back ? moves_[moveCount_ - 1 - back] : -1; }
    int stoneCount() const { return stones_; }
    Piece piece(int cell) const { return pieces_[cell]; }
    bool isEmpty(int cell) const { return pieces_[cell] == Piece::Empty; }
    uint64_t hash() const { return hash_; }

    Shape shape(int side, int cell, int direction) const { return shapes_[side][cell][direction]; }
    uint8_t flags(int side, int cell) const { return flags_[side][cell]; }
    // How early the search should try a stone of the side here: the strongest threats first.
    int32_t order(int side, int cell) const { return orders_[side][cell]; }
    // How many empty cells carry the flag for the side.
    int count(int side, uint8_t flag) const;
    // Sum of the cell values (their shapes and the threats they combine) over the empty
    // cells, for one side in one role.
    int32_t potential(int side, Role role) const { return potential_[side][role]; }
    // Stones within two cells (a 5 x 5 square): where moves are worth looking at.
    bool isNearStones(int cell) const { return near_[cell] > 0; }

    // The rectangle around all stones, grown by two cells and cut to the board.
    int areaLeft() const { return area_.left; }
    int areaRight() const { return area_.right; }
    int areaTop() const { return area_.top; }
    int areaBottom() const { return area_.bottom; }

    // A cell where the side completes a winning line, or -1; looks along the lines of the
    // last moves first.
    int findFlagged(int side, uint8_t flag) const;

    // The board's cells are indices into its padded grid; these convert to and from the
    // game's cells, which the engine's callers use.
    static int cellAt(int x, int y) { return (y - 1 + Padding) * Stride + (x - 1 + Padding); }
    static int cellAt(Cell cell) { return cellAt(cell.x, cell.y); }
    static int xOf(int cell) { return cell % Stride - Padding + 1; }
    static int yOf(int cell) { return cell / Stride - Padding + 1; }
    static Cell gameCell(int cell) { return {static_cast<uint16_t>(xOf(cell)), static_cast<uint16_t>(yOf(cell))}; }

private:
    struct Area {
        int left, right, top, bottom;
    };

    void computeKeys();
    void refresh(int cell, int direction);
    void setFlags(int side, int cell);
    void clearFlags(int side, int cell);
    void shiftKeys(int cell, int side, int sign);
    void touchNear(int cell, int step);
    void growArea(int cell);

    int size_ = 0;
    Rule rule_ = Rule::FiveOrMore;
    const std::array<Shape, KeyCount>* table_ = nullptr;
    const CellSummary* summaries_ = nullptr;
    int sideToMove_ = 0;
    int moveCount_ = 0;
    int stones_ = 0;
    uint64_t hash_ = 0;
    std::array<Piece, GridCells> pieces_{};
    std::array<std::array<std::array<uint16_t, 4>, GridCells>, 2> keys_{};
    std::array<std::array<std::array<Shape, 4>, GridCells>, 2> shapes_{};
    std::array<std::array<uint8_t, GridCells>, 2> flags_{};
    std::array<std::array<std::array<int32_t, 2>, GridCells>, 2> values_{};
    std::array<std::array<int32_t, GridCells>, 2> orders_{};
    std::array<std::array<int32_t, FlagKinds>, 2> counts_{};
    std::array<std::array<int32_t, 2>, 2> potential_{};
    std::array<uint8_t, GridCells> near_{};
    std::array<int, MaxMoves> moves_{};
    std::array<Area, MaxMoves + 1> areas_{};
    Area area_{};
};

// Random numbers of the side on the cell, fixed for the process.
uint64_t ZobristKey(int side, int cell);

// Two threats at once, a threat with a two, two twos, or none: what a cell's four shapes
// combine into beyond their sum.
enum class Combination : uint8_t { None, DoubleFour, FourThree, DoubleThree, ThreatAndTwo, DoubleTwo };
inline constexpr int CombinationCount = 6;
Combination CombinationOf(const std::array<Shape, 4>& shapes);

// What a cell is worth for one role: each of its shapes, and what their combination adds.
struct CellWeights {
    std::array<int32_t, ShapeCount> shapes;
    std::array<int32_t, CombinationCount> combinations;
};
const CellWeights& cellWeights(Role role);

// Value of an empty cell for one side in the evaluation's sum: its shapes' values and what
// their combination adds. The waiting side's values are counted against it.
int32_t CellValue(const std::array<Shape, 4>& shapes, Role role);

} // namespace quintora::master
