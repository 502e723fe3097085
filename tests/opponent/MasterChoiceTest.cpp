// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's board handed to the Master engine, for either side.
#include "opponent/MasterChoice.h"
#include "BoardFixtures.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

TEST(MasterChoice, PositionKeepsTheSidesAndBlocksEveryOtherCode)
{
    auto state = newBoard(7);
    putRows(*state, {"HC", "", "..H"});
    state->cell(7, 7) = CellBorder; // a cell no one may play, as the protocol's field 3 leaves it
    for (const uint8_t side : {CellHuman, CellComputer}) {
        const master::BoardSetup position = masterPosition(*state, side);
        EXPECT_EQ(position.size(), 7);
        EXPECT_EQ(position.sideToMove(), side);
        EXPECT_EQ(position.at(1, 1), master::FirstSideCode);
        EXPECT_EQ(position.at(2, 1), master::SecondSideCode);
        EXPECT_EQ(position.at(3, 3), master::FirstSideCode);
        EXPECT_EQ(position.at(4, 4), master::EmptyCode);
        EXPECT_EQ(position.at(7, 7), master::BlockedCode);
    }
}

TEST(MasterChoice, EachSideTakesItsOwnFiveBeforeBlocking)
{
    // Both sides have four in a row with one end open: the side to move wins rather than blocks.
    struct Case {
        uint8_t side;
        Cell expected;
    };
    const Case cases[] = {{CellComputer, Cell{5, 2}}, {CellHuman, Cell{5, 1}}};
    master::MasterEngine engine(std::size_t{1} << 20, Random(3));
    const std::atomic<bool> cancel{false};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        auto state = newBoard(9);
        putRows(*state, {"HHHH", "CCCC", "", "", "", "", "", "H"});
        const std::optional<Cell> cell =
            chooseMasterCell(engine, *state, c.side, std::chrono::milliseconds(500), cancel);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell, c.expected);
    }
}

TEST(MasterChoice, NoCellOnAFullBoard)
{
    auto state = newBoard(5);
    fillWithoutFive(*state);
    master::MasterEngine engine(std::size_t{1} << 20, Random(3));
    const std::atomic<bool> cancel{false};
    EXPECT_FALSE(chooseMasterCell(engine, *state, CellComputer, std::chrono::milliseconds(100), cancel).has_value());
}

} // namespace
} // namespace quintora::test
