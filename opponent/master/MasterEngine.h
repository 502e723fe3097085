// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Master opponent: threat-space search for forced wins and an alpha-beta search
// over a few candidate moves, within a time budget. One object is used by one thread at a
// time; its memory is allocated once, when it is made.
#include "core/Random.h"
#include "opponent/master/BoardSetup.h"
#include "opponent/master/Deadline.h"
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace quintora::master {

struct SearchResult {
    std::optional<Cell> move; // none when no empty cell is left
    int depth = 0;            // of the last finished alpha-beta iteration; 0 when none ran
    uint64_t nodes = 0;
    bool forcedWin = false; // the move starts a win the opponent cannot stop
};

inline constexpr std::size_t DefaultTableBytes = std::size_t{16} << 20;
inline constexpr int MaxSearchDepth = 50;

class MasterEngine {
public:
    MasterEngine(std::size_t tableBytes, Random random, Rule rule = Rule::FiveOrMore);
    ~MasterEngine();
    MasterEngine(const MasterEngine&) = delete;
    MasterEngine& operator=(const MasterEngine&) = delete;

    void setRule(Rule rule);
    void reseed(uint32_t seed);
    // Forgets what earlier searches learnt (a new game).
    void clearTable();
    std::size_t tableBytes() const;

    // Chooses the move of the side to move. Returns within the budget, or soon after the
    // cancel flag is set (the move found so far, possibly none, comes back then). A depth
    // or node limit makes the choice independent of the machine's speed and load, for tests
    // and matches; the time budget still holds.
    SearchResult chooseMove(const BoardSetup& position, std::chrono::milliseconds budget,
                            const std::atomic<bool>& cancel, int maxDepth = MaxSearchDepth,
                            uint64_t nodeBudget = NoNodeLimit);

private:
    class Search;
    std::unique_ptr<Search> search_;
};

} // namespace quintora::master
