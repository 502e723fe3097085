// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Forced wins of the side to move: by fours alone (VCF), or by threes and fours (VCT),
// where the defender may answer a three with a block or with fours of its own.
#include "opponent/master/Board.h"
#include "opponent/master/Deadline.h"
#include <array>

namespace quintora::master {

enum class Threats { Fours, FoursAndThrees };

class ThreatSearch {
public:
    // The first move of a forced win of the side to move within `depth` attacking moves,
    // or -1 (also when the deadline or the node limit comes first). The board is left as
    // it was.
    int findWin(Board& board, Threats threats, int depth, Deadline& deadline, uint64_t nodeLimit);

private:
    static constexpr int MaxDepth = 48;
    static constexpr int MaxReplies = 32;
    static constexpr int MaxAttacks = 64;

    bool attack(int depth, int ply);
    bool defend(int depth, int ply);
    bool outOfNodes();
    int collect(int side, uint8_t wanted, int ply, int limit);

    Board* board_ = nullptr;
    Deadline* deadline_ = nullptr;
    Threats threats_ = Threats::Fours;
    uint64_t nodeLimit_ = 0;
    uint64_t startNodes_ = 0;
    int firstMove_ = -1;
    std::array<std::array<int, MaxAttacks>, MaxDepth> lists_{};
};

} // namespace quintora::master
