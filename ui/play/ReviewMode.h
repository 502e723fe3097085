// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The review on the board: Master's look at the game runs off the window thread with its
// progress shown, then the board steps through the mistakes with undo and redo, the move
// played and the better cell marked and a sentence saying what happened.
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "opponent/GameReview.h"

namespace quintora {

struct AppContext;
class GameView;
class BoardWidget;
class GameAnnouncer;
class ReviewRunner;

class ReviewMode : public QObject {
    Q_OBJECT
public:
    // `boardMoved` runs after the review has moved the board or changed what it says, so
    // that the window follows as after any command.
    ReviewMode(AppContext& app, GameView& view, BoardWidget& board, GameAnnouncer& announcer,
               std::function<void()> boardMoved, QObject* parent);

    // Reviews the turns on the board since the last new game or load; false when there are none.
    bool start();
    // Whether a review runs or its result is shown.
    bool isOn() const { return on_; }
    bool isRunning() const;
    // To the next (+1) or the previous (-1) mistake; false when there is none that way.
    bool step(int direction);
    // Stops the review and takes its marks and text off the board; the board stays where
    // it is, so redo goes on to the end of the game.
    void end();
    // Reads what the board shows now to a screen reader.
    void tell() const;

private:
    struct Found {
        int32_t record = 0; // history index of the move
        uint8_t side = 0;
        MistakeKind kind = MistakeKind::LosingMove;
        Cell played;
        Cell better;
    };

    void showResult(const std::vector<Mistake>& mistakes);
    void show(std::size_t index);
    void moveBoardTo(int32_t top);
    void wipeMarks();
    QString sentence(std::size_t index) const;

    AppContext& app_;
    GameView& view_;
    BoardWidget& board_;
    GameAnnouncer& announcer_;
    std::function<void()> boardMoved_;
    ReviewRunner* runner_ = nullptr;
    std::vector<int32_t> records_; // the history index of each reviewed move
    std::vector<Found> found_;
    std::optional<std::size_t> current_;
    QString text_;
    bool on_ = false;
};

} // namespace quintora
