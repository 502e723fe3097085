// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Master engine answering for the protocol session: the session's board becomes the
// engine's position, the manager's limits its budget and table size.
#include "core/Position.h"
#include "core/Random.h"
#include "opponent/master/MasterEngine.h"
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

namespace quintora::pbrain {

enum class ReplyOutcome { Move, OpponentWon, BoardFull };

struct MasterAnswer {
    ReplyOutcome outcome = ReplyOutcome::BoardFull;
    int x = 0; // 1-based, for ReplyOutcome::Move
    int y = 0;
};

class MasterReply {
public:
    explicit MasterReply(uint32_t seed) : seed_(seed) {}

    // Makes the engine and its table now, outside a move's time; again only when the size changes.
    void prepare(std::size_t tableBytes);

    // The computer's cell on the session's board (computer stones CellComputer, the
    // opponent's CellHuman, blocked cells CellBorder), within the time and, when given, the
    // node budget.
    MasterAnswer choose(const Position& state, bool exactlyFive, std::chrono::milliseconds budget,
                        std::optional<uint64_t> nodeBudget, std::size_t tableBytes);

private:
    uint32_t seed_;
    std::unique_ptr<master::MasterEngine> engine_;
    std::size_t engineBytes_ = 0;
};

} // namespace quintora::pbrain
