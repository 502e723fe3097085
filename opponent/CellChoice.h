// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The inside of the move choice, open to tests and the benchmark.
#include "core/LineScan.h"
#include "core/Position.h"
#include "core/Random.h"
#include <array>
#include <cstdint>

namespace quintora {

// How often, and how far down, a skill level aims below the best count of windows.
struct SkillWeakening {
    double factor;
    int32_t chance; // the weakening fires when random(chance) == 1
};

// Indexed by skill level 1..3; row 0 is unused.
inline constexpr std::array<SkillWeakening, 4> SkillWeakenings{{{1.0, 0}, {0.51, 4}, {0.75, 10}, {1.0, 0}}};

// The row of a level; a level that was never validated plays like the default, 2.
const SkillWeakening& weakeningFor(int32_t skillLevel);

// Rounds to the nearest integer, a half going to the even neighbour.
int32_t roundHalfEven(double value);

// Every cell of the largest board can tie.
inline constexpr int32_t TieCapacity = MaxBoardSize * MaxBoardSize;

// Working memory of one move choice, kept out of the heap and rebuilt by every call.
struct MoveChoiceScratch {
    CandidateList candidates;
    std::array<std::array<int32_t, MaxBoardSize + 1>, MaxBoardSize + 1> windowCount; // [x][y], 1-based
    std::array<Cell, TieCapacity + 1> ties;                                          // entries 1..tieCount
    int32_t tieCount;
};

// The scratch of the calling thread.
MoveChoiceScratch& threadScratch();

// Picks among the first n candidates the cell in the most windows, or, when the level's
// weakening fires, a cell in a lower count. Draws one random number on every call.
Cell chooseCell(const Position& state, int32_t n, int32_t skillLevel, Random& random, MoveChoiceScratch& scratch);

// 1-based index of the first entry of ties with the fewest empty neighbours.
int32_t pickTie(const Position& state, const MoveChoiceScratch& scratch);

} // namespace quintora
