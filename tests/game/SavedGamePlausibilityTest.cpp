// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files whose every value lies in its range, but which no game could have left: each is
// refused with a reason that says what is wrong, and the sound ones next to them load.
#include "game/SavedGame.h"

#include "SavedGameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace quintora::test {
namespace {

using test::knownGame;
using test::knownSettings;

// A snapshot of a known game with settings inside their ranges, so that a refusal can be traced to
// the edit a case makes. Returned by value, it leaves each caller a copy of its own to damage.
SavedGame known(GameResult result)
{
    return savedGameOf(knownGame(result), knownSettings());
}

// Gives a reference, so a case can overwrite the cell in place. Columns lie one after another with
// a stride of 102: (4, 4) is entry 4 * 102 + 4 = 412. Both x and y must stay within 0 to 101.
uint8_t& cellOf(SavedGame& game, int x, int y)
{
    return game.board[static_cast<std::size_t>(x * BoardStride + y)];
}

// A full 6 x 6 field without a five, 18 stones each, as the computer's last reply leaves it.
SavedGame drawnSixBySix()
{
    GameState state = *test::newBoard(6);
    test::fillWithoutFive(state);
    state.gameResult = GameResult::FullBoard;
    // Equal to the human's 18 stones, the highest move number that still fits this board.
    state.moveNumber = 18;
    state.moveX = 1;
    state.moveY = 5;
    return savedGameOf(state, knownSettings());
}

// One row of the table: a way to build the damaged game and the text its refusal must contain.
struct Implausible {
    const char* name;
    // Called in the test body, so setting up the table builds no game.
    std::function<SavedGame()> game;
    const char* reason; // a part of the reason that names what is wrong

    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const Implausible& c, std::ostream* out) { *out << c.name; }
};

class ImplausibleGame : public testing::TestWithParam<Implausible> {};

// The damage has to survive encoding, so that it is the decoder that refuses the game.
TEST_P(ImplausibleGame, IsRefusedWithItsReason)
{
    const SavedGame game = GetParam().game();

    const LoadResult loaded = decodeSavedGame(encodeSavedGame(game));

    EXPECT_FALSE(loaded.game);
    // Only a part of the reason is compared. Where a game breaks several rules at once, this also
    // fixes which of them gets reported.
    EXPECT_NE(loaded.error.find(GetParam().reason), std::string::npos) << loaded.error;
}

// The 7 x 7 known games have their border in row and column 8 and nothing beyond it.
const Implausible ImplausibleCases[] = {
    {"BorderCodeOnAPlayCell",
     [] {
         SavedGame g = known(GameResult::InPlay);
         cellOf(g, 4, 4) = CellBorder;
         return g;
     },
     "(4, 4) inside the board holds the border code"},
    {"SixBySixAlmostAllBorder",
     [] {
         GameState state = *test::newBoard(6);
         // With nearly the whole field overwritten, (1, 1) is the first bad cell whether the field
         // is scanned by column or by row.
         for (int x = 1; x <= 6; ++x)
             for (int y = 1; y <= 6; ++y)
                 state.cell(x, y) = CellBorder;
         state.cell(2, 3) = CellEmpty;
         state.cell(5, 1) = CellEmpty;
         state.moveNumber = 1;
         return savedGameOf(state, knownSettings());
     },
     "(1, 1) inside the board holds the border code"},
    {"StoneOnTheBorder",
     [] {
         SavedGame g = known(GameResult::InPlay);
         cellOf(g, 8, 3) = CellHuman;
         return g;
     },
     "border around the board is broken at cell (8, 3)"},
    {"GapInTheBorder",
     [] {
         SavedGame g = known(GameResult::ComputerFive);
         cellOf(g, 0, 4) = CellEmpty;
         return g;
     },
     "border around the board is broken at cell (0, 4)"},
    {"CornerMissing",
     [] {
         // The corner touches no play cell along a row or column, yet it belongs to the border and
         // has to be there.
         SavedGame g = known(GameResult::HumanFive);
         cellOf(g, 8, 8) = CellEmpty;
         return g;
     },
     "border around the board is broken at cell (8, 8)"},
    {"StoneBeyondTheBorder",
     [] {
         SavedGame g = known(GameResult::InPlay);
         cellOf(g, 9, 2) = CellComputer;
         return g;
     },
     "(9, 2) lies beyond the border"},
    {"BorderOfALargerBoardLeftBehind",
     [] {
         SavedGame g = known(GameResult::InPlay);
         // Draws column 9 and row 9, where an 8 x 8 board has its border. The reason names (0, 9)
         // and not (9, 0), so the cells have to be checked column by column, with y running
         // fastest.
         for (int i = 0; i <= 9; ++i)
             cellOf(g, 9, i) = cellOf(g, i, 9) = CellBorder;
         return g;
     },
     "(0, 9) lies beyond the border"},
    {"FarCorner",
     [] {
         SavedGame g = known(GameResult::InPlay);
         // The last cell of the stored board, which shows that the check reaches the very end.
         cellOf(g, 101, 101) = CellBorder;
         return g;
     },
     "(101, 101) lies beyond the border"},
    {"InPlayWithTheComputersFive",
     [] {
         SavedGame g = known(GameResult::ComputerFive);
         g.gameResult = GameResult::InPlay;
         return g;
     },
     "in play, but the computer has five in a row"},
    {"InPlayWithTheHumansFive",
     [] {
         SavedGame g = known(GameResult::HumanFive);
         // The stones stand 9 to 8 here, which is also wrong for a game in play, but the five is
         // what the reason must name.
         g.gameResult = GameResult::InPlay;
         return g;
     },
     "in play, but the human has five in a row"},
    {"InPlayOnAFullBoard",
     [] {
         SavedGame g = drawnSixBySix();
         g.gameResult = GameResult::InPlay;
         return g;
     },
     "in play, but the board is full"},
    {"HumanWinWithoutAFive",
     [] {
         SavedGame g = known(GameResult::InPlay);
         g.gameResult = GameResult::HumanFive;
         return g;
     },
     "no five of the human's runs through the last move (3, 5)"},
    {"HumanWinNamingAStoneOutsideTheFive",
     [] {
         SavedGame g = known(GameResult::HumanFive);
         // (6, 3) holds a human stone, but the five lies in row 5 from x = 1 to 5. A five
         // somewhere on the board is not enough; it must contain the last move.
         g.moveX = 6;
         g.moveY = 3;
         return g;
     },
     "no five of the human's runs through the last move (6, 3)"},
    {"HumanWinNamingNoCell",
     [] {
         SavedGame g = known(GameResult::HumanFive);
         g.moveX = 0;
         g.moveY = 0;
         return g;
     },
     "no five of the human's runs through the last move (0, 0)"},
    {"ComputerWinThroughTheHumansFive",
     [] {
         SavedGame g = known(GameResult::HumanFive);
         // A five does run through (3, 5), but its stones are the human's, so the owner of the
         // five has to match the result.
         g.gameResult = GameResult::ComputerFive;
         return g;
     },
     "no five of the computer's runs through the last move (3, 5)"},
    {"ComputerWinWithoutAFive",
     [] {
         SavedGame g = known(GameResult::InPlay);
         g.gameResult = GameResult::ComputerFive;
         return g;
     },
     "no five of the computer's runs through the last move (3, 5)"},
    {"BothSidesWithAFive",
     [] {
         SavedGame g = known(GameResult::ComputerFive);
         // Row 1 already has human stones at x = 4 and 6, so this adds three, one of them over the
         // computer's stone at (7, 1). The computer's own five in column 3, from y = 3 to 7, stays
         // whole.
         for (int x = 3; x <= 7; ++x)
             cellOf(g, x, 1) = CellHuman;
         // Takes away three human stones for the three added, so the human still has 8 and move
         // number 8 still fits.
         cellOf(g, 1, 2) = cellOf(g, 1, 4) = cellOf(g, 2, 6) = CellEmpty;
         return g;
     },
     "the human has five in a row as well"},
    {"DrawWithEmptyCells",
     [] {
         SavedGame g = known(GameResult::InPlay);
         g.gameResult = GameResult::FullBoard;
         return g;
     },
     "a draw, but 41 cells are still empty"},
    {"DrawWithAFive",
     [] {
         SavedGame g = drawnSixBySix();
         // The field had no five, so at least one computer stone is overwritten and the counts
         // move from 18 each to 19 against 17 or further apart. The reason must still name the
         // five.
         for (int x = 1; x <= 5; ++x)
             cellOf(g, x, 1) = CellHuman;
         return g;
     },
     "a draw, but the human has five in a row"},
    {"InPlayWithTheHumanAStoneAhead",
     [] {
         SavedGame g = known(GameResult::InPlay);
         // (5, 3) was empty, so 4 against 4 becomes 5 against 4. In play the counts must be equal,
         // because a turn ends with the computer's reply.
         cellOf(g, 5, 3) = CellHuman;
         return g;
     },
     "human has 5 stones on the board and the computer 4"},
    {"InPlayWithTheComputerAhead",
     [] {
         SavedGame g = known(GameResult::InPlay);
         cellOf(g, 5, 3) = CellComputer;
         return g;
     },
     "human has 4 stones on the board and the computer 5"},
    {"ComputerReplyAfterTheHumansFive",
     [] {
         SavedGame g = known(GameResult::HumanFive);
         // The human's five ends the game before the computer can answer, so the human must be one
         // stone ahead: 9 to 8 is right, 9 to 9 is not.
         cellOf(g, 7, 6) = CellComputer;
         return g;
     },
     "human has 9 stones on the board and the computer 9"},
    {"ComputerFiveWithTheHumanAhead",
     [] {
         SavedGame g = known(GameResult::ComputerFive);
         // The computer wins with its reply, which evens the counts, so 9 to 8 cannot follow from
         // its five.
         cellOf(g, 7, 6) = CellHuman;
         return g;
     },
     "human has 9 stones on the board and the computer 8"},
    {"DrawWithTheComputerAhead",
     [] {
         // A draw may end level, as with 18 each, or with the human one ahead, as with 25 to 24.
         // The 25 cells here split the other way.
         GameState state = *test::newBoard(5);
         test::fillWithoutFive(state); // 12 stones of the human, 13 of the computer
         state.gameResult = GameResult::FullBoard;
         state.moveNumber = 12;
         return savedGameOf(state, knownSettings());
     },
     "human has 12 stones on the board and the computer 13"},
    {"MoveNumberAtTheMaximum",
     [] {
         SavedGame g = known(GameResult::InPlay);
         // The largest value the field can hold is positive and so in range; only the comparison
         // with the human's 4 stones rules it out.
         g.moveNumber = std::numeric_limits<int32_t>::max();
         return g;
     },
     "Move number 2147483647 is more than the 4 stones"},
    {"MoveNumberOneMoreThanTheHumansStones",
     [] {
         SavedGame g = known(GameResult::HumanFive);
         // One past the limit: the human places one stone a turn, so 9 stones allow at most move
         // number 9.
         g.moveNumber = 10;
         return g;
     },
     "Move number 10 is more than the 9 stones"},
    {"MoveNumberOnAnEmptyBoard",
     [] {
         SavedGame g = savedGameOf(*test::newBoard(10), knownSettings());
         g.moveNumber = 1;
         return g;
     },
     "Move number 1 is more than the 0 stones"},
};

INSTANTIATE_TEST_SUITE_P(SavedGame, ImplausibleGame, testing::ValuesIn(ImplausibleCases),
                         [](const testing::TestParamInfo<Implausible>& param) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

// The counterpart to the refusals above: unusual positions that the checks must not turn away.
TEST(PlausibleGame, PositionsPlayCanLeaveAreAccepted)
{
    struct Case {
        const char* name;
        std::function<SavedGame()> game;
    };
    const Case cases[] = {
        {"draw after the computer's last reply", drawnSixBySix},
        {"draw after the human's last stone", [] { return known(GameResult::FullBoard); }},
        {"in play after undoing a five, the last move naming an empty cell",
         [] {
             SavedGame g = known(GameResult::InPlay);
             // (5, 5) is empty in this game. While play goes on the last move need not name a
             // stone, unlike after a win.
             g.moveX = 5;
             g.moveY = 5;
             return g;
         }},
        {"human's six in a row through the last move",
         [] {
             // Row 5 becomes human from x = 1 to 6. With one human stone added and one removed,
             // the counts stay 9 to 8, so only the length of the row is put to the test.
             SavedGame g = known(GameResult::HumanFive);
             cellOf(g, 6, 5) = CellHuman; // the computer's stone moves to (6, 6), a human one goes
             cellOf(g, 6, 6) = CellComputer;
             cellOf(g, 6, 3) = CellEmpty;
             return g;
         }},
        {"fewer moves counted than stones",
         [] {
             SavedGame g = known(GameResult::ComputerFive);
             // The human has 8 stones here. The stone count limits the move number from above
             // only, so 1 is accepted.
             g.moveNumber = 1;
             return g;
         }},
    };
    for (const Case& c : cases) {
        const LoadResult loaded = decodeSavedGame(encodeSavedGame(c.game()));
        EXPECT_TRUE(loaded.game) << c.name << ": " << loaded.error;
    }
}

} // namespace
} // namespace quintora::test
