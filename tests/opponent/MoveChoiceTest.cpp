// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/MoveChoice.h"
#include "BoardFixtures.h"
#include "opponent/CellChoice.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

using CellPair = std::pair<int, int>;

// The two fields serve both ways: a test stores the human's last move in them before the call, and
// afterwards they hold the computer's reply.
CellPair reply(const GameState& state)
{
    return {state.moveX, state.moveY};
}

int countCode(const GameState& state, uint8_t code)
{
    int count = 0;
    for (int x = 1; x <= state.boardSize; ++x)
        for (int y = 1; y <= state.boardSize; ++y)
            count += state.cell(x, y) == code ? 1 : 0;
    return count;
}

bool hasFive(const GameState& state, uint8_t side)
{
    // The scan needs a list to fill, but only its return value matters here: above zero means that
    // some window holds five of the side's stones.
    CandidateList list;
    return scanWindows(state, side, 5, list) > 0;
}

// A generator whose first draw makes the level's weakening fire, or not.
Random weakening(int32_t level, bool fires)
{
    // A draw of 1 out of the level's chance fires the weakening and 0 does not. Fixing the first
    // draw lets a test take either branch without hunting for a seed.
    const int32_t chance = weakeningFor(level).chance;
    return randomWithFirstDraw(chance, fires ? 1 : 0);
}

TEST(ComputerMove, HumanFiveEndsTheGameWithoutAReply)
{
    struct Case {
        const char* name;
        int32_t size;
    };
    for (const Case& c : {Case{"room left", 10}, Case{"on the last cell", 5}}) {
        auto state = newBoard(c.size);
        if (c.size == 5)
            fillWithoutFive(*state);
        for (int y = 1; y <= 5; ++y)
            state->cell(3, y) = CellHuman;
        // The five stones go straight into the cells, which leaves the count alone, so the empty
        // board has to be counted by hand. On the full board they only replace stones that are
        // already there.
        if (c.size != 5)
            state->stoneCount = 5;
        // The filling contains computer stones, and a finished five among them would make the
        // expected result ambiguous.
        ASSERT_FALSE(hasFive(*state, CellComputer)) << c.name;
        // The human's last move is one stone of the five. Finding (3, 4) still in these fields
        // afterwards shows that no reply was written over it.
        state->moveX = 3;
        state->moveY = 4;
        const int computerStones = countCode(*state, CellComputer);
        Random random(1);

        playComputerMove(*state, 3, random);

        // On the full board both endings apply, and the human five must take precedence over
        // FullBoard.
        EXPECT_EQ(state->gameResult, GameResult::HumanFive) << c.name;
        EXPECT_EQ(reply(*state), CellPair(3, 4)) << c.name;
        EXPECT_EQ(countCode(*state, CellComputer), computerStones) << c.name;
    }
}

TEST(ComputerMove, FullFieldIsADrawWithoutAReply)
{
    // The second case has a stone count that disagrees with the board: the move choice
    // must still see that no cell is free instead of searching forever.
    for (const int32_t counted : {25, 10}) {
        auto state = newBoard(5);
        fillWithoutFive(*state);
        state->stoneCount = counted;
        const auto before = state->board;
        state->moveX = 2;
        state->moveY = 2;
        Random random(1);

        playComputerMove(*state, 3, random);

        EXPECT_EQ(state->gameResult, GameResult::FullBoard) << "counted " << counted;
        // (2, 2) went in, so the call itself must have written (0, 0). Cells count from 1, which
        // makes this a value no real reply can have.
        EXPECT_EQ(reply(*state), CellPair(0, 0));
        EXPECT_EQ(state->board, before);
    }
}

TEST(ComputerMove, FirstRepliesAtTheStrongestLevel)
{
    struct Case {
        CellPair human;
        CellPair reply;
    };
    // The corner reply ties twelve cells; the edge counts as occupied, so (2, 1) and
    // (1, 2) have the fewest free neighbours and row order picks (2, 1).
    for (const Case& c : {Case{{5, 5}, {4, 4}}, Case{{3, 3}, {4, 3}}, Case{{1, 1}, {2, 1}}}) {
        // After (5, 5) the eight adjacent cells are equally good and each has seven free
        // neighbours, so row order picks (4, 4). After (3, 3) the nearby edge makes the cells
        // towards the middle better, and (4, 3) is the first of those touching the stone.
        auto state = newBoard(10);
        put(*state, CellHuman, {c.human});
        Random random(1);

        playComputerMove(*state, 3, random);

        EXPECT_EQ(reply(*state), c.reply) << "after " << c.human.first << "," << c.human.second;
        // Here the stone is already on the board when the call returns, although the count is not
        // raised. The random fallback tested below differs: it only names the cell.
        EXPECT_EQ(state->cell(c.reply.first, c.reply.second), CellComputer);
        EXPECT_EQ(state->gameResult, GameResult::InPlay);
        EXPECT_EQ(state->stoneCount, 1) << "the caller counts the reply";
    }
}

TEST(ComputerMove, WeakenedFirstReplies)
{
    struct Case {
        int32_t level;
        bool fires;
        CellPair reply;
    };
    // A cell counts once for each window of five it shares with the stone. On the diagonal through
    // (5, 5) that gives 4 for (4, 4), 3 for (3, 3) and 2 for (2, 2). From a best of 4, level 1
    // aims at 2 and level 2 at 3, which explains the two weakened replies.
    for (const Case& c :
         {Case{1, true, {2, 2}}, Case{2, true, {3, 3}}, Case{1, false, {4, 4}}, Case{2, false, {4, 4}}}) {
        auto state = newBoard(10);
        put(*state, CellHuman, {{5, 5}});
        Random random = weakening(c.level, c.fires);

        playComputerMove(*state, c.level, random);

        EXPECT_EQ(reply(*state), c.reply) << "level " << c.level << (c.fires ? " weakened" : " plain");
    }
}

TEST(ComputerMove, CompletesItsOwnFourAtEveryLevelBeforeBlocking)
{
    // Level 3 has no weakened case because its chance is 0.
    const std::pair<int32_t, bool> levels[] = {{1, false}, {1, true}, {2, false}, {2, true}, {3, false}};
    for (const auto& [level, fires] : levels) {
        auto state = newBoard(10);
        // This four is open at (1, 2) and (6, 2), so a choice that blocked first would answer on
        // row 2. The weakening cannot spoil the win either: each end of the computer's four
        // completes one window, and a best count of 1 rounds back to 1 at both lower levels.
        put(*state, CellHuman, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {7, 7}});
        put(*state, CellComputer, {{2, 8}, {3, 8}, {4, 8}, {5, 8}});
        Random random = weakening(level, fires);

        playComputerMove(*state, level, random);

        // Both ends complete five; (1, 8) has the edge beside it.
        EXPECT_EQ(reply(*state), CellPair(1, 8)) << "level " << level << (fires ? " weakened" : "");
        EXPECT_EQ(state->gameResult, GameResult::ComputerFive);
    }
}

TEST(ComputerMove, BlocksTheHumanFourAtTheEndWithFewerFreeNeighbours)
{
    auto state = newBoard(10);
    put(*state, CellHuman, {{2, 2}, {3, 2}, {4, 2}, {5, 2}});
    put(*state, CellComputer, {{3, 6}, {4, 6}, {5, 6}});
    Random random(1);

    playComputerMove(*state, 3, random);

    // (1, 2) has four free neighbours, since the edge takes three and a stone one; (6, 2) has
    // seven. The computer's open three on row 6 must not draw the reply away from the block.
    EXPECT_EQ(reply(*state), CellPair(1, 2));
    EXPECT_EQ(state->gameResult, GameResult::InPlay);
}

TEST(ComputerMove, DoubleFourAtEachLevel)
{
    // (6, 5) closes two human fours, (1, 5) one.
    struct Case {
        int32_t level;
        bool fires;
        CellPair reply;
    };
    // The best count is 2, for (6, 5). Level 1 weakened aims at 1 and so falls to (1, 5), while
    // level 2 weakened gets 1.5, which rounds to 2 and keeps the better cell.
    for (const Case& c : {Case{3, false, {6, 5}}, Case{1, false, {6, 5}}, Case{1, true, {1, 5}}, Case{2, false, {6, 5}},
                          Case{2, true, {6, 5}}}) {
        auto state = newBoard(10);
        put(*state, CellHuman, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 1}, {6, 2}, {6, 3}, {6, 4}});
        put(*state, CellComputer, {{8, 8}, {9, 9}, {10, 8}, {8, 10}, {10, 10}, {1, 10}, {2, 8}});
        Random random = weakening(c.level, c.fires);

        playComputerMove(*state, c.level, random);

        EXPECT_EQ(reply(*state), c.reply) << "level " << c.level << (c.fires ? " weakened" : " plain");
    }
}

TEST(ComputerMove, OneDrawPerChoiceAtTheLowerLevelsAndNoneAtTheStrongest)
{
    struct Case {
        int32_t level;
        int32_t chance;
    };
    for (const Case& c : {Case{1, 4}, Case{2, 10}, Case{3, 0}}) {
        auto state = newBoard(10);
        put(*state, CellHuman, {{5, 5}, {6, 6}});
        put(*state, CellComputer, {{4, 4}});
        Random random(99);
        // The copy starts in the same state and makes the one draw the turn should make. The
        // ranges are written out in the table above, so a changed chance in the level's settings
        // shows up here too.
        Random expected = random;
        expected(c.chance);

        playComputerMove(*state, c.level, random);

        // Equal next draws mean that both generators stand at the same point. The wide range makes
        // an accidental match unlikely.
        EXPECT_EQ(random(1 << 30), expected(1 << 30)) << "level " << c.level;
    }
}

TEST(ComputerMove, StrongestLevelRepeatsItsReply)
{
    auto first = newBoard(12);
    put(*first, CellHuman, {{5, 5}, {6, 7}, {8, 6}});
    put(*first, CellComputer, {{6, 6}, {7, 5}});
    // The copy must be taken before either turn is played. The differing seeds would then expose a
    // reply that depends on the generator.
    auto second = std::make_unique<GameState>(*first);
    Random one(1);
    Random other(2);

    playComputerMove(*first, 3, one);
    playComputerMove(*second, 3, other);

    EXPECT_EQ(reply(*first), reply(*second));
}

TEST(ComputerMove, RandomFallbackLeavesTheStoneToTheCaller)
{
    // Every window with a stone holds both sides, so no question has an answer.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        auto state = newBoard(10);
        fillWithoutFive(*state);
        // Two free cells leave the fallback a real choice, and the game is still open after one of
        // them is taken.
        clear(*state, {{3, 3}, {7, 8}});
        Random random(seed);

        playComputerMove(*state, 3, random);

        // The reply is only named in the move fields. Both cells must still be empty, or a caller
        // that places the stone itself would find it already there.
        const CellPair replied = reply(*state);
        EXPECT_TRUE(replied == CellPair(3, 3) || replied == CellPair(7, 8)) << "seed " << seed;
        EXPECT_EQ(state->cell(3, 3), CellEmpty);
        EXPECT_EQ(state->cell(7, 8), CellEmpty);
        EXPECT_EQ(state->gameResult, GameResult::InPlay);
    }
}

TEST(ComputerMove, ReplyOnTheLastFreeCellEndsTheGameAsADraw)
{
    // Blocking a human four that points at the last free cell.
    auto blocking = newBoard(5);
    fillWithoutFive(*blocking);
    for (int y = 1; y <= 4; ++y)
        blocking->cell(1, y) = CellHuman;
    clear(*blocking, {{1, 5}});
    // Overwriting column 1 might have completed a human row or diagonal in the filling, which
    // would end the game before the block under test.
    ASSERT_FALSE(hasFive(*blocking, CellHuman));
    Random random(1);
    playComputerMove(*blocking, 3, random);
    EXPECT_EQ(reply(*blocking), CellPair(1, 5));
    EXPECT_EQ(blocking->cell(1, 5), CellComputer);
    EXPECT_EQ(blocking->gameResult, GameResult::FullBoard);

    // The random fallback names the cell and leaves the stone to the turn.
    auto fallback = newBoard(5);
    fillWithoutFive(*fallback);
    clear(*fallback, {{3, 3}});
    // The generator has been used by the first half already, which does no harm: with one free
    // cell the draw cannot change the answer.
    playComputerMove(*fallback, 3, random);
    EXPECT_EQ(reply(*fallback), CellPair(3, 3));
    EXPECT_EQ(fallback->cell(3, 3), CellEmpty);
    // The draw is declared although the cell is still empty, because the result already allows for
    // the reply just named.
    EXPECT_EQ(fallback->gameResult, GameResult::FullBoard);
}

TEST(ChooseCell, WeakeningFallsBackToTheBestCountWhenNoCellHasTheLowerOne)
{
    struct Case {
        int32_t weakTimes; // how often the second cell is listed
        CellPair chosen;
    };
    // The best cell stands three times, so level 1 aims at Round(1.53) = 2.
    for (const Case& c : {Case{1, {3, 3}}, Case{2, {7, 7}}}) {
        auto state = newBoard(10);
        // The scratch belongs to the thread and is reused between tests, so the entries that count
        // are those up to n. Both lists start at index 1, hence the increment before each write.
        MoveChoiceScratch& scratch = threadScratch();
        int32_t n = 0;
        for (int i = 0; i < 3; ++i)
            scratch.candidates[++n] = {3, 3};
        for (int i = 0; i < c.weakTimes; ++i)
            scratch.candidates[++n] = {7, 7};
        Random random = weakening(1, true);

        // The aim is a count of exactly 2. Listed once, (7, 7) has count 1 and nothing matches, so
        // the best cell stays; listed twice, it matches and is taken.
        const Cell cell = chooseCell(*state, n, 1, random, scratch);

        EXPECT_EQ(CellPair(cell.x, cell.y), c.chosen) << "second cell listed " << c.weakTimes << " times";
    }
}

TEST(ChooseCell, EveryCellOfTheLargestFieldCanTie)
{
    auto state = newBoard(MaxBoardSize);
    MoveChoiceScratch& scratch = threadScratch();
    int32_t n = 0;
    // The cells go in backwards, from the last to the first, so that row order in the result
    // cannot simply come from the order of the candidates.
    for (int y = MaxBoardSize; y >= 1; --y)
        for (int x = MaxBoardSize; x >= 1; --x)
            scratch.candidates[++n] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    Random random(1);

    const Cell cell = chooseCell(*state, n, 3, random, scratch);

    EXPECT_EQ(scratch.tieCount, MaxBoardSize * MaxBoardSize);
    // Corners have three free neighbours, the fewest; (1, 1) comes first in row order.
    EXPECT_EQ(CellPair(cell.x, cell.y), CellPair(1, 1));
    // The cell listed first must end up in the last slot: the ties are kept in row order and the
    // array has room for the whole field.
    EXPECT_EQ(CellPair(scratch.ties[TieCapacity].x, scratch.ties[TieCapacity].y), CellPair(MaxBoardSize, MaxBoardSize));
}

TEST(SkillWeakenings, LowerCountsTheWeakeningAimsAt)
{
    // Halves go to the even neighbour: 1.5 -> 2, 4.5 -> 4, 7.5 -> 8.
    const std::vector<std::pair<int32_t, int32_t>> level2{{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4},
                                                          {6, 4}, {7, 5}, {8, 6}, {9, 7}, {10, 8}};
    for (const auto& [best, aimed] : level2)
        EXPECT_EQ(roundHalfEven(best * weakeningFor(2).factor), aimed) << "level 2, best " << best;
    // The factor has to lie a little above one half. With exactly 0.5 a best of 5 would give 2.5
    // and round to 2, but 3 is expected.
    for (int32_t best = 1; best <= 20; ++best)
        EXPECT_EQ(roundHalfEven(best * weakeningFor(1).factor), (best + 1) / 2) << "level 1, best " << best;
    for (int32_t best = 1; best <= 20; ++best)
        EXPECT_EQ(roundHalfEven(best * weakeningFor(3).factor), best) << "level 3, best " << best;
    // Rounding halves away from zero, as std::round does, would give 1 and 3 here.
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(2.5), 2);
}

TEST(SkillWeakenings, LevelsOutsideTheMenuPlayLikeTheDefaultLevel)
{
    // The values lie on both sides of the range, and each must fall back to a valid entry instead
    // of indexing outside the table.
    for (const int32_t level : {-1, 0, 4, 100}) {
        EXPECT_EQ(weakeningFor(level).chance, SkillWeakenings[2].chance) << level;
        EXPECT_EQ(weakeningFor(level).factor, SkillWeakenings[2].factor) << level;
    }
}

} // namespace
} // namespace quintora::test
