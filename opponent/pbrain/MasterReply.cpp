// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/pbrain/MasterReply.h"
#include "opponent/MasterChoice.h"
#include <atomic>
#include <new>

namespace quintora::pbrain {

namespace {
constexpr std::size_t FallbackTableBytes = std::size_t{1} << 20;
}

void MasterReply::prepare(std::size_t tableBytes)
{
    if (engine_ && engineBytes_ == tableBytes)
        return;
    engine_.reset();
    engineBytes_ = tableBytes;
    try {
        engine_ = std::make_unique<master::MasterEngine>(tableBytes, Random(seed_));
    } catch (const std::bad_alloc&) {
        // The system would not give what the manager allowed: play on with a small table.
        engine_ = std::make_unique<master::MasterEngine>(FallbackTableBytes, Random(seed_));
    }
}

MasterAnswer MasterReply::choose(const Position& state, bool exactlyFive, std::chrono::milliseconds budget,
                                 std::optional<uint64_t> nodeBudget, std::size_t tableBytes)
{
    using namespace master;
    const Rule rule = exactlyFive ? Rule::ExactlyFive : Rule::FiveOrMore;
    const master::BoardSetup position = masterPosition(state, CellComputer);
    if (hasWinningLine(position, FirstSideCode, rule))
        return {ReplyOutcome::OpponentWon};
    prepare(tableBytes);
    engine_->setRule(rule);
    // Nothing stops a protocol search early but its budget.
    static const std::atomic<bool> neverCancelled{false};
    const SearchResult result =
        engine_->chooseMove(position, budget, neverCancelled, MaxSearchDepth, nodeBudget.value_or(NoNodeLimit));
    if (!result.move)
        return {ReplyOutcome::BoardFull};
    return {ReplyOutcome::Move, result.move->x, result.move->y};
}

} // namespace quintora::pbrain
