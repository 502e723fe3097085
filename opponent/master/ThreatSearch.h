// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Forced wins of the side to move: by fours alone (VCF), or by threes and fours (VCT),
// where the defender may answer a three with a block or with fours of its own. Results
// proven once are remembered, so that the many orders of the same threats are solved once.
#include "opponent/master/Board.h"
#include "opponent/master/Deadline.h"
#include <array>
#include <memory>

namespace quintora::master {

enum class Threats { Fours, FoursAndThrees };

// How far a look for a forced win of one's own goes: a win by fours is narrow and may be
// long, one by threes and fours branches at every three and must stay short.
constexpr int FoursDepth = 40;
constexpr int ThreesDepth = 9;
constexpr uint64_t FoursNodeLimit = 200000;
constexpr uint64_t ThreesNodeLimit = 60000;

class ThreatSearch {
public:
    ThreatSearch();

    // The first move of a forced win of the side to move within `depth` attacking moves,
    // or -1 (also when the deadline or the node limit comes first). The board is left as
    // it was.
    int findWin(Board& board, Threats threats, int depth, Deadline& deadline, uint64_t nodeLimit);

private:
    static constexpr int MaxDepth = 48;
    static constexpr int MaxReplies = 32;
    static constexpr int MaxAttacks = 64;
    static constexpr int ProvenBits = 16;

    // A position whose attack was decided: won within `depth` attacking moves, or not won
    // within `depth` (only when the search was not cut short).
    struct Proven {
        uint64_t key = 0;
        int8_t depth = 0;
        bool won = false;
    };

    bool attack(int depth, int ply);
    bool defend(int depth, int ply);
    bool outOfNodes();
    int collect(int side, uint8_t wanted, int ply, int limit);
    int collectDefences(int attacker, int ply);
    uint64_t provenKey() const;
    const Proven* findProven(uint64_t key) const;
    void remember(uint64_t key, int depth, bool won);

    Board* board_ = nullptr;
    Deadline* deadline_ = nullptr;
    Threats threats_ = Threats::Fours;
    uint64_t nodeLimit_ = 0;
    uint64_t startNodes_ = 0;
    bool cutShort_ = false;
    int firstMove_ = -1;
    std::array<std::array<int, MaxAttacks>, MaxDepth> lists_{};
    std::unique_ptr<Proven[]> proven_;
};

} // namespace quintora::master
