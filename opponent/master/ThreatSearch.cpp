// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/ThreatSearch.h"
#include <algorithm>

namespace quintora::master {

namespace {

// Told apart in the table: which side attacks, and with which threats.
constexpr uint64_t SecondSideKey = 0x9e3779b97f4a7c15ull;
constexpr uint64_t ThreesKey = 0xc2b2ae3d27d4eb4full;

// The attacker's strongest threats first: they end the search soonest.
constexpr std::array<uint8_t, 5> AttackTiers{MakesOpenFour, MakesFourThree, MakesDoubleThree, MakesFour, MakesThree};

} // namespace

ThreatSearch::ThreatSearch() : proven_(std::make_unique<Proven[]>(std::size_t{1} << ProvenBits))
{
}

int ThreatSearch::findWin(Board& board, Threats threats, int depth, Deadline& deadline, uint64_t nodeLimit)
{
    board_ = &board;
    deadline_ = &deadline;
    threats_ = threats;
    nodeLimit_ = nodeLimit;
    startNodes_ = deadline.nodes();
    cutShort_ = false;
    firstMove_ = -1;
    // Short wins first: they are the common ones, and the deeper passes find the positions
    // the shorter ones already decided.
    for (int pass = std::min(depth, 1);; pass = std::min(pass + 2, depth)) {
        if (attack(pass, 0))
            return firstMove_;
        if (cutShort_ || deadline.stopped() || pass >= depth)
            return -1;
    }
}

bool ThreatSearch::outOfNodes()
{
    if (deadline_->tick() || deadline_->nodes() - startNodes_ > nodeLimit_)
        cutShort_ = true;
    return cutShort_;
}

uint64_t ThreatSearch::provenKey() const
{
    return board_->hash() ^ (board_->sideToMove() == 1 ? SecondSideKey : 0)
           ^ (threats_ == Threats::FoursAndThrees ? ThreesKey : 0);
}

const ThreatSearch::Proven* ThreatSearch::findProven(uint64_t key) const
{
    const Proven& entry = proven_[key & ((std::size_t{1} << ProvenBits) - 1)];
    return entry.key == key ? &entry : nullptr;
}

void ThreatSearch::remember(uint64_t key, int depth, bool won)
{
    // A result of a search cut short proves nothing.
    if (!won && cutShort_)
        return;
    proven_[key & ((std::size_t{1} << ProvenBits) - 1)] = {key, static_cast<int8_t>(depth), won};
}

// Cells of the area where `side` would make one of the wanted flags, strongest first;
// more than `limit` counts as too many and gives -1.
int ThreatSearch::collect(int side, uint8_t wanted, int ply, int limit)
{
    const Board& board = *board_;
    auto& list = lists_[ply];
    int count = 0;
    uint8_t stronger = 0;
    for (const uint8_t tier : AttackTiers) {
        if (!(wanted & tier))
            continue;
        for (int y = board.areaTop(); y <= board.areaBottom(); ++y)
            for (int x = board.areaLeft(); x <= board.areaRight(); ++x) {
                const int cell = Board::cellAt(x, y);
                const uint8_t flags = board.flags(side, cell);
                // Each cell once, in the strongest tier it belongs to.
                if (!board.isEmpty(cell) || !(flags & tier) || (flags & stronger))
                    continue;
                if (count == limit)
                    return -1;
                list[count++] = cell;
            }
        stronger |= tier;
    }
    return count;
}

// The answers to the attacker's three: every cell where the attacker would make a four
// (the three's blocks among them), and the defender's own fours.
int ThreatSearch::collectDefences(int attacker, int ply)
{
    const Board& board = *board_;
    const int defender = 1 - attacker;
    auto& list = lists_[ply];
    int count = 0;
    for (int y = board.areaTop(); y <= board.areaBottom(); ++y)
        for (int x = board.areaLeft(); x <= board.areaRight(); ++x) {
            const int cell = Board::cellAt(x, y);
            if (!board.isEmpty(cell)
                || !((board.flags(attacker, cell) | board.flags(defender, cell)) & (MakesFour | MakesFive)))
                continue;
            if (count == MaxReplies)
                return -1;
            list[count++] = cell;
        }
    return count;
}

bool ThreatSearch::attack(int depth, int ply)
{
    Board& board = *board_;
    const int attacker = board.sideToMove();
    const int defender = 1 - attacker;
    if (board.count(attacker, MakesFive) > 0) {
        if (ply == 0)
            firstMove_ = board.findFlagged(attacker, MakesFive);
        return true;
    }
    if (depth == 0 || ply >= MaxDepth - 2 || outOfNodes())
        return false;

    int count = 0;
    if (board.count(defender, MakesFive) > 0) {
        // The defender's four must be blocked first; the attack goes on only if threats remain.
        lists_[ply][0] = board.findFlagged(defender, MakesFive);
        count = 1;
    } else {
        if (board.count(attacker, MakesOpenFour) > 0) {
            if (ply == 0)
                firstMove_ = board.findFlagged(attacker, MakesOpenFour);
            return true;
        }
        const uint8_t wanted =
            threats_ == Threats::Fours ? MakesFour : MakesFour | MakesThree | MakesFourThree | MakesDoubleThree;
        count = collect(attacker, wanted, ply, MaxAttacks);
        if (count < 0)
            count = MaxAttacks;
    }
    const uint64_t key = provenKey();
    if (ply > 0)
        if (const Proven* entry = findProven(key))
            if (entry->won ? entry->depth <= depth : entry->depth >= depth)
                return entry->won;
    for (int i = 0; i < count; ++i) {
        const int move = lists_[ply][i];
        board.makeMove(move);
        const bool won = defend(depth - 1, ply + 1);
        board.undoMove();
        if (won) {
            if (ply == 0)
                firstMove_ = move;
            remember(key, depth, true);
            return true;
        }
        if (deadline_->stopped())
            return false;
    }
    remember(key, depth, false);
    return false;
}

bool ThreatSearch::defend(int depth, int ply)
{
    Board& board = *board_;
    const int defender = board.sideToMove();
    const int attacker = 1 - defender;
    if (board.count(defender, MakesFive) > 0 || ply >= MaxDepth - 2 || outOfNodes())
        return false;
    const int fives = board.count(attacker, MakesFive);
    if (fives >= 2)
        return true;
    if (fives == 1) {
        board.makeMove(board.findFlagged(attacker, MakesFive));
        const bool won = attack(depth, ply + 1);
        board.undoMove();
        return won;
    }
    if (threats_ == Threats::Fours || board.count(attacker, MakesOpenFour) == 0)
        return false;
    // A three: every block and every counter-four of the defender must still lose.
    const int count = collectDefences(attacker, ply);
    if (count < 0)
        return false;
    auto& list = lists_[ply];
    for (int i = 0; i < count; ++i) {
        board.makeMove(list[i]);
        const bool won = attack(depth, ply + 1);
        board.undoMove();
        if (!won)
            return false;
    }
    return true;
}

} // namespace quintora::master
