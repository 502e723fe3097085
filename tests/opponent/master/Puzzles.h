// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Positions with a known answer, shared by the tests and the benchmark: forced wins by
// fours, forced wins by threes and fours, and defences against a fork, a win by fours or a
// coming sequence of threes and fours.
#include "Pictures.h"
#include <string>
#include <vector>

namespace quintora::test {

enum class PuzzleKind {
    WinByFours,  // the move starts a win by fours
    WinByThrees, // the move starts a win by threes and fours, none by fours alone
    StopFork,    // the move keeps the opponent from a double threat
    StopFours,   // the move takes away the opponent's win by fours
    StopThreats, // the move takes away the opponent's win by threes and fours
};

struct Puzzle {
    std::string name;
    PuzzleKind kind;
    BoardSetup position;
    std::vector<Cell> answers; // every good move; empty: checked by the plain rule checker
};

// X's open three that also prepares a four-three on another line: every block of the three
// leaves the four-three, and the four-three's stone also makes the other line. O's stones
// around take away the threes that would lead elsewhere.
inline BoardSetup threeThenFourThree(int sideToMove)
{
    return fromPicture(
        {
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . O . . . . . . . . . . .",
            ". . . . X . O . . . . . . . .",
            ". . . . O X . . . . . . . . .",
            ". . . . X X . . . . . . . . .",
            ". . . . . O . . X X . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
            ". O . . . . . . . . . . O . .",
            ". . . . . . . . . . . . . . .",
            ". . . . . . . . . . . . . . .",
        },
        sideToMove);
}

inline std::vector<Puzzle> puzzles()
{
    std::vector<Puzzle> puzzles;
    // Two closed threes and a split pair: a four on either line, then a double four.
    puzzles.push_back({"double four after a four",
                       PuzzleKind::WinByFours,
                       fromPicture(
                           {
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . O . . O . . . . .",
                               ". . . . . . X . X . . . . . .",
                               ". . . . . . X X . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . O X X X . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . O . . .",
                               ". O . . . . . . . . . O . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                           },
                           FirstSideCode),
                       {{7, 7}, {7, 8}}});
    // One stone makes two split threes at once; the stone between the pairs keeps them
    // from a three on the diagonal.
    puzzles.push_back({"three-three fork",
                       PuzzleKind::WinByThrees,
                       fromPicture(
                           {
                               ". . . . . . . . . . . . . . .",
                               ". O . . . . . . . . . . . . .",
                               ". . . . . . . . . . . O . . .",
                               ". . . . . . X . . . . . . . .",
                               ". . . . . . X . . . . . . . .",
                               ". . . . . O . . . . . . . . .",
                               ". . . X X . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . O . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                           },
                           FirstSideCode),
                       {{7, 7}}});
    puzzles.push_back(
        {"three, then four-three", PuzzleKind::WinByThrees, threeThenFourThree(FirstSideCode), {{7, 8}, {8, 9}}});
    // The opponent's stone on the crossing would make two open threes: take the crossing or
    // close one of the two lines on its side next to the crossing.
    puzzles.push_back({"stop a three-three fork",
                       PuzzleKind::StopFork,
                       fromPicture(
                           {
                               ". . . . . . . . . . . . . . .",
                               ". X . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . X . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . O . . . . . . .",
                               ". . . . . . . O . . . . . . .",
                               ". . . . . O O . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . X . . . . . . . . . X . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                           },
                           FirstSideCode),
                       {{8, 8}, {5, 8}, {9, 8}, {8, 5}, {8, 9}}});
    // The first puzzle with the colours swapped and the other side to move.
    puzzles.push_back({"stop a win by fours",
                       PuzzleKind::StopFours,
                       fromPicture(
                           {
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . X . . X . . . . .",
                               ". . . . . . O . O . . . . . .",
                               ". . . . . . O O . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . X O O O . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . X . . .",
                               ". X . . . . . . . . . X . . .",
                               ". . . . . . . . . . . . . . .",
                               ". . . . . . . . . . . . . . .",
                           },
                           FirstSideCode),
                       {}});
    // The same with the other side to move: O has no threat of its own and must spoil X's
    // sequence before it starts; every other cell leaves X a win by threes and fours.
    puzzles.push_back({"stop a three, then four-three",
                       PuzzleKind::StopThreats,
                       threeThenFourThree(SecondSideCode),
                       {{7, 8}, {8, 8}, {7, 9}, {8, 9}}});
    return puzzles;
}

} // namespace quintora::test
