// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One worker thread at a time. Its answer travels to the window thread as a queued call
// tagged with the search's number; cancel() joins the thread and moves the number on, so an
// answer already queued by then finds itself stale and is dropped.
#include "ui/ComputerThinker.h"

#include "opponent/MasterChoice.h"
#include "opponent/master/MasterEngine.h"

namespace quintora {

ComputerThinker::ComputerThinker(QObject* parent) : QObject(parent) {}

ComputerThinker::~ComputerThinker()
{
    stopWorker();
}

void ComputerThinker::start(const Position& position, uint8_t side, uint32_t seed, Answer answer)
{
    cancel();
    if (!engine_)
        engine_ = std::make_unique<master::MasterEngine>(master::DefaultTableBytes, Random(seed));
    engine_->reseed(seed);
    position_ = std::make_unique<Position>(position);
    cancelled_ = false;
    answer_ = std::move(answer);
    const uint64_t search = ++search_;
    worker_.reset(QThread::create([this, side, search] {
        const std::optional<Cell> cell = chooseMasterCell(*engine_, *position_, side, budget_, cancelled_);
        QMetaObject::invokeMethod(this, [this, search, cell] { finish(search, cell); }, Qt::QueuedConnection);
    }));
    worker_->start();
    emit thinkingChanged(true);
}

void ComputerThinker::cancel()
{
    stopWorker();
    ++search_;
    if (answer_ == nullptr)
        return;
    answer_ = nullptr;
    emit thinkingChanged(false);
}

void ComputerThinker::stopWorker()
{
    if (!worker_)
        return;
    cancelled_ = true;
    worker_->wait();
    worker_.reset();
}

void ComputerThinker::finish(uint64_t search, std::optional<Cell> cell)
{
    if (search != search_ || answer_ == nullptr)
        return;
    // The worker posted this as its last act; the wait only waits for its return.
    if (worker_) {
        worker_->wait();
        worker_.reset();
    }
    const Answer answer = std::move(answer_);
    answer_ = nullptr;
    emit thinkingChanged(false);
    answer(cell);
}

} // namespace quintora
