// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A human's mistake is shown before it was played (its turn taken back), a computer's just
// after it: both are places undo reaches, and the better cell is empty in both.
#include "ui/play/ReviewMode.h"

#include "files/AppContext.h"
#include "game/UndoRedo.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/CellNames.h"
#include "ui/board/GameAnnouncer.h"
#include "ui/play/ReviewRunner.h"

namespace quintora {

namespace {

using namespace std::chrono_literals;

// Long enough for Master's threat searches on a crowded board, short enough that a game
// of 40 moves is looked at in a few seconds.
constexpr auto BudgetPerPosition = 200ms;

const char* sentenceKey(uint8_t side, MistakeKind kind)
{
    const bool human = side == CellHuman;
    switch (kind) {
    case MistakeKind::MissedWinByFours: return human ? TextKey::YouMissedWinByFours : TextKey::ComputerMissedWinByFours;
    case MistakeKind::MissedWinByThreesAndFours:
        return human ? TextKey::YouMissedWinByThreesAndFours : TextKey::ComputerMissedWinByThreesAndFours;
    case MistakeKind::LosingMove: return human ? TextKey::YouLetComputerWin : TextKey::ComputerLetYouWin;
    }
    return TextKey::YouLetComputerWin;
}

} // namespace

ReviewMode::ReviewMode(AppContext& app, GameView& view, BoardWidget& board, GameAnnouncer& announcer,
                       std::function<void()> boardMoved, QObject* parent)
    : QObject(parent), app_(app), view_(view), board_(board), announcer_(announcer), boardMoved_(std::move(boardMoved))
{
    runner_ = new ReviewRunner(this);
    connect(runner_, &ReviewRunner::progressed, this, [this](int done, int total) {
        text_ = app_.text(TextKey::ReviewProgress).arg(done).arg(total);
        board_.setCaption(text_, false);
    });
}

bool ReviewMode::isRunning() const
{
    return runner_->isRunning();
}

bool ReviewMode::start()
{
    end();
    const GameState& state = app_.state;
    ReviewRequest request;
    request.boardSize = state.boardSize;
    request.computerReviewed = app_.settings.skillLevel >= MinSkillLevel && app_.settings.skillLevel < MasterSkillLevel;
    request.budgetPerPosition = BudgetPerPosition;
    // The stones of a loaded snapshot are on the board before the first move of the history.
    Position start = state;
    for (int32_t i = 1; i <= state.history.top; ++i) {
        const MoveRecord& record = state.history.records[static_cast<std::size_t>(i)];
        if (!state.isPlayCell(record.x, record.y))
            continue;
        start.cell(record.x, record.y) = CellEmpty;
        request.moves.push_back(
            {{static_cast<uint16_t>(record.x), static_cast<uint16_t>(record.y)}, static_cast<uint8_t>(record.player)});
        records_.push_back(i);
    }
    if (request.moves.empty()) {
        records_.clear();
        return false;
    }
    for (int y = 1; y <= state.boardSize; ++y)
        for (int x = 1; x <= state.boardSize; ++x)
            if (start.cell(x, y) == CellHuman || start.cell(x, y) == CellComputer)
                request.startingStones.push_back(
                    {{static_cast<uint16_t>(x), static_cast<uint16_t>(y)}, start.cell(x, y)});
    on_ = true;
    // The positions looked at: one before each move, and the last one unless a five ended the game.
    const bool endsInFive = state.gameResult == GameResult::HumanFive || state.gameResult == GameResult::ComputerFive;
    text_ = app_.text(TextKey::ReviewProgress).arg(0).arg(request.moves.size() + (endsInFive ? 0 : 1));
    board_.setCaption(text_, false);
    runner_->start(std::move(request), [this](const std::vector<Mistake>& mistakes) { showResult(mistakes); });
    return true;
}

void ReviewMode::showResult(const std::vector<Mistake>& mistakes)
{
    const GameState& state = app_.state;
    for (const Mistake& mistake : mistakes) {
        const int32_t record = records_[mistake.move];
        const MoveRecord& move = state.history.records[static_cast<std::size_t>(record)];
        found_.push_back({record,
                          static_cast<uint8_t>(move.player),
                          mistake.kind,
                          {static_cast<uint16_t>(move.x), static_cast<uint16_t>(move.y)},
                          mistake.better});
    }
    if (found_.empty()) {
        text_ = app_.text(TextKey::ReviewFoundNothing);
        board_.setCaption(text_, false);
        boardMoved_();
        return;
    }
    show(0);
}

bool ReviewMode::step(int direction)
{
    if (!on_ || !current_)
        return false;
    const auto next = static_cast<std::ptrdiff_t>(*current_) + direction;
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(found_.size()))
        return false;
    show(static_cast<std::size_t>(next));
    return true;
}

void ReviewMode::show(std::size_t index)
{
    wipeMarks();
    const Found& mistake = found_[index];
    moveBoardTo(mistake.side == CellHuman ? mistake.record - 1 : mistake.record);
    current_ = index;
    board_.drawPlayedMark(mistake.played.x, mistake.played.y);
    board_.drawHintMark(mistake.better.x, mistake.better.y);
    // The text goes to the edge away from the marks.
    const bool marksLow = mistake.played.y + mistake.better.y > app_.state.boardSize + 1;
    text_ = sentence(index);
    board_.setCaption(text_, marksLow);
    boardMoved_();
}

QString ReviewMode::sentence(std::size_t index) const
{
    const Found& mistake = found_[index];
    const QString what =
        app_.text(sentenceKey(mistake.side, mistake.kind)).arg(cellLabel(mistake.better.x, mistake.better.y));
    // Turns are numbered as the band above the board counts them: by the human's moves.
    const int32_t turn = (mistake.record + 1) / 2;
    return app_.text(TextKey::MistakeHeading).arg(index + 1).arg(found_.size()).arg(turn) + QLatin1Char(' ') + what;
}

void ReviewMode::moveBoardTo(int32_t top)
{
    GameState& state = app_.state;
    while (state.history.top > top) {
        const int32_t before = state.history.top;
        undoTurn(state, view_);
        if (state.history.top == before)
            break;
    }
    while (state.history.top < top) {
        const int32_t before = state.history.top;
        redoTurn(state, view_);
        if (state.history.top == before)
            break;
    }
}

void ReviewMode::wipeMarks()
{
    if (!current_)
        return;
    const GameState& state = app_.state;
    const Found& shown = found_[*current_];
    for (const Cell cell : {shown.played, shown.better})
        view_.drawTile(cell.x, cell.y, state.cell(cell.x, cell.y));
}

void ReviewMode::tell() const
{
    if (!on_ || text_.isEmpty())
        return;
    const Cell at = current_ ? found_[*current_].played : Cell{};
    announcer_.tell(text_, at.x, at.y);
}

void ReviewMode::end()
{
    runner_->cancel();
    wipeMarks();
    board_.setCaption(QString(), false);
    records_.clear();
    found_.clear();
    current_.reset();
    text_.clear();
    on_ = false;
}

} // namespace quintora
