// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/AlphaBeta.h"
#include "opponent/master/Evaluation.h"
#include <algorithm>
#include <cstdlib>

namespace quintora::master {

namespace {

constexpr int Infinity = WinScore + 1;
constexpr int EvalLimit = WinThreshold - 1;

// Up to this ply, answers to a three and one's own fours cost no depth. A sequence of
// threats is searched as deep as the attacker's threes alone would reach, and a chain of
// fours, whose every answer is forced, is followed to its end from any node that still has
// depth to spend.
constexpr int ThreatExtensionPlies = 24;

// Late moves that make no threat are searched one ply shallower first.
constexpr int ReductionDepth = 3;
constexpr int ReductionAfter = 3;

// Widths of the search: the root looks at more cells than the nodes below it.
constexpr int RootWidth = AlphaBeta::MaxRootMoves;
constexpr int DeepWidth = 14;
constexpr int ShallowWidth = 9;

// Forced wins are stored relative to the node, so that they stay true at any ply.
int toTable(int score, int ply)
{
    return score > WinThreshold ? score + ply : score < -WinThreshold ? score - ply : score;
}

int fromTable(int score, int ply)
{
    return score > WinThreshold ? score - ply : score < -WinThreshold ? score + ply : score;
}

} // namespace

int AlphaBeta::candidates(Board& board, int ply, int width, int ttMove, int* out)
{
    const int side = board.sideToMove();
    const int other = 1 - side;
    // Against a three only its blocks and one's own fours matter.
    const bool mustDefend = board.count(other, MakesOpenFour) > 0;
    auto& ranked = ranked_[static_cast<std::size_t>(ply)];
    int count = 0;
    for (int y = board.areaTop(); y <= board.areaBottom(); ++y)
        for (int x = board.areaLeft(); x <= board.areaRight(); ++x) {
            const int cell = Board::cellAt(x, y);
            if (!board.isEmpty(cell) || (!board.isNearStones(cell) && board.stoneCount() > 0))
                continue;
            if (mustDefend && !((board.flags(side, cell) | board.flags(other, cell)) & MakesFour))
                continue;
            int64_t value = board.order(side, cell) + board.order(other, cell) * 4 / 5 + history_[side][cell];
            if (cell == ttMove)
                value += 1 << 28;
            else if (cell == killers_[ply][0] || cell == killers_[ply][1])
                value += 1 << 13;
            ranked[count++] = (static_cast<uint64_t>(value + (int64_t{1} << 30)) << 16) | static_cast<uint64_t>(cell);
        }
    const int kept = std::min(width, count);
    std::partial_sort(ranked.begin(), ranked.begin() + kept, ranked.begin() + count, std::greater<>());
    for (int i = 0; i < kept; ++i)
        out[i] = static_cast<int>(ranked[i] & 0xffff);
    return kept;
}

int AlphaBeta::evaluate() const
{
    return std::clamp(evaluatePosition(*board_), -EvalLimit, EvalLimit);
}

int AlphaBeta::search(int depth, int alpha, int beta, int ply)
{
    Board& board = *board_;
    if (deadline_->tick())
        return 0;
    const int side = board.sideToMove();
    const int other = 1 - side;
    if (board.count(side, MakesFive) > 0)
        return WinScore - ply;
    const int threats = board.count(other, MakesFive);
    if (threats >= 2)
        return -(WinScore - ply - 1);
    if (ply >= MaxPly - 1)
        return evaluate();
    if (threats == 1) {
        // The only move; it costs no depth, which also resolves chains of fours at the leaves.
        board.makeMove(board.findFlagged(other, MakesFive));
        const int score = -search(depth, -beta, -alpha, ply + 1);
        board.undoMove();
        return score;
    }
    if (board.count(side, MakesOpenFour) > 0)
        return WinScore - ply - 2;
    // A four with a flex three: the block of the four leaves the three to become a flex four,
    // unless the other side has fours to answer with.
    if (board.count(side, MakesFourThree) > 0 && board.count(other, MakesFour) == 0)
        return WinScore - ply - 4;
    if (depth <= 0)
        return evaluate();

    int ttMove = -1;
    if (const TableEntry* entry = table_.find(board.hash())) {
        ttMove = entry->move;
        if (entry->depth >= depth) {
            const int score = fromTable(entry->score, ply);
            if (entry->bound == Bound::Exact || (entry->bound == Bound::Lower && score >= beta)
                || (entry->bound == Bound::Upper && score <= alpha))
                return score;
        }
    }
    int* moves = moves_[static_cast<std::size_t>(ply)].data();
    const int count = candidates(board, ply, depth >= 3 ? DeepWidth : ShallowWidth, ttMove, moves);
    if (count == 0)
        return 0;

    const int startAlpha = alpha;
    const bool defending = board.count(other, MakesOpenFour) > 0;
    const bool extending = ply < ThreatExtensionPlies;
    int best = -Infinity;
    int bestMove = -1;
    for (int i = 0; i < count; ++i) {
        const int move = moves[i];
        const uint8_t own = board.flags(side, move);
        const bool quiet = !defending && !(own & (MakesFour | MakesThree))
                           && !(board.flags(other, move) & (MakesFour | MakesThree));
        const bool costsNoDepth = extending && (defending || (own & MakesFour));
        const int childDepth = costsNoDepth ? depth : depth - 1;
        board.makeMove(move);
        int score;
        if (i == 0) {
            score = -search(childDepth, -beta, -alpha, ply + 1);
        } else {
            const int reduced = quiet && depth >= ReductionDepth && i >= ReductionAfter ? childDepth - 1 : childDepth;
            score = -search(reduced, -alpha - 1, -alpha, ply + 1);
            if (score > alpha && reduced < childDepth)
                score = -search(childDepth, -alpha - 1, -alpha, ply + 1);
            if (score > alpha && score < beta)
                score = -search(childDepth, -beta, -alpha, ply + 1);
        }
        board.undoMove();
        if (deadline_->stopped())
            return 0;
        if (score > best) {
            best = score;
            bestMove = move;
            if (score > alpha)
                alpha = score;
            if (alpha >= beta) {
                if (killers_[ply][0] != move) {
                    killers_[ply][1] = killers_[ply][0];
                    killers_[ply][0] = move;
                }
                history_[side][move] = std::min(history_[side][move] + depth * depth, 1 << 12);
                break;
            }
        }
    }
    const Bound bound = best >= beta ? Bound::Lower : best > startAlpha ? Bound::Exact : Bound::Upper;
    table_.store(board.hash(), toTable(best, ply), bestMove, depth, bound);
    return best;
}

int AlphaBeta::searchRoot(int depth, int margin)
{
    Board& board = *board_;
    int best = -Infinity;
    searched_ = 0;
    for (int i = 0; i < rootCount_; ++i) {
        RootMove& root = root_[static_cast<std::size_t>(i)];
        board.makeMove(root.cell);
        int score;
        const int floor = std::max(best - margin, -Infinity + 1);
        if (i == 0) {
            score = -search(depth - 1, -Infinity, Infinity, 1);
        } else {
            score = -search(depth - 1, -floor - 1, -floor, 1);
            if (score > floor && !deadline_->stopped())
                score = -search(depth - 1, -Infinity, -floor, 1);
        }
        board.undoMove();
        if (deadline_->stopped()) {
            // The moves not reached stay behind those finished, in the last iteration's
            // order: their scores are of a shallower search, often only bounds.
            for (int j = i; j < rootCount_; ++j)
                root_[static_cast<std::size_t>(j)].exact = false;
            break;
        }
        root.score = score;
        root.exact = i == 0 || score > floor;
        best = std::max(best, score);
        ++searched_;
    }
    std::stable_sort(root_.begin(), root_.begin() + searched_,
                     [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
    return best;
}

int AlphaBeta::run(Board& board, Deadline& deadline, double lastStart, int maxDepth, int margin, const int* rootCells,
                   int rootCount)
{
    board_ = &board;
    deadline_ = &deadline;
    table_.nextSearch();
    for (auto& pair : killers_)
        pair = {-1, -1};
    for (auto& side : history_)
        for (int32_t& value : side)
            value /= 4;
    rootCount_ = std::min(rootCount, MaxRootMoves);
    for (int i = 0; i < rootCount_; ++i)
        root_[static_cast<std::size_t>(i)] = {rootCells[i], 0, i == 0};
    finished_ = root_;
    int finishedDepth = 0;
    for (int depth = 1; depth <= std::min(maxDepth, MaxPly - 8); ++depth) {
        if (depth > 1 && deadline.passed(lastStart))
            break;
        const int best = searchRoot(depth, margin);
        if (deadline.stopped()) {
            // The moves a cut iteration finished, its first among them, are known deeper
            // than the last iteration knew them.
            if (searched_ > 0) {
                finished_ = root_;
                finishedDepth = depth;
            }
            break;
        }
        finished_ = root_;
        finishedDepth = depth;
        if (std::abs(best) > WinThreshold || rootCount_ == 1)
            break;
    }
    root_ = finished_;
    return finishedDepth;
}

} // namespace quintora::master
