// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Posts travel as queued calls tagged with the job's number; stop() joins the thread and
// moves the number on, so a post already queued by then finds itself stale and is dropped.
#include "ui/play/WorkerThread.h"

namespace quintora {

void WorkerThread::start(std::function<void(uint64_t job)> job)
{
    stop();
    cancelled_ = false;
    const uint64_t number = job_;
    thread_.reset(QThread::create([job = std::move(job), number] { job(number); }));
    thread_->start();
}

void WorkerThread::post(uint64_t job, std::function<void()> call)
{
    QMetaObject::invokeMethod(
        &owner_,
        [this, job, call = std::move(call)] {
            if (job == job_)
                call();
        },
        Qt::QueuedConnection);
}

void WorkerThread::stop()
{
    if (thread_) {
        cancelled_ = true;
        thread_->wait();
        thread_.reset();
    }
    ++job_;
}

void WorkerThread::join()
{
    if (!thread_)
        return;
    thread_->wait();
    thread_.reset();
}

} // namespace quintora
