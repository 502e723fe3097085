// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One job at a time on a thread of its own, for work longer than a frame: what the job posts
// back runs on the owner's thread, and only while the job is still the current one.
#include <QObject>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace quintora {

class WorkerThread {
public:
    explicit WorkerThread(QObject& owner) : owner_(owner) {}
    // Stops a job still running: no thread outlives its owner.
    ~WorkerThread() { stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Stops the job still running, then runs `job` on a new thread with its number, which
    // its posts carry.
    void start(std::function<void(uint64_t job)> job);
    // Runs `call` on the owner's thread, unless stop() came between.
    void post(uint64_t job, std::function<void()> call);
    // Sets the cancel flag and waits for the thread; nothing it posted runs afterwards.
    void stop();
    // Waits for the thread to return, from the call its job posted last.
    void join();
    const std::atomic<bool>& cancelFlag() const { return cancelled_; }

private:
    QObject& owner_;
    // A QThread rather than a bare thread: the results are posted from it, and Qt keeps
    // the bookkeeping of its own threads, not of foreign ones, tidy.
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> cancelled_{false};
    uint64_t job_ = 0; // numbers the jobs, so that a stale post is told apart
};

} // namespace quintora
