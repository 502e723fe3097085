// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lets the Master engine choose a cell on a thread of its own, so that the window keeps
// painting and its menus keep working while the computer thinks.
#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/Position.h"
#include "ui/play/WorkerThread.h"

namespace quintora {

namespace master {
class MasterEngine;
}

class ComputerThinker : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(std::optional<Cell>)>;

    explicit ComputerThinker(QObject* parent = nullptr);
    // Cancels a search still running: no thread outlives the thinker.
    ~ComputerThinker() override;

    // Starts choosing the cell of `side` (CellHuman or CellComputer) on a copy of the
    // position; `answer` then runs on this object's thread, unless cancel() came first.
    // A search still running is cancelled first. The seed makes the engine's pick among
    // near-equal cells follow the game's own random numbers.
    void start(const Position& position, uint8_t side, uint32_t seed, Answer answer);
    // Stops the search and waits for its thread; no answer of it runs afterwards.
    void cancel();
    bool isThinking() const { return answer_ != nullptr; }

    // The longest the engine may think for one cell.
    void setBudget(std::chrono::milliseconds budget) { budget_ = budget; }

signals:
    void thinkingChanged(bool thinking);

private:
    void finish(std::optional<Cell> cell);

    std::unique_ptr<master::MasterEngine> engine_; // made at the first search, kept for the next
    std::unique_ptr<Position> position_;           // the copy the worker reads
    std::chrono::milliseconds budget_{1000};
    Answer answer_;
    WorkerThread worker_{*this}; // last: its thread stops before what it reads goes
};

} // namespace quintora
