// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs Master's review of a game on a thread of its own, so that the window keeps painting
// and any command can stop it at once.
#include <QObject>

#include <functional>
#include <vector>

#include "opponent/GameReview.h"
#include "ui/play/WorkerThread.h"

namespace quintora {

class ReviewRunner : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(const std::vector<Mistake>&)>;

    explicit ReviewRunner(QObject* parent = nullptr) : QObject(parent) {}

    // Reviews on a copy of the request; `answer` then runs on this object's thread, unless
    // cancel() came first. A review still running is cancelled first.
    void start(ReviewRequest request, Answer answer);
    // Stops the review and waits for its thread; nothing of it arrives afterwards.
    void cancel();
    bool isRunning() const { return answer_ != nullptr; }

signals:
    // Positions looked at so far out of all of them, on this object's thread.
    void progressed(int done, int total);

private:
    Answer answer_;
    WorkerThread worker_{*this}; // last: its thread stops before the rest goes
};

} // namespace quintora
