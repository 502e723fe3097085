// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "MainWindowFixture.h"
#include "core/Position.h"
#include "files/TextKeys.h"
#include "game/SavedGame.h"

#include <sys/stat.h>
#include <unistd.h>

namespace quintora::test {
namespace {

class FilesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        stored->setValue("Skill", 3);
        start();
        window->commands().setFilePickers(
            [this](const QString& filter, const QString&) {
                filters << filter;
                return chosen;
            },
            [this](const QString& filter, const QString&) {
                filters << filter;
                return chosen;
            });
        window->commands().setErrorReporter([this](const QString& message) { errors << message; });
        window->commands().setReplaceConfirmer([this](const QString& question) {
            questions << question;
            return replace;
        });
    }
    void play(int x, int y) { click((x - 1) * 20 + 10, (y - 1) * 20 + 10); }

    QString chosen;
    QStringList filters;
    QStringList errors;
    QStringList questions;
    bool replace = false; // the answer to the question before replacing a file
};

TEST_F(FilesTest, SavedGameComesBackWithItsSizeSkillSkinAndLine)
{
    item("size12")->trigger();
    item("skinAction3")->trigger();
    // Four turns' worth of stones, so that the file is one that play could leave.
    for (int x = 1; x <= 4; ++x) {
        app.state.cell(x, 2) = CellHuman;
        app.state.cell(2 * x, 9) = CellComputer;
    }
    window->drawWholeBoard();
    play(5, 2); // the human's five
    ASSERT_EQ(app.state.gameResult, GameResult::HumanFive);
    const QImage finished = window->board().picture();
    chosen = folder.filePath("won");
    window->commands().saveGame();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(filters.value(0), app.text(TextKey::SavedGames) + " (*.sav)");
    EXPECT_EQ(QFile(folder.filePath("won.sav")).size(), 10432);

    item("size20")->trigger();
    item("intermediateAction")->trigger();
    item("skinAction1")->trigger();
    chosen = folder.filePath("won.sav");
    window->commands().loadGame();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(app.state.boardSize, 12);
    EXPECT_EQ(app.state.gameResult, GameResult::HumanFive);
    EXPECT_EQ(app.settings.skillLevel, 3);
    EXPECT_EQ(app.settings.skinIndex, 3);
    EXPECT_TRUE(item("size12")->isChecked());
    EXPECT_TRUE(item("expertAction")->isChecked());
    EXPECT_TRUE(item("skinAction3")->isChecked());
    EXPECT_EQ(window->size(), QSize(264, 330));
    EXPECT_EQ(window->board().picture(), finished); // the board and its winning line

    // A finished game takes no stone; undo and redo have nothing to work on yet.
    play(7, 7);
    window->commands().undo();
    window->commands().redo();
    EXPECT_EQ(app.state.cell(7, 7), CellEmpty);
    EXPECT_EQ(app.state.history.top, 0);
}

TEST_F(FilesTest, BrokenFileIsRefusedAndTheGameStays)
{
    play(5, 5);
    const GameState before = app.state;
    const QImage picture = window->board().picture();
    QFile broken(folder.filePath("broken.sav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(100, '\x07'));
    broken.close();
    chosen = broken.fileName();
    window->commands().loadGame();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("broken.sav"));
    EXPECT_EQ(app.state.board, before.board);
    EXPECT_EQ(app.state.moveNumber, before.moveNumber);
    EXPECT_EQ(app.state.history.top, before.history.top);
    EXPECT_EQ(window->board().picture(), picture);
}

TEST_F(FilesTest, SaveNeedsAMoveAndReportsAFailedWrite)
{
    chosen = folder.filePath("empty");
    window->commands().saveGame();
    EXPECT_FALSE(QFile::exists(folder.filePath("empty.sav")));
    EXPECT_TRUE(filters.isEmpty()); // no dialog before the first move

    play(5, 5);
    chosen = folder.filePath("no-such-folder/game");
    window->commands().saveGame();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("no-such-folder/game.sav"));
}

// A save never replaces a file unasked: the question names the file the save would write,
// ".sav" added, in the game's language.
TEST_F(FilesTest, SavingOverAnExistingFileAsksFirst)
{
    struct Case {
        const char* name;
        const char* chosen;
        bool replace;
        bool asked;
        bool written;
    };
    const Case cases[] = {
        {"a new name", "fresh", false, false, true},
        {"the same name, replaced", "game.sav", true, true, true},
        {"the same name, kept", "game.sav", false, true, false},
        {"\".sav\" added makes it the same name", "game", false, true, false},
        {"\".sav\" added, replaced", "game", true, true, true},
    };
    play(5, 5);
    const QByteArray earlier = "an earlier file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"fresh.sav", "game.sav"})
            QFile::remove(folder.filePath(name));
        QFile existing(folder.filePath("game.sav"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write(earlier);
        existing.close();
        questions.clear();
        replace = c.replace;
        chosen = folder.filePath(c.chosen);

        window->commands().saveGame();

        const QString written = QString::fromStdString(saveFileName(chosen.toStdString()));
        if (c.asked)
            EXPECT_EQ(questions,
                      QStringList{app.text(TextKey::ReplaceExisting).arg(QDir::toNativeSeparators(written))});
        else
            EXPECT_TRUE(questions.isEmpty());
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.size(), c.written ? 10432 : earlier.size());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// A FIFO would hold the window thread for ever, and a save would replace it: both are
// refused at once, with the file's name and the reason in the game's language.
TEST_F(FilesTest, FifoIsNeitherLoadedNorReplaced)
{
    // A FIFO that blocked would hold the test up: the alarm ends it instead.
    constexpr unsigned WatchdogSeconds = 2;
    ::alarm(WatchdogSeconds);
    play(5, 5);
    const GameState before = app.state;
    chosen = folder.filePath("x.sav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
    window->commands().loadGame();
    window->commands().saveGame();
    ::alarm(0);
    ASSERT_EQ(errors.size(), 2);
    for (const QString& error : errors) {
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(chosen))) << error.toStdString();
        EXPECT_TRUE(error.contains(app.text(TextKey::NotRegularFile))) << error.toStdString();
    }
    EXPECT_TRUE(questions.isEmpty()) << "no question about replacing what is not a file";
    EXPECT_TRUE(QFileInfo(chosen).isFile() == false && QFileInfo(chosen).exists());
    EXPECT_EQ(app.state.board, before.board);
}

// The earlier file stays as it was; the player learns which file and why before the end.
TEST_F(FilesTest, UnwritableSettingsStoreDoesNotStopClosingAndIsReported)
{
    // A store whose folder is a plain file can never be written.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings unwritable(folder.filePath("blocker/Quintora.conf"), QSettings::IniFormat);
    app.store = &unwritable;
    app.state.gameResult = GameResult::ComputerFive;
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    dismiss.start(10);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(app.state.stats[2], 1); // counted, though it could not be stored
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(folder.filePath("blocker/Quintora.conf"))))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("Not a directory")) << errors[0].toStdString();
}

} // namespace
} // namespace quintora::test
