// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands run the game's steps in the order a player sees them, then say what changed.
#include "ui/play/GameCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <limits>

#include "files/AppContext.h"
#include "game/GameRecord.h"
#include "game/Hint.h"
#include "game/SavedGame.h"
#include "game/Skins.h"
#include "game/TurnCycle.h"
#include "game/UndoRedo.h"
#include "game/WinningLines.h"
#include "media/MusicPlayer.h"
#include "media/MusicSwitches.h"
#include "ui/play/ComputerThinker.h"
#include "ui/play/ReviewMode.h"

namespace quintora {

namespace {

// Saved games go where the user can write: beside the program when that folder is
// writable (a copy unpacked by hand), else the documents folder (an installed program).
QString savedGamesFolder(const QString& dataDir)
{
    // The folder is tested anew for each dialog. One that does not exist counts as not writable,
    // so the documents folder is offered then too.
    if (QFileInfo(dataDir).isWritable())
        return dataDir;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// The window is the QObject parent and so owns this object, which in turn owns the review and the
// thinker as its children. The dialogs are held as functions, with the real ones set here as
// defaults, so that a setter can replace each before it is used.
GameCommands::GameCommands(AppContext& app, GameView& view, BoardWidget& board, GameAnnouncer& announcer,
                           MusicPlayer& music, QWidget& window)
    : QObject(&window), app_(app), view_(view), window_(window), music_(music)
{
    pickSaveFile_ = [this](const QString& filter, const QString& folder) {
        return QFileDialog::getSaveFileName(&window_, QString(), folder, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    pickOpenFile_ = [this](const QString& filter, const QString& folder) {
        return QFileDialog::getOpenFileName(&window_, QString(), folder, filter);
    };
    reportError_ = [this](const QString& message) {
        QMessageBox::critical(&window_, QStringLiteral("Quintora"), message);
    };
    // The file dialog's own question would not know of the ".sav" added after it, nor
    // speak the game's language, so the game asks for the name it will write.
    confirmReplace_ = [this](const QString& question) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quintora"), question, QMessageBox::NoButton, &window_);
        QPushButton* replace = box.addButton(app_.text(TextKey::Replace), QMessageBox::AcceptRole);
        // Cancel is the default button, so pressing Enter at once keeps the existing file. Closing
        // the box without a click on Replace counts as a refusal as well.
        box.setDefaultButton(box.addButton(app_.text(TextKey::Cancel), QMessageBox::RejectRole));
        box.exec();
        return box.clickedButton() == replace;
    };

    // The callback reads review_ only when it runs, after this assignment. ReviewMode calls it
    // whenever a result or a mistake comes on show, so stepping through mistakes announces itself.
    review_ = new ReviewMode(
        app_, view_, board, announcer,
        [this] {
            emit changed(GameChange::Review);
            review_->tell();
        },
        this);
    thinker_ = new ComputerThinker(this);
    connect(thinker_, &ComputerThinker::thinkingChanged, this, &GameCommands::thinkingChanged);
}

void GameCommands::setFilePickers(FilePicker save, FilePicker open)
{
    pickSaveFile_ = std::move(save);
    pickOpenFile_ = std::move(open);
}

void GameCommands::setReplaceConfirmer(ReplaceConfirmer confirm)
{
    confirmReplace_ = std::move(confirm);
}

void GameCommands::setErrorReporter(ErrorReporter reporter)
{
    reportError_ = std::move(reporter);
}

void GameCommands::reportError(const QString& message) const
{
    reportError_(message);
}

void GameCommands::applyStoredSettings(bool musicAvailable, bool deviceMissing)
{
    GameState& state = app_.state;
    Settings& settings = app_.settings;
    // This comes before the level, the board and the music switch are used below.
    checkStoredChoices(settings, state.boardSize);
    // Without a player music and sound stay off for this run.
    if (!musicAvailable) {
        if (deviceMissing)
            choiceWithoutDevice_.switchOff(settings);
        else
            switchAudioOff(settings);
    }

    emit skillChanged(settings.skillLevel);
    clearBoard(state, view_);
    emit layoutChanged();
    if (settings.musicOn == 1)
        music_.play();
    emit changed(GameChange::Started);
}

void GameCommands::newGame()
{
    // The review ends while the board it marked is still there, because taking its marks off
    // redraws those cells from the current state. The search is dropped before the board is
    // cleared, or its answer would land in the new game.
    review_->end();
    cancelThinking();
    quintora::newGame(app_.state, app_.settings, view_);
    emit changed(GameChange::NewGame);
}

void GameCommands::pressCell(Qt::MouseButton button, int x, int y)
{
    // A click during a review only ends it: the board shows a past position.
    if (isReviewing()) {
        endReview();
        return;
    }
    // A right press goes on to the test below, which returns for it; newGame() has already said
    // what changed.
    if (button == Qt::RightButton)
        newGame();
    // The press waits for nothing: while the computer thinks, the board takes no stone.
    if ((button != Qt::LeftButton && button != Qt::MiddleButton) || isThinking())
        return;
    GameState& state = app_.state;
    // This is worked out before the press is played, since the play itself fills the cell and may
    // end the game. Read afterwards, a stone just put on an empty cell would look refused. A press
    // outside the play cells is refused only once the game is over.
    const bool refused = state.isOver() || (state.isPlayCell(x, y) && state.cell(x, y) != CellEmpty);
    const int32_t stonesBefore = state.stoneCount;
    if (!masterPlays()) {
        playAt(state, app_.settings, app_.random, view_, x, y);
    } else if (playHumanStone(state, app_.settings, view_, x, y) && computerMustChoose(state, view_)) {
        startThinking(CellComputer);
        // The flag marks the turn as half played until the answer or cancelThinking() clears it.
        // Saving and reviewing are turned down meanwhile. A hint search leaves it false.
        choosingReply_ = true;
    }
    emit changed(state.stoneCount != stonesBefore ? GameChange::Turn : GameChange::None);
    if (refused)
        emit stoneRefused(x, y);
}

void GameCommands::undo()
{
    review_->end();
    cancelThinking();
    // The height of the history tells whether a turn was really taken back: if it goes from 3 to 2
    // the change is reported, and if it stays at 0 the window hears None.
    const int32_t turnsBefore = app_.state.history.top;
    undoTurn(app_.state, view_);
    emit changed(app_.state.history.top != turnsBefore ? GameChange::TurnTakenBack : GameChange::None);
}

void GameCommands::redo()
{
    review_->end();
    // While the computer chooses its reply there is nothing to redo; that search goes on.
    if (app_.state.history.redoCount > 0)
        cancelThinking();
    const int32_t turnsBefore = app_.state.history.top;
    redoTurn(app_.state, view_);
    emit changed(app_.state.history.top != turnsBefore ? GameChange::TurnReplayed : GameChange::None);
}

void GameCommands::hint()
{
    review_->end();
    // A search under way is left alone here, so asking for a hint cannot cost the computer its
    // reply.
    if (isThinking())
        return;
    if (!masterPlays())
        showHint(app_.state, app_.settings, app_.random, view_);
    else if (!app_.state.isOver())
        startThinking(CellHuman);
    // At Master this goes out when the search has only begun; the answer emits once more after it
    // has marked the cell.
    emit changed(GameChange::None);
}

bool GameCommands::isThinking() const
{
    return thinker_->isThinking();
}

bool GameCommands::isChoosingReply() const
{
    return choosingReply_;
}

void GameCommands::cancelThinking()
{
    // A cancelled search never runs its answer, which would otherwise clear this flag, so it has
    // to be cleared here.
    choosingReply_ = false;
    thinker_->cancel();
}

bool GameCommands::masterPlays() const
{
    return app_.settings.skillLevel == MasterSkillLevel;
}

// The engine works on a copy of the position; its cell is played or marked here, on the
// window thread, through the same game steps as at the other levels.
void GameCommands::startThinking(uint8_t side)
{
    // The seed is drawn here so that the game's random numbers are used on the window thread only;
    // the search gets just the number.
    const auto seed = static_cast<uint32_t>(app_.random(std::numeric_limits<int32_t>::max()));
    thinker_->start(app_.state, side, seed, [this, side](std::optional<Cell> cell) {
        // The flag falls before changed() goes out, so that whoever asks isChoosingReply() in
        // response finds the turn complete.
        choosingReply_ = false;
        // Without a cell the hint is passed on as 0, 0, which lies off the board, as play cells
        // count from 1.
        if (side == CellComputer)
            playChosenComputerTurn(app_.state, view_, cell);
        else
            markHint(app_.state, view_, cell ? cell->x : 0, cell ? cell->y : 0);
        emit changed(side == CellComputer ? GameChange::Turn : GameChange::None);
    });
}

void GameCommands::saveGame()
{
    // Ending the review leaves the board at the position it last showed, and the state is saved as
    // it then stands.
    review_->end();
    // A half-played turn is no game a file can keep.
    if (app_.state.moveNumber == 0 || isChoosingReply())
        return;
    const QString filter = app_.text(TextKey::SavedGames) + QStringLiteral(" (*.sav)");
    const QString chosen = pickSaveFile_(filter, savedGamesFolder(app_.dataDir));
    if (chosen.isEmpty())
        return;
    // The name is completed before the test for an existing file: for a chosen "game" the question
    // is about "game.sav".
    const QString name = QString::fromStdString(saveFileName(chosen.toStdString()));
    if (QFileInfo(name).isFile()
        && !confirmReplace_(app_.text(TextKey::ReplaceExisting).arg(QDir::toNativeSeparators(name))))
        return;
    // QFileInfo makes the path straight from the QString. A path built from a UTF-8 std::string
    // may be read in the local code page on Windows and miss names with other letters.
    const FileResult result = saveGameFile(QFileInfo(name).filesystemFilePath(), app_.state, app_.settings);
    if (!result.ok)
        reportFileError(name, result);
}

void GameCommands::reportFileError(const QString& name, const FileResult& result) const
{
    const QString reason =
        result.notRegularFile ? app_.text(TextKey::NotRegularFile) : QString::fromStdString(result.error);
    // Both texts go in with one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    reportError(QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(name), reason));
}

// The search is cancelled only once a file has been read, so a dismissed dialog or a failed load
// leaves the computer's reply on its way.
void GameCommands::loadGame()
{
    review_->end();
    const QString saved = app_.text(TextKey::SavedGames);
    const QString records = app_.text(TextKey::GameRecords);
    // The filters are separated by ";;", and the first, which shows both kinds of file, is the one
    // preselected.
    const QString filter = QStringLiteral("%1, %2 (*.sav *.psq);;%1 (*.sav);;%2 (*.psq)").arg(saved, records);
    const QString chosen = pickOpenFile_(filter, savedGamesFolder(app_.dataDir));
    if (chosen.isEmpty())
        return;
    // The ending alone decides, in either case of letters: "GAME.PSQ" is read as a record, and a
    // name with any other ending as a saved game.
    if (chosen.endsWith(QStringLiteral(".psq"), Qt::CaseInsensitive)) {
        loadRecord(chosen);
        return;
    }
    const FileResult result = loadGameFile(QFileInfo(chosen).filesystemFilePath(), app_.state, app_.settings);
    if (!result.ok) {
        reportFileError(chosen, result);
        return;
    }
    showLoadedGame();
    emit changed(GameChange::Loaded);
}

void GameCommands::loadRecord(const QString& chosen)
{
    const RecordFileResult result = loadRecordFile(QFileInfo(chosen).filesystemFilePath(), app_.state);
    if (!result.file.ok) {
        // Without a fault the failure has no line to point at, so it is reported like that of a
        // saved game. With one, the message names the line.
        if (!result.fault) {
            reportFileError(chosen, result.file);
            return;
        }
        const char* key = *result.fault == RecordFault::Board  ? TextKey::RecordBoardUnreadable
                          : *result.fault == RecordFault::Move ? TextKey::RecordMoveUnreadable
                                                               : TextKey::RecordGoesOnAfterFive;
        reportError(app_.text(key).arg(chosen).arg(result.line));
        return;
    }
    // This must come before replyIfDue(), because it cancels the search under way and would stop
    // the reply just begun.
    showLoadedGame();
    replyIfDue();
    emit changed(GameChange::Loaded);
}

void GameCommands::showLoadedGame()
{
    // The search worked on a copy of the board just replaced; its answer must not land.
    cancelThinking();
    emit skillChanged(app_.settings.skillLevel);
    view_.drawWholeBoard();
    emit layoutChanged();
    markFinishedGame();
    emit sizeChanged(app_.state.boardSize);
}

void GameCommands::replyIfDue()
{
    GameState& state = app_.state;
    // The empty history is ruled out before last() is asked for its player.
    if (state.isOver() || state.history.top == 0 || state.history.last().player != CellHuman)
        return;
    if (!masterPlays()) {
        playComputerTurn(state, app_.settings, app_.random, view_);
    } else if (computerMustChoose(state, view_)) {
        startThinking(CellComputer);
        choosingReply_ = true;
    }
}

// Unlike saveGame() this asks for moves in the history, not for a move number: a board whose
// stones came without a history has nothing to record.
void GameCommands::saveRecord()
{
    review_->end();
    // A half-played turn is no game a record can keep.
    if (app_.state.history.top == 0 || isChoosingReply())
        return;
    const QString filter = app_.text(TextKey::GameRecords) + QStringLiteral(" (*.psq)");
    const QString chosen = pickSaveFile_(filter, savedGamesFolder(app_.dataDir));
    if (chosen.isEmpty())
        return;
    const QString name = QString::fromStdString(saveFileName(chosen.toStdString(), ".psq"));
    if (QFileInfo(name).isFile()
        && !confirmReplace_(app_.text(TextKey::ReplaceExisting).arg(QDir::toNativeSeparators(name))))
        return;
    const FileResult result = saveRecordFile(QFileInfo(name).filesystemFilePath(), app_.state);
    if (!result.ok)
        reportFileError(name, result);
}

void GameCommands::review()
{
    if (isChoosingReply())
        return;
    // A reply has been ruled out above, so only a hint search can be dropped here.
    cancelThinking();
    if (review_->start()) {
        emit changed(GameChange::Review);
        review_->tell();
    }
}

void GameCommands::nextMistake()
{
    review_->step(1);
}

void GameCommands::previousMistake()
{
    review_->step(-1);
}

void GameCommands::endReview()
{
    // Without this test a call outside a review would announce a change that never happened. The
    // other commands end the review directly, as they report a change of their own.
    if (!review_->isOn())
        return;
    review_->end();
    emit changed(GameChange::Review);
}

bool GameCommands::isReviewing() const
{
    return review_->isOn();
}

void GameCommands::setSkill(int32_t level)
{
    review_->end();
    cancelThinking();
    // The level is stored first because the new game is set up from the settings.
    app_.settings.skillLevel = level;
    quintora::newGame(app_.state, app_.settings, view_);
    emit skillChanged(level);
    emit changed(GameChange::NewGame);
}

void GameCommands::chooseSize(int32_t size)
{
    review_->end();
    cancelThinking();
    // The size is stored before layoutChanged(), which carries no value, so its receivers find the
    // new size in the state.
    app_.state.boardSize = size;
    emit layoutChanged();
    quintora::newGame(app_.state, app_.settings, view_);
    emit sizeChanged(size);
    emit changed(GameChange::NewGame);
}

void GameCommands::chooseSkin(int32_t tag)
{
    // A search goes on through a change of skin or frame, since the position it works on stays the
    // same.
    review_->end();
    app_.settings.skinIndex = skinIndexAfterPick(app_.settings.skinIndex, tag);
    view_.drawWholeBoard();
    markFinishedGame();
    emit changed(GameChange::None);
}

void GameCommands::chooseFrame(FrameStyle style)
{
    review_->end();
    app_.settings.frameStyle = style;
    view_.drawWholeBoard();
    emit layoutChanged();
    // The marks come last, since drawing the whole board again would cover them.
    markFinishedGame();
    emit changed(GameChange::None);
}

void GameCommands::toggleMusic()
{
    review_->end();
    // A switch made by hand outranks the kept choice, which must not come back over it at closing.
    // Either switch drops the whole kept choice.
    choiceWithoutDevice_.forget();
    quintora::toggleMusic(app_.settings, music_);
    emit changed(GameChange::None);
}

void GameCommands::toggleSound()
{
    review_->end();
    choiceWithoutDevice_.forget();
    quintora::toggleSound(app_.settings);
    emit changed(GameChange::None);
}

void GameCommands::switchAudioOffForMissingDevice()
{
    choiceWithoutDevice_.switchOff(app_.settings);
    emit changed(GameChange::None);
}

void GameCommands::restoreChoiceKeptFromMissingDevice()
{
    choiceWithoutDevice_.putBack(app_.settings);
}

// A redrawn board shows the fives of a finished game again.
void GameCommands::markFinishedGame()
{
    // The last move is taken as the stone that completed the five. A draw or a game still going on
    // marks nothing.
    const GameState& state = app_.state;
    if (state.gameResult == GameResult::HumanFive || state.gameResult == GameResult::ComputerFive)
        markWinningLines(state, view_, state.moveX, state.moveY);
}

} // namespace quintora
