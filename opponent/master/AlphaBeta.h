// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Principal-variation alpha-beta search with iterative deepening over the few most
// promising cells of each position, a transposition table and killer/history ordering.
#include "opponent/master/Board.h"
#include "opponent/master/Deadline.h"
#include "opponent/master/TranspositionTable.h"
#include <array>
#include <cstddef>
#include <cstdint>

namespace quintora::master {

inline constexpr int WinScore = 30000;
inline constexpr int WinThreshold = WinScore - 1000; // scores above are forced wins

struct RootMove {
    int cell = -1;
    int score = 0;
    bool exact = false; // false: the score is only an upper bound below the best - margin
};

class AlphaBeta {
public:
    static constexpr int MaxRootMoves = 40;

    explicit AlphaBeta(std::size_t tableBytes) : table_(tableBytes) {}

    void clearTable() { table_.clear(); }
    std::size_t tableBytes() const { return table_.bytes(); }

    // The most promising cells for the side to move, best first, at most `width`.
    int candidates(Board& board, int ply, int width, int ttMove, int* out);

    // Deepens until the deadline, until `lastStart` of its time or nodes is used (no new
    // iteration starts then), or to `maxDepth`. Root moves within `margin` of the best get
    // exact scores. Returns the depth of the last iteration that finished at least its first
    // move (0: none did, the root moves keep their order); when the deadline cut it, the
    // moves it finished come first.
    int run(Board& board, Deadline& deadline, double lastStart, int maxDepth, int margin, const int* rootCells,
            int rootCount);

    const RootMove* rootMoves() const { return root_.data(); }
    int rootCount() const { return rootCount_; }

private:
    static constexpr int MaxPly = 64;

    int search(int depth, int alpha, int beta, int ply);
    int searchRoot(int depth, int margin);
    int evaluate() const;

    Board* board_ = nullptr;
    Deadline* deadline_ = nullptr;
    TranspositionTable table_;
    std::array<std::array<int, 2>, MaxPly> killers_{};
    std::array<std::array<int32_t, GridCells>, 2> history_{};
    std::array<std::array<uint64_t, MaxMoves>, MaxPly> ranked_{};
    std::array<std::array<int, MaxRootMoves>, MaxPly> moves_{};
    std::array<RootMove, MaxRootMoves> root_{};
    std::array<RootMove, MaxRootMoves> finished_{};
    int rootCount_ = 0;
    int searched_ = 0; // root moves the current iteration has finished
};

} // namespace quintora::master
