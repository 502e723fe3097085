// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>

#include "MainWindowFixture.h"
#include "core/Position.h"

namespace quintora::testing {
namespace {

// Saves and loads games through the window's commands and checks what happens when a file or the
// settings store fails. The fixture replaces the file dialogs and the error message with functions
// that answer from chosen and record into filters and errors, so no dialog waits for a user. A
// test sets chosen before it calls saveGame() or loadGame(), then compares the game state, the
// menus and the board's picture.
class FilesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        stored->setValue("Skill", 3);
        start();
        // Both pickers read chosen when they are called, so it can change between saving and
        // loading. An empty filters list afterwards proves that no picker was asked.
        window->commands().setFilePickers([this](const QString& filter, const QString&) { filters << filter; return chosen; },
                               [this](const QString& filter, const QString&) { filters << filter; return chosen; });
        window->commands().setErrorReporter([this](const QString& message) { errors << message; });
    }
    // Clicks the middle of a cell: play(5, 2) clicks at (90, 30).
    void play(int x, int y) { click((x - 1) * 20 + 10, (y - 1) * 20 + 10); }

    QString chosen;
    QStringList filters;
    QStringList errors;
};

TEST_F(FilesTest, SavedGameComesBackWithItsSizeSkillSkinAndLine)
{
    item("size12")->trigger();
    item("skinAction3")->trigger();
    // Four turns' worth of stones, so that the file is one that play could leave.
    for (int x = 1; x <= 4; ++x) {
        // The player gets 1 to 4 in row 2, one short of five, and the computer 2, 4, 6 and 8 in
        // row 9, with gaps so that it has no line of its own.
        app.state.cell(x, 2) = CellHuman;
        app.state.cell(2 * x, 9) = CellComputer;
    }
    window->drawWholeBoard();
    play(5, 2); // the human's five
    ASSERT_EQ(app.state.gameResult, GameResult::HumanFive);
    const QImage finished = window->board().picture();
    // Given without an ending: saving has to add .sav, as the size check on won.sav shows.
    chosen = folder.filePath("won");
    window->commands().saveGame();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(filters.value(0), app.text("s35") + " (*.sav)");
    EXPECT_EQ(QFile(folder.filePath("won.sav")).size(), 10432);

    // Size, skill and skin are all changed before loading, so the values found afterwards can only
    // come from the file.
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
    // Loading starts with an empty history, so undo() has no turn to take back from the finished
    // game.
    EXPECT_EQ(app.state.history.top, 0);
}

TEST_F(FilesTest, BrokenFileIsRefusedAndTheGameStays)
{
    play(5, 5);
    // A full copy of the state, taken before the attempt, shows that a refused file leaves nothing
    // half loaded.
    const GameState before = app.state;
    const QImage picture = window->board().picture();
    QFile broken(folder.filePath("broken.sav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A hundred bytes are far fewer than the 10432 of a saved game.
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
    // chosen was already set, so the missing file alone would not show whether the dialog was
    // skipped.
    EXPECT_TRUE(filters.isEmpty()); // no dialog before the first move

    play(5, 5);
    chosen = folder.filePath("no-such-folder/game");
    window->commands().saveGame();
    ASSERT_EQ(errors.size(), 1);
    // The message names the file with the ending added, the path that was really tried.
    EXPECT_TRUE(errors[0].contains("no-such-folder/game.sav"));
}

TEST_F(FilesTest, UnwritableSettingsStoreDoesNotStopClosing)
{
    // A store whose folder is a plain file can never be written.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings unwritable(folder.filePath("blocker/Quintora.conf"), QSettings::IniFormat);
    app.store = &unwritable;
    // A finished game gives closing a result to count, which is what leads to the store that
    // cannot be written.
    app.state.gameResult = GameResult::ComputerFive;
    QTimer dismiss;
    // Closing may open a modal dialog, which runs its own event loop inside close(). The timer
    // fires in that loop and accepts the dialog, so it has to be started before close(). It
    // repeats, so a second dialog would be accepted as well.
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    dismiss.start(10);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(app.state.stats[2], 1); // counted, though it could not be stored
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace quintora::testing
