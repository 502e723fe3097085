// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's shapes, threat counts and evaluation, kept up move by move, against the
// same board set up from scratch; shapes of single lines under both rules.
#include "opponent/master/Board.h"
#include "Pictures.h"
#include "core/Random.h"
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace quintora::test {
namespace {

// Reads the stones and walls back cell by cell, so that a second board can be loaded with the same
// position. Only the position is carried over, not the moves that led to it.
BoardSetup positionOf(const Board& board)
{
    // The board numbers the sides 0 and 1, while the setup codes are 1 and 2, hence the added one.
    BoardSetup position(board.size(), board.sideToMove() + 1);
    for (int y = 1; y <= board.size(); ++y)
        for (int x = 1; x <= board.size(); ++x) {
            const Piece piece = board.piece(Board::cellAt(x, y));
            position.set(x, y,
                         piece == Piece::First    ? FirstSideCode
                         : piece == Piece::Second ? SecondSideCode
                         : piece == Piece::Wall   ? BlockedCode
                                                  : EmptyCode);
        }
    return position;
}

// An empty text when both boards agree on everything the search reads.
std::string differenceOf(const Board& a, const Board& b)
{
    // Each mismatch appends its own text instead of returning early, so one failure shows
    // everything that went wrong together.
    std::ostringstream out;
    if (a.hash() != b.hash())
        out << "hash; ";
    for (int side = 0; side < 2; ++side) {
        for (const Role role : {ToMove, Waiting})
            if (a.potential(side, role) != b.potential(side, role))
                out << "potential of side " << side << " in role " << role << ": " << a.potential(side, role)
                    << " for " << b.potential(side, role) << "; ";
        for (const uint8_t flag : {MakesFive, MakesOpenFour, MakesFour, MakesThree, MakesFourThree, MakesDoubleThree})
            if (a.count(side, flag) != b.count(side, flag))
                out << "count of flag " << int{flag} << " of side " << side << "; ";
    }
    for (int y = 1; y <= a.size(); ++y)
        for (int x = 1; x <= a.size(); ++x) {
            const int cell = Board::cellAt(x, y);
            if (a.piece(cell) != b.piece(cell) || a.isNearStones(cell) != b.isNearStones(cell))
                out << "cell " << x << "," << y << "; ";
            // Flags, order and shapes are compared on empty cells only; what a board holds for an
            // occupied cell may differ without failing the test.
            if (!a.isEmpty(cell))
                continue;
            for (int side = 0; side < 2; ++side) {
                if (a.flags(side, cell) != b.flags(side, cell))
                    out << "flags at " << x << "," << y << "; ";
                if (a.order(side, cell) != b.order(side, cell))
                    out << "order at " << x << "," << y << "; ";
                for (int d = 0; d < 4; ++d)
                    if (a.shape(side, cell, d) != b.shape(side, cell, d))
                        out << "shape at " << x << "," << y << " direction " << d << "; ";
            }
        }
    // The stones' area has to match after undos too, so taking back an outlying stone must shrink
    // it again.
    if (a.areaLeft() != b.areaLeft() || a.areaRight() != b.areaRight() || a.areaTop() != b.areaTop()
        || a.areaBottom() != b.areaBottom())
        out << "area; ";
    return out.str();
}

// Plays random moves and undos on one board and, after each change, loads the resulting position
// into the other. The two must agree although the stones arrived in a different order.
TEST(MasterBoard, MovesAndUndosMatchASetUpFromScratch)
{
    // Both boards are reused for all sizes and rules, so reset must also clear whatever a larger
    // board left behind.
    auto played = std::make_unique<Board>();
    auto fresh = std::make_unique<Board>();
    for (const Rule rule : {Rule::FiveOrMore, Rule::ExactlyFive})
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            Random random(seed);
            const int size = std::array{5, 9, 15, 20, 35}[static_cast<std::size_t>(random(5))];
            // Stones gather in a corner-free middle so that lines form; some cells are blocked.
            BoardSetup start(size);
            // Places up to three walls, fewer if a cell is drawn twice.
            for (int i = random(4); i > 0; --i)
                start.set(random(size) + 1, random(size) + 1, BlockedCode);
            played->reset(size, rule);
            played->load(start);
            // On size 15 the span is 9 and the corner 3, so stones fall on 4 to 12 in both
            // directions; on size 5 the whole board is used.
            const int span = std::min(size, 9);
            const int corner = (size - span) / 2;
            for (int step = 0; step < 90; ++step) {
                // About one step in four takes a move back, but never when there is none to undo.
                // Play does not stop at five in a row, so finished positions are compared as well.
                if (played->moveCount() > 0 && random(4) == 0) {
                    played->undoMove();
                } else {
                    const int cell = Board::cellAt(corner + random(span) + 1, corner + random(span) + 1);
                    // An occupied or blocked cell uses up the step without a comparison, since
                    // nothing changed.
                    if (!played->isEmpty(cell))
                        continue;
                    played->makeMove(cell);
                }
                // Rebuilding after every change pins a bad update to the step that caused it, as
                // the assertion below ends the test at the first difference.
                fresh->reset(size, rule);
                fresh->load(positionOf(*played));
                const std::string difference = differenceOf(*played, *fresh);
                ASSERT_TRUE(difference.empty()) << "seed " << seed << ", step " << step << ": " << difference;
            }
        }
}

TEST(MasterBoard, ShapeOfOneMoreStoneOnALine)
{
    // '*' marks the cell looked at; the line is row 1 of a 15-wide board.
    struct Case {
        std::string_view line;
        Rule rule;
        Shape shape;
    };
    // Room matters as much as stones: in "O X X * . O" only four cells lie between the O's, so no
    // five can ever fit and the shape is None. With X X X * . X, filling the gap makes six, which
    // leaves one winning end under ExactlyFive and turns Flex4 into Block4.
    const Case cases[] = {
        {". . X X X X * . . . . . . . .", Rule::FiveOrMore, Shape::Five},
        {". . . X X X * . . . . . . . .", Rule::FiveOrMore, Shape::Flex4},
        {". . O X X X * . . . . . . . .", Rule::FiveOrMore, Shape::Block4},
        {". . X . X X * . . . . . . . .", Rule::FiveOrMore, Shape::Block4},
        {". . . . X X * . . . . . . . .", Rule::FiveOrMore, Shape::Flex3},
        {". . . . X . * X . . . . . . .", Rule::FiveOrMore, Shape::Flex3},
        {". . . O X X * . . . . . . . .", Rule::FiveOrMore, Shape::Block3},
        {". . . . . X * . . . . . . . .", Rule::FiveOrMore, Shape::Flex2},
        {". . . . O X * . . . . . . . .", Rule::FiveOrMore, Shape::Block2},
        {"X X * . . . . . . . . . . . .", Rule::FiveOrMore, Shape::Block3},
        {". . O X X * . O . . . . . . .", Rule::FiveOrMore, Shape::None},
        // An overline wins only where five or more count.
        {". X X X X * X . . . . . . . .", Rule::FiveOrMore, Shape::Five},
        {". X X X X * X . . . . . . . .", Rule::ExactlyFive, Shape::None},
        {". . . X X X * . X . . . . . .", Rule::FiveOrMore, Shape::Flex4},
        {". . . X X X * . X . . . . . .", Rule::ExactlyFive, Shape::Block4},
        {". . . . . . . . . X X X X * .", Rule::ExactlyFive, Shape::Five},
        {"# . X X X * . . . . . . . . .", Rule::FiveOrMore, Shape::Flex4},
        {"# X X X * . . . . . . . . . .", Rule::FiveOrMore, Shape::Block4},
    };
    auto board = std::make_unique<Board>();
    for (const Case& c : cases) {
        // The star becomes an empty cell, because fromPicture rejects other characters.
        std::string row(c.line);
        const auto star = row.find('*');
        row[star] = '.';
        // Fifteen cells and the fourteen spaces between them; pictures must be square, so fourteen
        // such rows follow the tested one.
        std::string emptyRow(29, ' ');
        for (std::size_t i = 0; i < emptyRow.size(); i += 2)
            emptyRow[i] = '.';
        const BoardSetup position =
            fromPicture({row, emptyRow, emptyRow, emptyRow, emptyRow, emptyRow, emptyRow, emptyRow, emptyRow, emptyRow,
                         emptyRow, emptyRow, emptyRow, emptyRow, emptyRow},
                        FirstSideCode);
        board->reset(position.size(), c.rule);
        board->load(position);
        // A cell takes two characters, so a star at index 12 is x = 7.
        const int x = static_cast<int>(star) / 2 + 1;
        EXPECT_EQ(board->shape(0, Board::cellAt(x, 1), 0), c.shape) << c.line;
    }
}

TEST(MasterBoard, DoubleThreatsOfOneCell)
{
    // X's stone on 5,5 would make what each picture shows; the counts follow the flags.
    struct Case {
        const char* name;
        // The list does not own its rows; they live as long as the cases array, so a Case must not
        // outlive it.
        std::initializer_list<std::string_view> picture;
        uint8_t flags; // of the threat kinds below
    };
    // In "two fours" the diagonal wins at 6,6 and the row at 4,5. Two winning cells cannot both be
    // blocked, so the stone counts as an open four though each line alone is a blocked one.
    const Case cases[] = {
        {"four and flex three",
         {"O . . . . . . . .", ". X . . . . . . .", ". . X . . . . . .", ". . . X . . . . .", ". . . . . X X . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         MakesFour | MakesThree | MakesFourThree},
        {"two flex threes",
         {". . . . . . . . .", ". . . . . . . . .", ". . X . . . . . .", ". . . X . . . . .", ". . . . . X X . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         MakesThree | MakesDoubleThree},
        {"a flex three and a blocked three",
         {". . . . . . . . .", ". O . . . . . . .", ". . X . . . . . .", ". . . X . . . . .", ". . . . . X X . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         MakesThree},
        {"two fours",
         {"O . . . . . . . .", ". X . . . . . . .", ". . X . . . . . .", ". . . X . . . . .", ". . . . . X X X O",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
         MakesOpenFour | MakesFour},
    };
    // Masks out flags that the cases do not list, so that others may be set without failing the
    // comparison.
    constexpr uint8_t Kinds = MakesOpenFour | MakesFour | MakesThree | MakesFourThree | MakesDoubleThree;
    auto board = std::make_unique<Board>();
    for (const Case& c : cases) {
        board->reset(9, Rule::FiveOrMore);
        board->load(fromPicture(c.picture, FirstSideCode));
        EXPECT_EQ(board->flags(0, Board::cellAt(5, 5)) & Kinds, c.flags) << c.name;
        // Counts cover the whole board, so a case without the flag also demands that no other cell
        // makes that double threat. Single fours and threes are left out, since other cells of
        // these pictures can make them too.
        for (const uint8_t kind : {MakesFourThree, MakesDoubleThree})
            EXPECT_EQ(board->count(0, kind) > 0, (c.flags & kind) != 0) << c.name;
    }
}

} // namespace
} // namespace quintora::test
