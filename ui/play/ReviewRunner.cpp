// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/play/ReviewRunner.h"

namespace quintora {

void ReviewRunner::start(ReviewRequest request, Answer answer)
{
    cancel();
    answer_ = std::move(answer);
    worker_.start([this, request = std::move(request)](uint64_t job) {
        // This is called on the worker thread, so the signal is posted to be emitted on the
        // object's own.
        const auto report = [this, job](int done, int total) {
            worker_.post(job, [this, done, total] { emit progressed(done, total); });
        };
        const std::optional<std::vector<Mistake>> mistakes = reviewGame(request, worker_.cancelFlag(), report);
        if (!mistakes)
            return;
        worker_.post(job, [this, found = *mistakes] {
            worker_.join();
            // The answer is taken out before it runs, so isRunning() is already false inside it,
            // and a start() or cancel() made there cannot destroy the function being executed.
            const Answer deliver = std::move(answer_);
            answer_ = nullptr;
            if (deliver)
                deliver(found);
        });
    });
}

void ReviewRunner::cancel()
{
    worker_.stop();
    answer_ = nullptr;
}

} // namespace quintora
