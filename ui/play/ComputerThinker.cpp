// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer is the worker's last post; cancel() makes any answer already queued stale.
#include "ui/play/ComputerThinker.h"

#include "opponent/MasterChoice.h"
#include "opponent/master/MasterEngine.h"

namespace quintora {

ComputerThinker::ComputerThinker(QObject* parent) : QObject(parent)
{
}

// The job uses the engine and the position through this object, so it is stopped before they are
// destroyed. No signal is sent.
ComputerThinker::~ComputerThinker()
{
    worker_.stop();
}

void ComputerThinker::start(const Position& position, uint8_t side, uint32_t seed, Answer answer)
{
    cancel();
    if (!engine_)
        engine_ = std::make_unique<master::MasterEngine>(master::DefaultTableBytes, Random(seed));
    engine_->reseed(seed);
    // The worker reads this copy, so the caller's position may change meanwhile.
    position_ = std::make_unique<Position>(position);
    answer_ = std::move(answer);
    worker_.start([this, side](uint64_t job) {
        const std::optional<Cell> cell = chooseMasterCell(*engine_, *position_, side, budget_, worker_.cancelFlag());
        worker_.post(job, [this, cell] { finish(cell); });
    });
    emit thinkingChanged(true);
}

void ComputerThinker::cancel()
{
    worker_.stop();
    // A held answer marks a request as pending; without one there is no change to announce.
    if (answer_ == nullptr)
        return;
    answer_ = nullptr;
    emit thinkingChanged(false);
}

void ComputerThinker::finish(std::optional<Cell> cell)
{
    if (answer_ == nullptr)
        return;
    worker_.join();
    // Moved out and cleared before the call, so that the callback may start the next request
    // without its new answer being wiped.
    const Answer answer = std::move(answer_);
    answer_ = nullptr;
    emit thinkingChanged(false);
    answer(cell);
}

} // namespace quintora
