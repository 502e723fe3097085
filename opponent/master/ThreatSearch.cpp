// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/ThreatSearch.h"

namespace quintora::master {

int ThreatSearch::findWin(Board& board, Threats threats, int depth, Deadline& deadline, uint64_t nodeLimit)
{
    board_ = &board;
    deadline_ = &deadline;
    threats_ = threats;
    nodeLimit_ = nodeLimit;
    startNodes_ = deadline.nodes();
    firstMove_ = -1;
    return attack(depth, 0) ? firstMove_ : -1;
}

bool ThreatSearch::outOfNodes()
{
    return deadline_->tick() || deadline_->nodes() - startNodes_ > nodeLimit_;
}

// Cells of the area where `side` would make one of the wanted flags, strongest first;
// more than `limit` counts as too many and gives -1.
int ThreatSearch::collect(int side, uint8_t wanted, int ply, int limit)
{
    const Board& board = *board_;
    auto& list = lists_[ply];
    int count = 0;
    for (const uint8_t tier : {MakesOpenFour, MakesFour, MakesThree}) {
        if (!(wanted & tier))
            continue;
        for (int y = board.areaTop(); y <= board.areaBottom(); ++y)
            for (int x = board.areaLeft(); x <= board.areaRight(); ++x) {
                const int cell = Board::cellAt(x, y);
                const uint8_t flags = board.flags(side, cell);
                // Each cell once, in the strongest tier it belongs to.
                const uint8_t stronger = static_cast<uint8_t>((tier - 1) & wanted);
                if (!board.isEmpty(cell) || !(flags & tier) || (flags & stronger))
                    continue;
                if (count == limit)
                    return -1;
                list[count++] = cell;
            }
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
        const uint8_t wanted = threats_ == Threats::Fours ? MakesFour : MakesFour | MakesThree;
        count = collect(attacker, wanted, ply, MaxAttacks);
        if (count < 0)
            count = MaxAttacks;
    }
    for (int i = 0; i < count; ++i) {
        const int move = lists_[ply][i];
        board.makeMove(move);
        const bool won = defend(depth - 1, ply + 1);
        board.undoMove();
        if (won) {
            if (ply == 0)
                firstMove_ = move;
            return true;
        }
        if (deadline_->stopped())
            return false;
    }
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
    // A three: every block and every counter-four of the defender must still lose. The
    // blocks are the cells where the attacker would make a four.
    int count = collect(attacker, MakesOpenFour | MakesFour, ply, MaxReplies);
    if (count < 0)
        return false;
    auto& list = lists_[ply];
    for (int y = board.areaTop(); y <= board.areaBottom(); ++y)
        for (int x = board.areaLeft(); x <= board.areaRight(); ++x) {
            const int cell = Board::cellAt(x, y);
            if (!board.isEmpty(cell) || !(board.flags(defender, cell) & MakesFour)
                || (board.flags(attacker, cell) & MakesFour))
                continue;
            if (count == MaxReplies)
                return false;
            list[count++] = cell;
        }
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
