// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a tournament manager tells the engine with INFO lines (time limits, memory, rule),
// and the thinking time and table size that follow from it. INFO is never answered, so
// values that cannot be read are ignored.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quintora::pbrain {

// The skill level of the Master engine, above the game's three.
inline constexpr int32_t MasterLevel = 4;

class ManagerInfo {
public:
    // Takes "key value" (the text after INFO); unknown keys and unreadable values change nothing.
    void apply(std::string_view keyAndValue);

    // Thinking time for the next move: within the time per turn and a share of what is left
    // of the match, with room for answering.
    std::chrono::milliseconds moveBudget() const;
    // Counts the time a move took against the match when the manager does not send time_left.
    // A busy machine makes the next budgets smaller: a move that ran past its budget, or one
    // that got less than half a processor (`processor`: the processor time it had).
    void spend(std::chrono::milliseconds used, std::chrono::milliseconds budget, std::chrono::milliseconds processor);
    // Nodes the search may visit per move (`max_node`), so that a match plays the same on a
    // busy machine as on an idle one; none when not given. The time budget holds as well.
    std::optional<uint64_t> nodeBudget() const { return maxNodes_; }
    // Bytes for the transposition table: half of the manager's memory limit.
    std::size_t tableBytes() const;
    // Whether only exactly five in a row wins.
    bool exactlyFive() const;
    // The rule number last given, when the level cannot play it.
    std::optional<int64_t> unsupportedRule(int32_t skillLevel) const;

private:
    std::optional<int64_t> timeoutTurn_;
    int64_t timeoutMatch_ = 0; // 0: no limit
    std::optional<int64_t> timeLeft_;
    int64_t spent_ = 0;
    int64_t lateness_ = 0;  // recent overrun of the budget, halved by every move on time
    bool starved_ = false;  // the last move got less than half a processor
    int64_t maxMemory_ = 0; // 0: no limit
    std::optional<uint64_t> maxNodes_;
    int64_t rule_ = 0;
};

} // namespace quintora::pbrain
