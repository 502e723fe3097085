// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Master looks back over a finished or unfinished game for the two mistakes that decide a
// game of five in a row: giving up a forced win, and a move after which the other side
// can force one.
#include "core/Position.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quintora {

struct PlayedMove {
    Cell cell;
    uint8_t side = CellHuman; // CellHuman or CellComputer
};

enum class MistakeKind {
    MissedWinByFours,          // the mover had a win by fours alone and gave it up
    MissedWinByThreesAndFours, // the mover had a win by threes and fours and gave it up
    LosingMove,                // after the move the other side could force a win
};

struct Mistake {
    std::size_t move = 0; // index into the reviewed moves
    MistakeKind kind = MistakeKind::LosingMove;
    Cell better; // the winning move, or a move after which no forced win was found
};

struct ReviewRequest {
    int32_t boardSize = 0;
    std::vector<PlayedMove> startingStones; // on the board before the first move (a loaded snapshot)
    std::vector<PlayedMove> moves;          // in the order played
    bool computerReviewed = false;          // the human's moves are always reviewed
    std::chrono::milliseconds budgetPerPosition{200};
};

// Positions looked at so far out of all of them; called on the reviewing thread.
using ReviewProgress = std::function<void(int done, int total)>;

// The mistakes in the order of the moves, at most one a move; none when cancelled. A move
// judged a missed win is not judged a losing move too. The last move of a game that stops
// without a five is only judged as a losing move: nothing shows what the mover meant next.
std::optional<std::vector<Mistake>> reviewGame(const ReviewRequest& request, const std::atomic<bool>& cancel,
                                               const ReviewProgress& progress = {});

} // namespace quintora
