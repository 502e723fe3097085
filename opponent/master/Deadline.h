// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When a search must stop: a point in time, a number of nodes or a cancel flag from another
// thread, looked at every few hundred nodes so that stopping is prompt but the clock stays
// cheap.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace quintora::master {

inline constexpr uint64_t NoNodeLimit = std::numeric_limits<uint64_t>::max();

class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    // `longestGap`: the longest pause between two looks at the clock seen so far in this move.
    Deadline(Clock::time_point end, const std::atomic<bool>& cancel, Clock::duration longestGap = {},
             uint64_t nodeLimit = NoNodeLimit)
        : start_(Clock::now()), end_(end), cancel_(cancel), longestGap_(longestGap), nodeLimit_(nodeLimit)
    {
    }

    // Counts a node; true once the search has to stop.
    bool tick()
    {
        if ((++nodes_ & 255) == 0)
            check();
        return stopped_;
    }
    // A machine busy with other work pauses the search now and then; the longest pause seen
    // is kept free before the end, so that one more pause still leaves the answer on time.
    bool check()
    {
        if (stopped_)
            return true;
        const Clock::time_point now = Clock::now();
        if (lastLook_ != Clock::time_point{})
            longestGap_ = std::max(longestGap_, now - lastLook_);
        lastLook_ = now;
        stopped_ = cancel_.load(std::memory_order_relaxed) || now + 2 * longestGap_ >= end_ || nodes_ >= nodeLimit_;
        return stopped_;
    }
    // Whether this share of the time or of the nodes is used up.
    bool passed(double share) const
    {
        const auto time = std::chrono::duration_cast<Clock::duration>((end_ - start_) * share);
        return Clock::now() >= start_ + time
               || (nodeLimit_ != NoNodeLimit && static_cast<double>(nodes_) >= static_cast<double>(nodeLimit_) * share);
    }
    bool stopped() const { return stopped_; }
    uint64_t nodes() const { return nodes_; }
    uint64_t nodeLimit() const { return nodeLimit_; }
    Clock::time_point end() const { return end_; }
    Clock::duration longestGap() const { return longestGap_; }
    const std::atomic<bool>& cancelFlag() const { return cancel_; }

private:
    Clock::time_point start_;
    Clock::time_point end_;
    const std::atomic<bool>& cancel_;
    Clock::duration longestGap_;
    uint64_t nodeLimit_;
    Clock::time_point lastLook_{};
    uint64_t nodes_ = 0;
    bool stopped_ = false;
};

} // namespace quintora::master
