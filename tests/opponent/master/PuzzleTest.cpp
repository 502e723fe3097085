// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle set: each answer is checked against the listed good moves and, where a line
// of fours decides, against the plain rule checker.
#include "Puzzles.h"
#include "opponent/master/MasterEngine.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

constexpr int PuzzleDepth = 6;

// Whether the side's stone on `move` starts a win by fours.
bool startsWinByFours(BoardSetup position, Cell move, int side)
{
    const int defender = 3 - side;
    position.set(move.x, move.y, side);
    Cell block;
    const int fours = winningCells(position, side, Rule::FiveOrMore, &block);
    if (makesWinningLine(position, move.x, move.y, Rule::FiveOrMore) || fours >= 2)
        return true;
    if (fours == 0)
        return false;
    position.set(block.x, block.y, defender);
    return winsByFours(position, side, 6);
}

TEST(MasterPuzzles, EveryPuzzleIsSolved)
{
    const std::atomic<bool> cancel{false};
    for (const Puzzle& puzzle : puzzles())
        for (const uint32_t seed : {1u, 2u, 3u}) {
            // The seed only picks among moves of about equal worth, which a forced win is not.
            const bool forced = puzzle.kind == PuzzleKind::WinByFours || puzzle.kind == PuzzleKind::WinByThrees;
            if (forced && seed > 1)
                continue;
            SCOPED_TRACE(puzzle.name + ", seed " + std::to_string(seed));
            BoardSetup position = puzzle.position;
            const int side = position.sideToMove();
            const int other = 3 - side;
            MasterEngine engine(1 << 20, Random(seed));

            // Node limits bound the threat searches and a depth limit the rest, so that a slow
            // build (sanitizers) gets the same answers as a fast one.
            const SearchResult result = engine.chooseMove(position, std::chrono::minutes(1), cancel, PuzzleDepth);

            ASSERT_TRUE(result.move.has_value());
            const Cell move = *result.move;
            if (!puzzle.answers.empty()) {
                EXPECT_NE(std::find(puzzle.answers.begin(), puzzle.answers.end(), move), puzzle.answers.end())
                    << "played " << move.x << "," << move.y;
            }
            switch (puzzle.kind) {
            case PuzzleKind::WinByFours:
                EXPECT_TRUE(result.forcedWin);
                EXPECT_FALSE(winsByFours(position, side, 1)) << "the puzzle is won in one move";
                EXPECT_TRUE(startsWinByFours(position, move, side));
                break;
            case PuzzleKind::WinByThrees:
                EXPECT_TRUE(result.forcedWin);
                EXPECT_FALSE(winsByFours(position, side, 8)) << "the puzzle is won by fours alone";
                break;
            case PuzzleKind::StopFork:
            case PuzzleKind::StopThreats: EXPECT_FALSE(result.forcedWin); break;
            case PuzzleKind::StopFours: {
                BoardSetup passed = position;
                ASSERT_TRUE(winsByFours(passed, other, 6)) << "the opponent has no win by fours to stop";
                position.set(move.x, move.y, side);
                EXPECT_FALSE(winsByFours(position, other, 8)) << "played " << move.x << "," << move.y;
                break;
            }
            }
        }
}

} // namespace
} // namespace quintora::test
