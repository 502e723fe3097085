// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/MoveChoice.h"
#include "opponent/CellChoice.h"
#include <cmath>

namespace quintora {

// Any level outside 1 to 3 is treated as level 2, so the table index stays within 1 to 3.
const SkillWeakening& weakeningFor(int32_t skillLevel)
{
    if (skillLevel < 1 || skillLevel > 3)
        skillLevel = 2;
    return SkillWeakenings[static_cast<std::size_t>(skillLevel)];
}

// Rounds to the nearest integer, with exact halves going to the even neighbour: 2.5 stays at 2,
// while 3.5 has the odd floor 3 and goes up to 4.
int32_t roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    auto result = static_cast<int32_t>(lower);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

// Each thread reuses one scratch, so every scan that goes through it overwrites the candidates of
// the scan before; take what you need from a scan before starting the next.
MoveChoiceScratch& threadScratch()
{
    thread_local MoveChoiceScratch scratch;
    return scratch;
}

// Scores each cell by how often it occurs among candidates 1 to n, then picks from the cells
// sharing the wanted count. Callers pass n above zero; with no candidates every cell would tie at
// zero, occupied ones included.
Cell chooseCell(const Position& state, int32_t n, int32_t skillLevel, Random& random, MoveChoiceScratch& scratch)
{
    const int size = state.boardSize;
    auto& counts = scratch.windowCount;
    for (int x = 1; x <= size; ++x)
        for (int y = 1; y <= size; ++y)
            counts[x][y] = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Cell& c = scratch.candidates[static_cast<std::size_t>(i)];
        ++counts[c.x][c.y];
    }

    int32_t best = 0;
    for (int x = 1; x <= size; ++x)
        for (int y = 1; y <= size; ++y)
            if (counts[x][y] > best)
                best = counts[x][y];

    // A weakened move aims for a lower count than the best: with a factor of 0.5, a best of 5
    // gives 2.5, rounded to 2. The lower count is taken only if some cell has exactly that count,
    // so the tie list below is never empty.
    const SkillWeakening& skill = weakeningFor(skillLevel);
    int32_t wanted = best;
    if (random(skill.chance) == 1) {
        const int32_t lower = roundHalfEven(best * skill.factor);
        bool present = false;
        for (int x = 1; x <= size && !present; ++x)
            for (int y = 1; y <= size && !present; ++y)
                present = counts[x][y] == lower;
        if (present)
            wanted = lower;
    }

    // Ties are stored from index 1, row by row, and that order decides between equals in pickTie.
    scratch.tieCount = 0;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            if (counts[x][y] == wanted)
                scratch.ties[static_cast<std::size_t>(++scratch.tieCount)] = {static_cast<uint16_t>(x),
                                                                              static_cast<uint16_t>(y)};
    return scratch.ties[static_cast<std::size_t>(pickTie(state, scratch))];
}

// Prefers the tied cell with the fewest empty neighbours, the most crowded one. The start value 9
// is above the possible 8, so the first tie is always accepted, and the strict comparison keeps
// the earlier cell when counts are equal.
int32_t pickTie(const Position& state, const MoveChoiceScratch& scratch)
{
    int32_t chosen = 1;
    int32_t fewest = 9;
    for (int32_t i = 1; i <= scratch.tieCount; ++i) {
        const Cell& c = scratch.ties[static_cast<std::size_t>(i)];
        int32_t empty = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((dx != 0 || dy != 0) && state.cell(c.x + dx, c.y + dy) == CellEmpty)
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
void placeChosen(Position& state, int32_t n, int32_t skillLevel, Random& random, MoveChoiceScratch& scratch)
{
    const Cell cell = chooseCell(state, n, skillLevel, random, scratch);
    state.cell(cell.x, cell.y) = CellComputer;
    state.moveX = cell.x;
    state.moveY = cell.y;
}

bool hasEmptyCell(const Position& state)
{
    for (int x = 1; x <= state.boardSize; ++x)
        for (int y = 1; y <= state.boardSize; ++y)
            if (state.cell(x, y) == CellEmpty)
                return true;
    return false;
}

// Looks for the computer's reply; true when it was placed from the window search.
bool placeFromWindows(Position& state, int32_t skillLevel, Random& random, MoveChoiceScratch& scratch)
{
    // Longer rows come first, and at equal length the computer's own come before the human's: its
    // four is completed before a human four is blocked, but a human four is blocked before its own
    // three is extended.
    for (int32_t stones = 4; stones >= 1; --stones) {
        int32_t n = scanWindows(state, CellComputer, stones, scratch.candidates);
        if (n > 0) {
            placeChosen(state, n, skillLevel, random, scratch);
            // This scan overwrites the candidates, which is fine only because the cell has already
            // been chosen from them.
            if (scanWindows(state, CellComputer, 5, scratch.candidates) > 0)
                state.gameResult = GameResult::ComputerFive;
            return true;
        }
        n = scanWindows(state, CellHuman, stones, scratch.candidates);
        if (n > 0) {
            // The computer has no window of four here, so a blocking stone cannot make five.
            placeChosen(state, n, skillLevel, random, scratch);
            return true;
        }
    }
    return false;
}

// A reply on the last empty cell ends the game as a draw, so that a full board is never
// left in play; the computer's record then carries the result.
void endOnLastCell(Position& state)
{
    // The stone count does not yet include the reply, hence the added one: on a 15 by 15 board the
    // draw is set at 224. A five already recorded takes precedence.
    if (state.gameResult == GameResult::InPlay && state.stoneCount + 1 == state.boardSize * state.boardSize)
        state.gameResult = GameResult::FullBoard;
}

} // namespace

bool replyIsDue(Position& state)
{
    // The five is tested before the full board, so a human five on the last cell is a win and not
    // a draw.
    if (scanWindows(state, CellHuman, 5, threadScratch().candidates) > 0) {
        state.gameResult = GameResult::HumanFive;
        return false;
    }
    state.moveX = 0;
    state.moveY = 0;
    if (state.stoneCount == state.boardSize * state.boardSize) {
        state.gameResult = GameResult::FullBoard;
        return false;
    }
    return true;
}

void playComputerMove(Position& state, int32_t skillLevel, Random& random)
{
    if (!replyIsDue(state))
        return;
    MoveChoiceScratch& scratch = threadScratch();
    if (!placeFromWindows(state, skillLevel, random, scratch)) {
        // A stone count that disagrees with the board must not send the search below
        // into an endless loop.
        if (!hasEmptyCell(state)) {
            state.gameResult = GameResult::FullBoard;
            return;
        }
        const int32_t n = state.boardSize;
        int x = 0;
        int y = 0;
        // Ends only because an empty cell is known to exist by now.
        do {
            x = random(n) + 1;
            y = random(n) + 1;
        } while (state.cell(x, y) != CellEmpty);
        state.moveX = x;
        state.moveY = y;
    }
    endOnLastCell(state);
}

// Meant to follow a true result from replyIsDue. The cell is written without a check, so it must
// be an empty one on the board.
void placeChosenReply(Position& state, std::optional<Cell> cell)
{
    if (!cell) {
        state.gameResult = GameResult::FullBoard;
        return;
    }
    state.cell(cell->x, cell->y) = CellComputer;
    state.moveX = cell->x;
    state.moveY = cell->y;
    // The five has to be recorded before endOnLastCell, which sets a draw only while the game is
    // still in play.
    if (scanWindows(state, CellComputer, 5, threadScratch().candidates) > 0)
        state.gameResult = GameResult::ComputerFive;
    endOnLastCell(state);
}

} // namespace quintora
