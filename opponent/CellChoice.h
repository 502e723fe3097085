#pragma once
// The inside of the move choice, open to tests and the benchmark.
#include "core/GameState.h"
#include "core/LineScan.h"
#include "core/Random.h"
#include <array>
#include <cstdint>

namespace quintora {

// How often, and how far down, a skill level aims below the best count of windows.
struct TSkill {
    double Factor;
    int32_t Chance; // the weakening fires when Random(Chance) == 1
};

// Indexed by SkillLevel 1..3; row 0 is unused.
inline constexpr std::array<TSkill, 4> SkillTable{{{1.0, 0}, {0.51, 4}, {0.75, 10}, {1.0, 0}}};

// The row of a level; a level that was never validated plays like the default, 2.
const TSkill& SkillFor(int32_t skillLevel);

// Rounds to the nearest integer, a half going to the even neighbour.
int32_t RoundHalfEven(double value);

struct TCell {
    uint16_t X = 0;
    uint16_t Y = 0;
};

// Every cell of the largest board can tie.
inline constexpr int32_t TieCapacity = MaxBoardSize * MaxBoardSize;

// Working memory of one move choice, kept out of the heap and rebuilt by every call.
struct MoveChoiceScratch {
    CandidateList Candidates;
    std::array<std::array<int32_t, MaxBoardSize + 1>, MaxBoardSize + 1> WindowCount; // [x][y], 1-based
    std::array<TCell, TieCapacity + 1> TieList;                                      // entries 1..TieCount
    int32_t TieCount;
};

// The scratch of the calling thread.
MoveChoiceScratch& ThreadScratch();

// Picks among the first n candidates the cell in the most windows, or, when the level's
// weakening fires, a cell in a lower count. Draws one random number on every call.
TCell ChooseCell(const GameState& state, int32_t n, int32_t skillLevel, Random& random,
                 MoveChoiceScratch& scratch);

// 1-based index of the first entry of TieList with the fewest empty neighbours.
int32_t PickTie(const GameState& state, const MoveChoiceScratch& scratch);

} // namespace quintora
