#include "opponent/MoveChoice.h"
#include "opponent/CellChoice.h"
#include <cmath>

namespace quintora {

const TSkill& SkillFor(int32_t skillLevel)
{
    if (skillLevel < 1 || skillLevel > 3)
        skillLevel = 2;
    return SkillTable[static_cast<std::size_t>(skillLevel)];
}

int32_t RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    auto result = static_cast<int32_t>(lower);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

MoveChoiceScratch& ThreadScratch()
{
    thread_local MoveChoiceScratch scratch;
    return scratch;
}

TCell ChooseCell(const GameState& state, int32_t n, int32_t skillLevel, Random& random,
                 MoveChoiceScratch& scratch)
{
    const int size = state.BoardSize;
    auto& counts = scratch.WindowCount;
    for (int x = 1; x <= size; ++x)
        for (int y = 1; y <= size; ++y)
            counts[x][y] = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const TCandidate& c = scratch.Candidates[static_cast<std::size_t>(i)];
        ++counts[c.X][c.Y];
    }

    int32_t best = 0;
    for (int x = 1; x <= size; ++x)
        for (int y = 1; y <= size; ++y)
            if (counts[x][y] > best)
                best = counts[x][y];

    const TSkill& skill = SkillFor(skillLevel);
    int32_t wanted = best;
    if (random(skill.Chance) == 1) {
        const int32_t lower = RoundHalfEven(best * skill.Factor);
        bool present = false;
        for (int x = 1; x <= size && !present; ++x)
            for (int y = 1; y <= size && !present; ++y)
                present = counts[x][y] == lower;
        if (present)
            wanted = lower;
    }

    scratch.TieCount = 0;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            if (counts[x][y] == wanted)
                scratch.TieList[static_cast<std::size_t>(++scratch.TieCount)] = {static_cast<uint16_t>(x),
                                                                                  static_cast<uint16_t>(y)};
    return scratch.TieList[static_cast<std::size_t>(PickTie(state, scratch))];
}

int32_t PickTie(const GameState& state, const MoveChoiceScratch& scratch)
{
    int32_t chosen = 1;
    int32_t fewest = 9;
    for (int32_t i = 1; i <= scratch.TieCount; ++i) {
        const TCell& c = scratch.TieList[static_cast<std::size_t>(i)];
        int32_t empty = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((dx != 0 || dy != 0) && state.cell(c.X + dx, c.Y + dy) == CellEmpty)
                    ++empty;
        if (empty < fewest) {
            fewest = empty;
            chosen = i;
        }
    }
    return chosen;
}

namespace {

// Places the chosen cell of the first n candidates as the computer's stone.
void PlaceChosen(GameState& state, int32_t n, int32_t skillLevel, Random& random, MoveChoiceScratch& scratch)
{
    const TCell cell = ChooseCell(state, n, skillLevel, random, scratch);
    state.cell(cell.X, cell.Y) = CellComputer;
    state.MoveX = cell.X;
    state.MoveY = cell.Y;
}

bool HasEmptyCell(const GameState& state)
{
    for (int x = 1; x <= state.BoardSize; ++x)
        for (int y = 1; y <= state.BoardSize; ++y)
            if (state.cell(x, y) == CellEmpty)
                return true;
    return false;
}

// Looks for the computer's reply; true when it was placed from the window search.
bool PlaceFromWindows(GameState& state, int32_t skillLevel, Random& random, MoveChoiceScratch& scratch)
{
    for (int32_t stones = 4; stones >= 1; --stones) {
        int32_t n = ScanWindows(state, CellComputer, stones, scratch.Candidates);
        if (n > 0) {
            PlaceChosen(state, n, skillLevel, random, scratch);
            if (ScanWindows(state, CellComputer, 5, scratch.Candidates) > 0)
                state.GameResult = ResultComputerFive;
            return true;
        }
        n = ScanWindows(state, CellHuman, stones, scratch.Candidates);
        if (n > 0) {
            // The computer has no window of four here, so a blocking stone cannot make five.
            PlaceChosen(state, n, skillLevel, random, scratch);
            return true;
        }
    }
    return false;
}

} // namespace

void ComputerMove(GameState& state, int32_t skillLevel, Random& random)
{
    MoveChoiceScratch& scratch = ThreadScratch();
    if (ScanWindows(state, CellHuman, 5, scratch.Candidates) > 0) {
        state.GameResult = ResultHumanFive;
        return;
    }
    state.MoveX = 0;
    state.MoveY = 0;
    const int32_t cells = state.BoardSize * state.BoardSize;
    if (state.StoneCount == cells) {
        state.GameResult = ResultFullBoard;
        return;
    }
    if (!PlaceFromWindows(state, skillLevel, random, scratch)) {
        // A stone count that disagrees with the board must not send the search below
        // into an endless loop.
        if (!HasEmptyCell(state)) {
            state.GameResult = ResultFullBoard;
            return;
        }
        const int32_t n = state.BoardSize;
        int x = 0;
        int y = 0;
        do {
            x = random(n) + 1;
            y = random(n) + 1;
        } while (state.cell(x, y) != CellEmpty);
        state.MoveX = x;
        state.MoveY = y;
    }
    // A reply on the last empty cell ends the game as a draw, so that a full board is
    // never left in play; the computer's record then carries the result.
    if (state.GameResult == ResultInPlay && state.StoneCount + 1 == cells)
        state.GameResult = ResultFullBoard;
}

} // namespace quintora
