// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's commands: each calls the game and then tells the window what changed.
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

#include "game/GameChange.h"
#include "game/GameView.h"
#include "game/SavedGame.h"
#include "game/Settings.h"
#include "media/KeptAudioChoice.h"

class QWidget;

namespace quintora {

struct AppContext;
class BoardWidget;
class ComputerThinker;
class GameAnnouncer;
class MusicPlayer;
class ReviewMode;

class GameCommands : public QObject {
    Q_OBJECT
public:
    // The review marks the board and tells its news through the announcer; `window` is the
    // parent of the file dialogs and message boxes.
    GameCommands(AppContext& app, GameView& view, BoardWidget& board, GameAnnouncer& announcer, MusicPlayer& music,
                 QWidget& window);

    // The file dialogs and error boxes run their own event loops; tests replace them.
    using FilePicker = std::function<QString(const QString& filter, const QString& folder)>;
    using ErrorReporter = std::function<void(const QString& message)>;
    // Asks before a save replaces an existing file; true to replace it.
    using ReplaceConfirmer = std::function<bool(const QString& question)>;
    void setFilePickers(FilePicker save, FilePicker open);
    void setReplaceConfirmer(ReplaceConfirmer confirm);
    void setErrorReporter(ErrorReporter reporter);
    void reportError(const QString& message) const;

    // Checks the stored choices, starts the music when it is on and sets up an empty board,
    // once, before the window first shows. Without the music, music and sound go off; only
    // a missing audio device keeps the stored choice for the next start, since a missing
    // piece or sound font stays missing.
    void applyStoredSettings(bool musicAvailable, bool deviceMissing);

    void newGame();
    // A left or middle press plays on the cell, a right press starts a new game.
    void pressCell(Qt::MouseButton button, int x, int y);
    void undo();
    void redo();
    void hint();
    void saveGame();
    // Opens a saved game or, by its ".psq" name, a game record.
    void loadGame();
    void saveRecord();
    // Master's review of the game on the board; the next and previous mistake; its end.
    void review();
    void nextMistake();
    void previousMistake();
    void endReview();
    bool isReviewing() const;
    void setSkill(int32_t level);
    void chooseSize(int32_t size);
    // A skin item's tag: 1..8 a fixed skin, CyclicSkinTag a new skin with every game.
    void chooseSkin(int32_t tag);
    void chooseFrame(FrameStyle style);
    void toggleMusic();
    void toggleSound();
    // No audio device after all: music and sound go off, but the player's choice is kept
    // for the next start unless the player switches either of them meanwhile.
    void switchAudioOffForMissingDevice();
    // Puts the kept choice back into the settings, before they are stored at closing.
    void restoreChoiceKeptFromMissingDevice();

    // At Master the computer's reply and the hint are chosen off the window thread.
    ComputerThinker& thinker() const { return *thinker_; }
    bool isThinking() const;
    // Whether the computer is choosing its reply (not a hint): the turn is half played.
    bool isChoosingReply() const;
    // Drops the search under way, for a command that changes the board or closes the window.
    void cancelThinking();

signals:
    // The game, a choice or a switch changed: menus, marks and the move number follow.
    void changed(GameChange what);
    // A size was chosen or a game of another size loaded.
    void sizeChanged(int32_t size);
    // The background shows the pattern of this skill level.
    void skillChanged(int32_t level);
    // The frame style or the board size changed: the window's size, shape and background follow.
    void layoutChanged();
    void thinkingChanged(bool thinking);
    // A stone was asked for where none can go: a taken cell, or any cell once the game is over.
    void stoneRefused(int x, int y);

private:
    void markFinishedGame();
    // A failed save or load: the file's name, then why.
    void reportFileError(const QString& name, const FileResult& result) const;
    void startThinking(uint8_t side);
    // After a record that ends with the human's stone the computer's reply is due, as in play.
    void replyIfDue();
    void loadRecord(const QString& chosen);
    // The board shows a newly loaded game.
    void showLoadedGame();

    bool masterPlays() const;

    AppContext& app_;
    GameView& view_;
    QWidget& window_;
    MusicPlayer& music_;
    KeptAudioChoice choiceWithoutDevice_;
    FilePicker pickSaveFile_;
    FilePicker pickOpenFile_;
    ErrorReporter reportError_;
    ReplaceConfirmer confirmReplace_;
    ComputerThinker* thinker_ = nullptr;
    ReviewMode* review_ = nullptr;
    bool choosingReply_ = false;
};

} // namespace quintora
