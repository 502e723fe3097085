// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The review stands on the engine's threat searches alone (forcedWin below is the only
// place that calls them; the board is only loaded and moved on), so a stronger search makes
// a sharper review with no change here.
#include "opponent/GameReview.h"

#include "opponent/master/Board.h"
#include "opponent/master/Deadline.h"
#include "opponent/master/ThreatSearch.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quintora {

namespace {

using Clock = master::Deadline::Clock;

using master::FoursDepth;
using master::FoursNodeLimit;
using master::ThreesDepth;
using master::ThreesNodeLimit;

// Of a position's budget, the share for the search by fours; the threes get the rest.
constexpr double FoursShare = 0.4;
// Cells tried as a defence after a losing move, nearest to the winning attack first.
constexpr int MaxDefences = 48;

struct ForcedWin {
    int cell = -1; // the engine's cell index of the first attacking move
    bool byFours = false;
};

// What the review needs of the engine: a forced win of the side to move, by fours first,
// then by threes and fours, each within its share of the time; `timedOut` says whether
// the clock or the cancel flag, not the search, ended the look.
std::optional<ForcedWin> forcedWin(master::ThreatSearch& search, master::Board& board, Clock::time_point end,
                                   const std::atomic<bool>& cancel, bool* timedOut = nullptr)
{
    const Clock::time_point start = Clock::now();
    const auto foursEnd = start + std::chrono::duration_cast<Clock::duration>((end - start) * FoursShare);
    master::Deadline fours(foursEnd, cancel);
    if (const int cell = search.findWin(board, master::Threats::Fours, FoursDepth, fours, FoursNodeLimit); cell >= 0)
        return ForcedWin{cell, true};
    master::Deadline threes(end, cancel);
    if (const int cell = search.findWin(board, master::Threats::FoursAndThrees, ThreesDepth, threes, ThreesNodeLimit);
        cell >= 0)
        return ForcedWin{cell, false};
    if (timedOut != nullptr)
        *timedOut = threes.stopped();
    return std::nullopt;
}

// Within two cells of a stone: where a move can stop an attack.
bool nearStones(const master::BoardSetup& position, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (const int code = position.at(x + dx, y + dy);
                code == master::FirstSideCode || code == master::SecondSideCode)
                return true;
    return false;
}

uint8_t otherSide(uint8_t side)
{
    return side == CellHuman ? CellComputer : CellHuman;
}

class Reviewer {
public:
    Reviewer(const ReviewRequest& request, const std::atomic<bool>& cancel) : request_(request), cancel_(cancel) {}

    std::optional<std::vector<Mistake>> run(const ReviewProgress& progress);

private:
    // The position before move `index` (after the last move when index is the count), with
    // `side` to move; the engine's board holds it afterwards.
    master::BoardSetup setUp(std::size_t index, uint8_t side);
    std::optional<Cell> defenceBefore(std::size_t index, Cell attack);
    bool reviewed(uint8_t side) const { return side == CellHuman || request_.computerReviewed; }
    Clock::time_point budgetEnd() const { return Clock::now() + request_.budgetPerPosition; }

    const ReviewRequest& request_;
    const std::atomic<bool>& cancel_;
    std::unique_ptr<master::Board> board_ = std::make_unique<master::Board>();
    master::ThreatSearch search_;
};

master::BoardSetup Reviewer::setUp(std::size_t index, uint8_t side)
{
    master::BoardSetup position(request_.boardSize, side);
    for (const PlayedMove& stone : request_.startingStones)
        position.set(stone.cell.x, stone.cell.y, stone.side);
    for (std::size_t i = 0; i < index; ++i)
        position.set(request_.moves[i].cell.x, request_.moves[i].cell.y, request_.moves[i].side);
    board_->reset(request_.boardSize, master::Rule::FiveOrMore);
    board_->load(position);
    return position;
}

// A cell the mover could have played before move `index` after which the other side has
// no forced win; none when every cell tried loses too (the game was lost already) or time
// ran out first.
std::optional<Cell> Reviewer::defenceBefore(std::size_t index, Cell attack)
{
    const PlayedMove& played = request_.moves[index];
    const master::BoardSetup position = setUp(index, played.side);
    std::vector<int> cells;
    const int size = request_.boardSize;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x) {
            const Cell cell{static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
            if (position.at(x, y) == master::EmptyCode && nearStones(position, x, y) && cell != played.cell)
                cells.push_back(master::Board::cellAt(cell));
        }
    const auto distance = [attack](int cell) {
        return std::max(std::abs(master::Board::xOf(cell) - attack.x), std::abs(master::Board::yOf(cell) - attack.y));
    };
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return distance(a) < distance(b); });
    if (cells.size() > MaxDefences)
        cells.resize(MaxDefences);
    const Clock::time_point end = budgetEnd();
    for (const int cell : cells) {
        board_->makeMove(cell);
        bool timedOut = false;
        const bool lost = forcedWin(search_, *board_, end, cancel_, &timedOut).has_value();
        board_->undoMove();
        if (timedOut)
            return std::nullopt;
        if (!lost)
            return master::Board::gameCell(cell);
    }
    return std::nullopt;
}

std::optional<std::vector<Mistake>> Reviewer::run(const ReviewProgress& progress)
{
    const std::vector<PlayedMove>& moves = request_.moves;
    const std::size_t count = moves.size();
    // The forced win of the side to move in each position, the one after the last move
    // included; a position after a five has none.
    std::vector<std::optional<ForcedWin>> wins(count + 1);
    std::vector<bool> madeFive(count, false);
    master::BoardSetup afterMoves(request_.boardSize);
    for (const PlayedMove& stone : request_.startingStones)
        afterMoves.set(stone.cell.x, stone.cell.y, stone.side);
    for (std::size_t i = 0; i < count; ++i) {
        afterMoves.set(moves[i].cell.x, moves[i].cell.y, moves[i].side);
        madeFive[i] = master::makesWinningLine(afterMoves, moves[i].cell.x, moves[i].cell.y, master::Rule::FiveOrMore);
    }
    std::size_t positions = count + 1;
    for (std::size_t i = 0; i < count; ++i)
        if (madeFive[i])
            positions = i + 1;
    for (std::size_t i = 0; i <= count; ++i) {
        if (cancel_.load())
            return std::nullopt;
        if (i < positions) {
            const uint8_t side = i < count ? moves[i].side : otherSide(moves[count - 1].side);
            setUp(i, side);
            wins[i] = forcedWin(search_, *board_, budgetEnd(), cancel_);
        }
        if (progress)
            progress(static_cast<int>(std::min(i + 1, positions)), static_cast<int>(positions));
    }
    if (cancel_.load())
        return std::nullopt;

    std::vector<Mistake> mistakes;
    for (std::size_t i = 0; i < count && i < positions; ++i) {
        if (!reviewed(moves[i].side) || madeFive[i])
            continue;
        if (const auto& win = wins[i]; win && master::Board::cellAt(moves[i].cell) != win->cell && i + 2 <= count) {
            // The next own turn shows whether the win was still there after the reply.
            if (!wins[i + 2]) {
                mistakes.push_back(
                    {i, win->byFours ? MistakeKind::MissedWinByFours : MistakeKind::MissedWinByThreesAndFours,
                     master::Board::gameCell(win->cell)});
                continue;
            }
        }
        if (const auto& threat = wins[i + 1]; threat) {
            const std::optional<Cell> defence = defenceBefore(i, master::Board::gameCell(threat->cell));
            if (cancel_.load())
                return std::nullopt;
            if (defence)
                mistakes.push_back({i, MistakeKind::LosingMove, *defence});
        }
    }
    return mistakes;
}

} // namespace

std::optional<std::vector<Mistake>> reviewGame(const ReviewRequest& request, const std::atomic<bool>& cancel,
                                               const ReviewProgress& progress)
{
    if (request.boardSize < MinBoardSize || request.boardSize > MaxBoardSize)
        return std::vector<Mistake>{};
    for (const auto* stones : {&request.startingStones, &request.moves})
        for (const PlayedMove& move : *stones)
            if (move.cell.x < 1 || move.cell.y < 1 || move.cell.x > request.boardSize
                || move.cell.y > request.boardSize)
                return std::vector<Mistake>{};
    if (request.moves.empty())
        return std::vector<Mistake>{};
    return Reviewer(request, cancel).run(progress);
}

} // namespace quintora
