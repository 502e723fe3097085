// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When a search must stop: a point in time or a cancel flag from another thread, both
// looked at every few hundred nodes so that stopping is prompt but the clock stays cheap.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace quintora::master {

class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    // `longestGap`: the longest pause between two looks at the clock seen so far in this move.
    Deadline(Clock::time_point end, const std::atomic<bool>& cancel, Clock::duration longestGap = {})
        : end_(end), cancel_(cancel), longestGap_(longestGap)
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
        stopped_ = cancel_.load(std::memory_order_relaxed) || now + 2 * longestGap_ >= end_;
        return stopped_;
    }
    bool stopped() const { return stopped_; }
    uint64_t nodes() const { return nodes_; }
    Clock::time_point end() const { return end_; }
    Clock::duration longestGap() const { return longestGap_; }
    const std::atomic<bool>& cancelFlag() const { return cancel_; }

private:
    Clock::time_point end_;
    const std::atomic<bool>& cancel_;
    Clock::duration longestGap_;
    Clock::time_point lastLook_{};
    uint64_t nodes_ = 0;
    bool stopped_ = false;
};

} // namespace quintora::master
