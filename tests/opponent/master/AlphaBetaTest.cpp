// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The alpha-beta search on its own, without the engine's threat searches in front of it:
// what a shallow search must still see, held against the plain rule checker.
#include "opponent/master/AlphaBeta.h"
#include "Pictures.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

// X wins by fours in four or five moves, not in three; no four-three on the way gives the
// win away early.
BoardSetup longChainOfFours(int sideToMove)
{
    return fromPicture(
        {
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . X . . . . . . . . . . .",
            ". . . . . . . . O . . . . . .",
            ". . . . . . X . O . . . . . .",
            ". . . O X . X . X . O . . . .",
            ". . . X O . . . O . O . . . .",
            ". . . X . X O . O O X . . . .",
            ". . . . . . . . . . O . . . .",
            ". . . X . . . X X . O . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
        },
        sideToMove);
}

struct Searched {
    Cell move;
    int score;
};

Searched searchTo(const BoardSetup& position, int depth)
{
    Board board;
    board.reset(position.size(), Rule::FiveOrMore);
    board.load(position);
    AlphaBeta search(1 << 20);
    const std::atomic<bool> cancel{false};
    Deadline deadline(Deadline::Clock::now() + std::chrono::minutes(1), cancel);
    std::array<int, AlphaBeta::MaxRootMoves> cells{};
    const int count = search.candidates(board, 0, AlphaBeta::MaxRootMoves, -1, cells.data());
    search.run(board, deadline, 1.0, depth, 0, cells.data(), count);
    return {Board::gameCell(search.rootMoves()[0].cell), search.rootMoves()[0].score};
}

// Two plies reach no further than two fours and the double threat after them, unless the
// fours cost no depth.
TEST(MasterAlphaBeta, FollowsAChainOfFoursPastItsDepth)
{
    BoardSetup attack = longChainOfFours(FirstSideCode);
    ASSERT_FALSE(winsByFours(attack, FirstSideCode, 3));
    ASSERT_TRUE(winsByFours(attack, FirstSideCode, 5));

    const Searched won = searchTo(attack, 2);
    EXPECT_GT(won.score, WinThreshold);

    // The defender, searching as shallowly, sees the chain after each of its moves and
    // takes a cell that spoils it.
    BoardSetup defence = longChainOfFours(SecondSideCode);
    const Searched defended = searchTo(defence, 2);
    defence.set(defended.move.x, defended.move.y, SecondSideCode);
    EXPECT_FALSE(winsByFours(defence, FirstSideCode, 8)) << "played " << defended.move.x << "," << defended.move.y;
}

} // namespace
} // namespace quintora::test
