/*
 * Pins down how the computer picks its reply: completing and blocking fives, ending the game,
 * breaking ties and playing weaker at the lower levels. Most tests lay out a board by hand, choose
 * a seed whose first draw settles the weakening, call ComputerMove and read the reply from MoveX
 * and MoveY. Others hand ChooseCell a ready candidate list in the scratch, or check the rounding
 * and the factors behind the weakening. The order of preference shows in the boards: an own five,
 * then a block, then the most promising free cell.
 */
#include "EngineFixtures.h"
#include "opponent/CellChoice.h"
#include "opponent/MoveChoice.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

using Cell = std::pair<int, int>;

// ComputerMove returns nothing and leaves its reply in MoveX and MoveY. Without a reply they hold
// the human's last press after a human five, and (0, 0) on a full field.
Cell Reply(const GameState& state)
{
    return {state.MoveX, state.MoveY};
}

int CountCode(const GameState& state, uint8_t code)
{
    int count = 0;
    for (int x = 1; x <= state.BoardSize; ++x)
        for (int y = 1; y <= state.BoardSize; ++y)
            count += state.cell(x, y) == code ? 1 : 0;
    return count;
}

// Asks for windows with five stones of the side. Such a window has no free cell to offer, so the
// list stays unused and only the count matters.
bool HasFive(const GameState& state, uint8_t side)
{
    CandidateList list;
    return ScanWindows(state, side, 5, list) > 0;
}

// A generator whose first draw makes the level's weakening fire, or not.
Random Weakening(int32_t level, bool fires)
{
    // A draw of 1 from the level's Chance sets the weakening off; 0 stands for the draws that do
    // not.
    const int32_t chance = SkillFor(level).Chance;
    return RandomWithFirstDraw(chance, fires ? 1 : 0);
}

TEST(ComputerMove, HumanFiveEndsTheGameWithoutAReply)
{
    struct Case {
        const char* name;
        int32_t size;
    };
    for (const Case& c : {Case{"room left", 10}, Case{"on the last cell", 5}}) {
        auto state = NewBoard(c.size);
        if (c.size == 5)
            FillWithoutFive(*state);
        // On the filled field these stones replace others already counted, so StoneCount stays 25.
        // On the empty field they are new and the count has to be set by hand.
        for (int y = 1; y <= 5; ++y)
            state->cell(3, y) = CellHuman;
        if (c.size != 5)
            state->StoneCount = 5;
        ASSERT_FALSE(HasFive(*state, CellComputer)) << c.name;
        // The human's last press lies inside the five and must still be there afterwards, as no
        // reply overwrites it.
        state->MoveX = 3;
        state->MoveY = 4;
        const int computerStones = CountCode(*state, CellComputer);
        Random random(1);

        ComputerMove(*state, 3, random);

        EXPECT_EQ(state->GameResult, ResultHumanFive) << c.name;
        EXPECT_EQ(Reply(*state), Cell(3, 4)) << c.name;
        EXPECT_EQ(CountCode(*state, CellComputer), computerStones) << c.name;
    }
}

TEST(ComputerMove, FullFieldIsADrawWithoutAReply)
{
    // The second case has a stone count that disagrees with the board: the move choice
    // must still see that no cell is free instead of searching forever.
    for (const int32_t counted : {25, 10}) {
        auto state = NewBoard(5);
        FillWithoutFive(*state);
        state->StoneCount = counted;
        const auto before = state->Board;
        // Starts away from (0, 0), so that the check below proves the move was cleared.
        state->MoveX = 2;
        state->MoveY = 2;
        Random random(1);

        ComputerMove(*state, 3, random);

        EXPECT_EQ(state->GameResult, ResultFullBoard) << "counted " << counted;
        EXPECT_EQ(Reply(*state), Cell(0, 0));
        EXPECT_EQ(state->Board, before);
    }
}

TEST(ComputerMove, FirstRepliesAtTheStrongestLevel)
{
    // After (5, 5) the eight cells around it tie, each in four windows with the stone and with
    // seven free neighbours, and row order picks (4, 4). After (3, 3) six cells tie at three
    // windows; (4, 3), (3, 4) and (4, 4) have the fewest free neighbours, and (4, 3) lies in the
    // first of their rows.
    struct Case {
        Cell human;
        Cell reply;
    };
    // The corner reply ties twelve cells; the edge counts as occupied, so (2, 1) and
    // (1, 2) have the fewest free neighbours and row order picks (2, 1).
    for (const Case& c : {Case{{5, 5}, {4, 4}}, Case{{3, 3}, {4, 3}}, Case{{1, 1}, {2, 1}}}) {
        auto state = NewBoard(10);
        Put(*state, CellHuman, {c.human});
        Random random(1);

        ComputerMove(*state, 3, random);

        EXPECT_EQ(Reply(*state), c.reply) << "after " << c.human.first << "," << c.human.second;
        EXPECT_EQ(state->cell(c.reply.first, c.reply.second), CellComputer);
        EXPECT_EQ(state->GameResult, ResultInPlay);
        EXPECT_EQ(state->StoneCount, 1) << "the caller counts the reply";
    }
}

TEST(ComputerMove, WeakenedFirstReplies)
{
    // A stone on (5, 5) lists the cells next to it four times, those two steps away three times
    // and those three steps away twice. Level 1 lowers the best count of 4 to 2 and lands on (2,
    // 2); level 2 lowers it to 3 and lands on (3, 3). Each is the first in row order with its
    // count.
    struct Case {
        int32_t level;
        bool fires;
        Cell reply;
    };
    for (const Case& c : {Case{1, true, {2, 2}}, Case{2, true, {3, 3}}, Case{1, false, {4, 4}}, Case{2, false, {4, 4}}}) {
        auto state = NewBoard(10);
        Put(*state, CellHuman, {{5, 5}});
        Random random = Weakening(c.level, c.fires);

        ComputerMove(*state, c.level, random);

        EXPECT_EQ(Reply(*state), c.reply) << "level " << c.level << (c.fires ? " weakened" : " plain");
    }
}

TEST(ComputerMove, CompletesItsOwnFourAtEveryLevelBeforeBlocking)
{
    const std::pair<int32_t, bool> levels[] = {{1, false}, {1, true}, {2, false}, {2, true}, {3, false}};
    for (const auto& [level, fires] : levels) {
        auto state = NewBoard(10);
        Put(*state, CellHuman, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {7, 7}});
        Put(*state, CellComputer, {{2, 8}, {3, 8}, {4, 8}, {5, 8}});
        // Each end of the four is listed once, and a best count of 1 rounds back to 1 at both
        // lower levels, so a weakened draw cannot spoil the win.
        Random random = Weakening(level, fires);

        ComputerMove(*state, level, random);

        // Both ends complete five; (1, 8) has the edge beside it.
        EXPECT_EQ(Reply(*state), Cell(1, 8)) << "level " << level << (fires ? " weakened" : "");
        EXPECT_EQ(state->GameResult, ResultComputerFive);
    }
}

TEST(ComputerMove, BlocksTheHumanFourAtTheEndWithFewerFreeNeighbours)
{
    auto state = NewBoard(10);
    Put(*state, CellHuman, {{2, 2}, {3, 2}, {4, 2}, {5, 2}});
    // This three could grow to a four, but the block has to come first. Of its two cells, (1, 2)
    // has four free neighbours and (6, 2) has seven.
    Put(*state, CellComputer, {{3, 6}, {4, 6}, {5, 6}});
    Random random(1);

    ComputerMove(*state, 3, random);

    EXPECT_EQ(Reply(*state), Cell(1, 2));
    EXPECT_EQ(state->GameResult, ResultInPlay);
}

TEST(ComputerMove, DoubleFourAtEachLevel)
{
    // (6, 5) closes two human fours, (1, 5) one.
    struct Case {
        int32_t level;
        bool fires;
        Cell reply;
    };
    // (6, 5) is listed twice and (1, 5) once. Level 1 lowers the best count of 2 to 1 and takes
    // (1, 5); at level 2 the lowered 1.5 rounds back to 2, so (6, 5) stays the choice.
    for (const Case& c : {Case{3, false, {6, 5}}, Case{1, false, {6, 5}}, Case{1, true, {1, 5}},
                         Case{2, false, {6, 5}}, Case{2, true, {6, 5}}}) {
        auto state = NewBoard(10);
        Put(*state, CellHuman, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 1}, {6, 2}, {6, 3}, {6, 4}});
        Put(*state, CellComputer, {{8, 8}, {9, 9}, {10, 8}, {8, 10}, {10, 10}, {1, 10}, {2, 8}});
        Random random = Weakening(c.level, c.fires);

        ComputerMove(*state, c.level, random);

        EXPECT_EQ(Reply(*state), c.reply) << "level " << c.level << (c.fires ? " weakened" : " plain");
    }
}

TEST(ComputerMove, OneDrawPerChoiceAtTheLowerLevelsAndNoneAtTheStrongest)
{
    struct Case {
        int32_t level;
        int32_t chance;
    };
    for (const Case& c : {Case{1, 4}, Case{2, 10}, Case{3, 0}}) {
        auto state = NewBoard(10);
        Put(*state, CellHuman, {{5, 5}, {6, 6}});
        Put(*state, CellComputer, {{4, 4}});
        Random random(99);
        // The copy makes by hand the one draw that ComputerMove is expected to make on the
        // original.
        Random expected = random;
        expected(c.chance);

        ComputerMove(*state, c.level, random);

        // If the two had drawn a different number of times, their next values would differ; the
        // wide range makes a match by luck unlikely.
        EXPECT_EQ(random(1 << 30), expected(1 << 30)) << "level " << c.level;
    }
}

TEST(ComputerMove, StrongestLevelRepeatsItsReply)
{
    auto first = NewBoard(12);
    Put(*first, CellHuman, {{5, 5}, {6, 7}, {8, 6}});
    Put(*first, CellComputer, {{6, 6}, {7, 5}});
    // Copied before either side moves, so both calls see the same position and differ only in
    // their seeds.
    auto second = std::make_unique<GameState>(*first);
    Random one(1);
    Random other(2);

    ComputerMove(*first, 3, one);
    ComputerMove(*second, 3, other);

    EXPECT_EQ(Reply(*first), Reply(*second));
}

TEST(ComputerMove, RandomFallbackLeavesTheStoneToTheCaller)
{
    // Every window with a stone holds both sides, so no question has an answer.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        auto state = NewBoard(10);
        FillWithoutFive(*state);
        // With two free cells left either reply is right, and the game stays in play because one
        // cell remains after it.
        Clear(*state, {{3, 3}, {7, 8}});
        Random random(seed);

        ComputerMove(*state, 3, random);

        const Cell reply = Reply(*state);
        EXPECT_TRUE(reply == Cell(3, 3) || reply == Cell(7, 8)) << "seed " << seed;
        EXPECT_EQ(state->cell(3, 3), CellEmpty);
        EXPECT_EQ(state->cell(7, 8), CellEmpty);
        EXPECT_EQ(state->GameResult, ResultInPlay);
    }
}

TEST(ComputerMove, ReplyOnTheLastFreeCellEndsTheGameAsADraw)
{
    // Blocking a human four that points at the last free cell.
    auto blocking = NewBoard(5);
    FillWithoutFive(*blocking);
    // These four replace counted stones, so only the Clear below changes StoneCount, from 25 to
    // 24. The reply on (1, 5) is then the last stone.
    for (int y = 1; y <= 4; ++y)
        blocking->cell(1, y) = CellHuman;
    Clear(*blocking, {{1, 5}});
    // A human five already on the board would end the game before any block is tried.
    ASSERT_FALSE(HasFive(*blocking, CellHuman));
    Random random(1);
    ComputerMove(*blocking, 3, random);
    EXPECT_EQ(Reply(*blocking), Cell(1, 5));
    EXPECT_EQ(blocking->cell(1, 5), CellComputer);
    EXPECT_EQ(blocking->GameResult, ResultFullBoard);

    // The random fallback names the cell and leaves the stone to the turn.
    auto fallback = NewBoard(5);
    FillWithoutFive(*fallback);
    Clear(*fallback, {{3, 3}});
    ComputerMove(*fallback, 3, random);
    EXPECT_EQ(Reply(*fallback), Cell(3, 3));
    EXPECT_EQ(fallback->cell(3, 3), CellEmpty);
    // The draw is declared while the cell is still empty, so the result already takes in the stone
    // that the turn has yet to place.
    EXPECT_EQ(fallback->GameResult, ResultFullBoard);
}

TEST(ChooseCell, WeakeningFallsBackToTheBestCountWhenNoCellHasTheLowerOne)
{
    struct Case {
        int32_t weakTimes; // how often the second cell is listed
        Cell chosen;
    };
    // The best cell stands three times, so level 1 aims at Round(1.53) = 2.
    for (const Case& c : {Case{1, {3, 3}}, Case{2, {7, 7}}}) {
        auto state = NewBoard(10);
        MoveChoiceScratch& scratch = ThreadScratch();
        // Entries start at 1, as ScanWindows fills them, so n is both the count and the last
        // index.
        int32_t n = 0;
        for (int i = 0; i < 3; ++i)
            scratch.Candidates[++n] = {3, 3};
        for (int i = 0; i < c.weakTimes; ++i)
            scratch.Candidates[++n] = {7, 7};
        Random random = Weakening(1, true);

        // Listed once, (7, 7) misses the aimed count of 2 and no other cell has it, so the choice
        // goes back to (3, 3) with its 3. Listed twice, (7, 7) meets it.
        const TCell cell = ChooseCell(*state, n, 1, random, scratch);

        EXPECT_EQ(Cell(cell.X, cell.Y), c.chosen) << "second cell listed " << c.weakTimes << " times";
    }
}

TEST(ChooseCell, EveryCellOfTheLargestFieldCanTie)
{
    auto state = NewBoard(MaxBoardSize);
    MoveChoiceScratch& scratch = ThreadScratch();
    int32_t n = 0;
    // Filled from the last cell to the first, so (1, 1) cannot win merely by standing first in the
    // list. One entry per cell gives all of them the same count.
    for (int y = MaxBoardSize; y >= 1; --y)
        for (int x = MaxBoardSize; x >= 1; --x)
            scratch.Candidates[++n] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    Random random(1);

    const TCell cell = ChooseCell(*state, n, 3, random, scratch);

    EXPECT_EQ(scratch.TieCount, MaxBoardSize * MaxBoardSize);
    // Corners have three free neighbours, the fewest; (1, 1) comes first in row order.
    EXPECT_EQ(Cell(cell.X, cell.Y), Cell(1, 1));
    // The ties are kept in row order from entry 1, so the last cell of the largest field must fit
    // into entry TieCapacity.
    EXPECT_EQ(Cell(scratch.TieList[TieCapacity].X, scratch.TieList[TieCapacity].Y),
              Cell(MaxBoardSize, MaxBoardSize));
}

TEST(SkillTable, LowerCountsTheWeakeningAimsAt)
{
    // Halves go to the even neighbour: 1.5 -> 2, 4.5 -> 4, 7.5 -> 8.
    const std::vector<std::pair<int32_t, int32_t>> level2{{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4},
                                                          {6, 4}, {7, 5}, {8, 6}, {9, 7}, {10, 8}};
    for (const auto& [best, aimed] : level2)
        EXPECT_EQ(RoundHalfEven(best * SkillFor(2).Factor), aimed) << "level 2, best " << best;
    // The factor lies just above one half: 3 gives 1.53 and rounds to 2, 4 gives 2.04 and also
    // rounds to 2, matching (best + 1) / 2 in whole numbers.
    for (int32_t best = 1; best <= 20; ++best)
        EXPECT_EQ(RoundHalfEven(best * SkillFor(1).Factor), (best + 1) / 2) << "level 1, best " << best;
    for (int32_t best = 1; best <= 20; ++best)
        EXPECT_EQ(RoundHalfEven(best * SkillFor(3).Factor), best) << "level 3, best " << best;
    // Exact halves, where rounding to the even neighbour differs from rounding up: 0.5 goes to 0
    // and 2.5 to 2.
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
}

TEST(SkillTable, LevelsOutsideTheMenuPlayLikeTheDefaultLevel)
{
    // Values on both sides of the levels 1 to 3.
    for (const int32_t level : {-1, 0, 4, 100}) {
        EXPECT_EQ(SkillFor(level).Chance, SkillTable[2].Chance) << level;
        EXPECT_EQ(SkillFor(level).Factor, SkillTable[2].Factor) << level;
    }
}

} // namespace
} // namespace quintora::test
