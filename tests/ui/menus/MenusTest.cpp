// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QMenu>

#include "MainWindowFixture.h"
#include "core/Position.h"

namespace quintora::test {
namespace {

// Drives the main window's menus by triggering items and by passing keys to runShortcut, then
// compares the game state with the items' enabled and checked marks. Each test starts at skill 3,
// where the computer's reply is already on the board when a click returns. One playTurn therefore
// adds one to moveNumber and two stones to the history.
class MenusTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Stored before start(), so that the window comes up at this level.
        stored->setValue("Skill", 3);
        start();
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window->menus().runShortcut(key, modifiers);
    }
    // Plays the human's stone at a free cell of the first rows.
    void playTurn()
    {
        // Searches for a free cell because the computer's replies may have taken any of the first
        // ones.
        for (int y = 1; y <= app.state.boardSize; ++y)
            for (int x = 1; x <= app.state.boardSize; ++x)
                if (app.state.cell(x, y) == CellEmpty) {
                    // Cells count from 1 and are 20 pixels wide, and the click goes to the middle:
                    // cell (3, 1) gives (50, 10).
                    click((x - 1) * 20 + 10, (y - 1) * 20 + 10);
                    return;
                }
    }
};

TEST_F(MenusTest, UndoAndRedoKeys)
{
    playTurn();
    playTurn();
    ASSERT_EQ(app.state.moveNumber, 2);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.state.moveNumber, 1);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.state.moveNumber, 2);
    // Alt is ignored beside Ctrl, so this is a plain undo and not a redo.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(app.state.moveNumber, 1);
}

TEST_F(MenusTest, KeysOutsideTheTableRunNothing)
{
    playTurn();
    const auto board = app.state.board;
    const int32_t moves = app.state.moveNumber;
    press(Qt::Key_F2, Qt::ShiftModifier);
    press(Qt::Key_F2, Qt::AltModifier);
    press(Qt::Key_H, Qt::ControlModifier);
    press(Qt::Key_H, Qt::ShiftModifier);
    press(Qt::Key_Q);
    press(Qt::Key_X);
    EXPECT_EQ(app.state.board, board);
    EXPECT_EQ(app.state.moveNumber, moves);
    // hintX is 0 while no hint is marked, as columns start at 1.
    EXPECT_EQ(app.state.hintX, 0);

    press(Qt::Key_H);
    // H and F2 alone do work, so the silence above came from the modifiers and not from dead keys.
    EXPECT_GT(app.state.hintX, 0);
    press(Qt::Key_F2);
    EXPECT_EQ(app.state.moveNumber, 0);
}

TEST_F(MenusTest, KeysReachCommandsWhoseItemsAreDisabled)
{
    EXPECT_FALSE(item("undoAction")->isEnabled());
    EXPECT_FALSE(item("saveAction")->isEnabled());
    press(Qt::Key_Z, Qt::ControlModifier); // does nothing by its own check
    EXPECT_EQ(app.state.history.top, 0);
    playTurn();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.state.history.top, 0);
    // Undo takes back the whole turn, the human's stone and the reply, so two stones wait for
    // redo.
    EXPECT_EQ(app.state.history.redoCount, 2);
    EXPECT_TRUE(item("redoAction")->isEnabled()); // at once, without waiting for a timer
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.state.history.top, 2);
}

TEST_F(MenusTest, EnabledStatesFollowTheGameAtOnce)
{
    EXPECT_FALSE(item("undoAction")->isEnabled());
    EXPECT_FALSE(item("redoAction")->isEnabled());
    EXPECT_TRUE(item("hintAction")->isEnabled());
    EXPECT_FALSE(item("saveAction")->isEnabled());
    playTurn();
    EXPECT_TRUE(item("undoAction")->isEnabled());
    EXPECT_TRUE(item("saveAction")->isEnabled());
    window->commands().undo();
    EXPECT_FALSE(item("undoAction")->isEnabled());
    EXPECT_TRUE(item("redoAction")->isEnabled());
    app.state.gameResult = GameResult::FullBoard;
    // The result was written straight into the state, past the commands, so the menus have to be
    // told.
    window->menus().update(app);
    EXPECT_FALSE(item("hintAction")->isEnabled());
}

TEST_F(MenusTest, PickingASizeMovesTheOnlyCheckMarkAndStartsANewGame)
{
    ASSERT_TRUE(item("size10")->isChecked());
    playTurn();
    item("size20")->trigger();
    EXPECT_EQ(app.state.boardSize, 20);
    EXPECT_EQ(app.state.moveNumber, 0);
    int checked = 0;
    // Looks at all 31 size items, so a mark left behind on size10 would be counted.
    for (int n = 5; n <= 35; ++n)
        checked += item(QStringLiteral("size%1").arg(n).toLatin1().constData())->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(item("size20")->isChecked());
    playTurn();
    // Picking the size that is already checked must still start a new game.
    item("size20")->trigger();
    EXPECT_EQ(app.state.moveNumber, 0);
}

TEST_F(MenusTest, SizeItemsAreBuiltInFourGroups)
{
    const char* groups[] = {"sizes5", "sizes10", "sizes20", "sizes30"};
    // The groups hold 5 to 9, 10 to 19, 20 to 29 and 30 to 35, which is 31 sizes in all.
    const int counts[] = {5, 10, 10, 6};
    for (int g = 0; g < 4; ++g) {
        auto* menu = window->findChild<QMenu*>(QLatin1String(groups[g]));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions().size(), counts[g]);
    }
    QAction* twelve = item("size12");
    EXPECT_EQ(twelve->text(), "12x12");
}

TEST_F(MenusTest, PickingASkillStartsANewGameWithItsPattern)
{
    playTurn();
    const QImage before = window->backgroundPicture();
    item("beginnerAction")->trigger();
    EXPECT_EQ(app.settings.skillLevel, 1);
    EXPECT_EQ(app.state.moveNumber, 0);
    EXPECT_TRUE(item("beginnerAction")->isChecked());
    EXPECT_NE(window->backgroundPicture(), before);
}

TEST_F(MenusTest, ShortcutsAreShownButTheMenusDoNotOwnThem)
{
    // The key is only text after the tab, which Qt menus show in the shortcut column. A real
    // QAction shortcut would not fire while its item is disabled, yet keys must reach such
    // commands.
    EXPECT_TRUE(item("undoAction")->shortcut().isEmpty());
    EXPECT_TRUE(item("undoAction")->text().endsWith("\tCtrl+Z"));
    EXPECT_TRUE(item("redoAction")->text().contains("Z"));
    EXPECT_EQ(caption("newGameAction"), "&New game");
}

TEST_F(MenusTest, EscapeMinimises)
{
    press(Qt::Key_Escape);
    EXPECT_TRUE(window->isMinimized());
}

} // namespace
} // namespace quintora::test
