// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without a mouse: the board's cursor, its keys, and the titles' menus from the keyboard.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "MainWindowFixture.h"
#include "assets/ArtworkSizes.h"
#include "core/Position.h"
#include "game/Skins.h"
#include "ui/menus/TitleMenuBar.h"

namespace quintora::test {
namespace {

using artwork_sizes::TileSize;

// Drives the running game by key events alone and compares the cursor, the board and the open
// menus with what each key should do. The fixture starts the game at skill 1, and key() sends each
// press to the widget that has the focus, so a test also fails when the focus is in the wrong
// place. The menu tests build on it: F10 goes through key(), and later keys go to the popup that
// is open.
class KeyboardPlay : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base must run first, as it provides `stored`; the skill must be stored before
        // start() reads it.
        MainWindowTest::SetUp();
        stored->setValue("Skill", 1);
        start();
    }
    BoardWidget& board() const { return window->board(); }
    // Keys go where the window system sends them: to the widget that has the focus.
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        // Falls back to the window when no child has the focus. It is looked up once, so all
        // repeats of a press go to the same widget.
        QWidget* focused = window->focusWidget() != nullptr ? window->focusWidget() : window.get();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(focused, static_cast<Qt::Key>(code), modifiers);
    }
};

TEST_F(KeyboardPlay, TheWindowsFocusIsTheBoard)
{
    window->activateWindow();
    // The focus is given to the window as a whole and has to arrive at the board, where key() then
    // sends its presses.
    window->setFocus();
    EXPECT_EQ(window->focusWidget(), &board());
}

TEST_F(KeyboardPlay, CursorKeysMoveTheCursorAndStopAtTheEdges)
{
    ASSERT_EQ(app.state.boardSize, 10);
    EXPECT_FALSE(board().cursorShown());
    EXPECT_EQ(board().cursorCell(), QPoint(5, 5)) << "waits unseen at the centre";
    struct Step {
        int key;
        int times;
        QPoint expected;
    };
    // The rows build on each other, as the cursor stays where the last one left it. From (6, 5),
    // 12 presses of Up stop at row 1; from (1, 4), 12 of Down stop at row 10.
    const Step steps[] = {
        {Qt::Key_Right, 1, {5, 5}}, // the first key only shows the cursor
        {Qt::Key_Right, 1, {6, 5}}, {Qt::Key_Up, 12, {6, 1}},    {Qt::Key_Left, 12, {1, 1}},
        {Qt::Key_Down, 3, {1, 4}},  {Qt::Key_Down, 12, {1, 10}}, {Qt::Key_Right, 15, {10, 10}},
        {Qt::Key_Home, 1, {5, 5}},
    };
    for (const Step& step : steps) {
        key(step.key, Qt::NoModifier, step.times);
        EXPECT_TRUE(board().cursorShown());
        EXPECT_EQ(board().cursorCell(), step.expected)
            << QKeySequence(step.key).toString().toStdString() << " x" << step.times;
    }
    EXPECT_EQ(app.state.moveNumber, 0) << "moving plays nothing";
}

TEST_F(KeyboardPlay, HomeAfterFirstKeyCentresOnEverySize)
{
    // The centre is half of size + 1, rounded down: 5 gives 3, 10 gives 5, 11 gives 6 and 35 gives
    // 18.
    for (const auto& [size, centre] : {std::pair{5, 3}, {10, 5}, {11, 6}, {35, 18}}) {
        window->commands().chooseSize(size);
        // 40 presses are more than the largest board is wide, so the cursor reaches the right edge
        // on each size and Home has a way to go.
        key(Qt::Key_Right, Qt::NoModifier, 40);
        key(Qt::Key_Home);
        EXPECT_EQ(board().cursorCell(), QPoint(centre, centre)) << size;
        key(Qt::Key_Down, Qt::NoModifier, 40);
        EXPECT_EQ(board().cursorCell(), QPoint(centre, size)) << size;
    }
}

TEST_F(KeyboardPlay, PlayKeysPlayAtTheCursorAndTheCursorFollowsTheReply)
{
    for (const int playKey : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        window->commands().newGame();
        // Home leads to (5, 5) whether or not the cursor was showing, so Right then always reaches
        // (6, 5).
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        key(playKey);
        EXPECT_EQ(app.state.cell(6, 5), CellHuman) << playKey;
        // A turn is the player's stone and the reply together: one move, two stones.
        EXPECT_EQ(app.state.moveNumber, 1);
        ASSERT_EQ(app.state.stoneCount, 2);
        // After the reply, moveX and moveY name the computer's stone and no longer the player's.
        const QPoint reply(app.state.moveX, app.state.moveY);
        EXPECT_EQ(app.state.cell(reply.x(), reply.y()), CellComputer);
        EXPECT_EQ(board().cursorCell(), reply) << "the cursor goes to the computer's stone";
    }
}

TEST_F(KeyboardPlay, PlayKeysOnATakenCellOrAFinishedGameDoNothing)
{
    key(Qt::Key_Home);
    key(Qt::Key_Space);
    ASSERT_EQ(app.state.moveNumber, 1);
    // A copy of the whole board, so a stone placed or changed anywhere would show.
    const auto afterTurn = app.state.board;
    key(Qt::Key_Space); // the cursor sits on the computer's stone
    key(Qt::Key_Home);
    key(Qt::Key_Return); // and now on the player's own
    EXPECT_EQ(app.state.board, afterTurn);
    EXPECT_EQ(app.state.moveNumber, 1);

    app.state.gameResult = GameResult::HumanFive;
    // Leaves the player's own stone in the centre, so that the finished game, and not a taken
    // cell, is what refuses the next one.
    key(Qt::Key_Left, Qt::NoModifier, 3);
    key(Qt::Key_Space);
    EXPECT_EQ(app.state.board, afterTurn) << "a finished game takes no stone";
}

TEST_F(KeyboardPlay, TheWindowsKeysKeepTheirMeaningThroughTheBoard)
{
    // The board has the focus and gets each of these keys first; those it does not use must still
    // reach the window's commands.
    key(Qt::Key_Home);
    key(Qt::Key_Space);
    ASSERT_EQ(app.state.moveNumber, 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.state.moveNumber, 0) << "Ctrl+Z takes the turn back";
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.state.moveNumber, 1) << "Ctrl+Shift+Z plays it again";
    key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(app.settings.skinIndex, 3);
    key(Qt::Key_F2);
    EXPECT_EQ(app.state.moveNumber, 0) << "F2 starts a new game";
    key(Qt::Key_Escape);
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(KeyboardPlay, TheCursorIsDrawnOverThePictureOnEverySkin)
{
    key(Qt::Key_Home);
    // Cells count from 1 and pixels from 0, so cell 5 begins after four tiles.
    const QRect cell((5 - 1) * TileSize, (5 - 1) * TileSize, TileSize, TileSize);
    for (int skin = 1; skin <= SkinCount; ++skin) {
        window->commands().chooseSkin(skin);
        // A deep copy, which a cursor painted into the stored picture by mistake could not change
        // as well.
        const QImage picture = board().picture().copy();
        // Grabbing paints the widget as the player sees it, cursor included. Both images need the
        // same format for the pixels to be compared.
        const QImage shown = board().grab().toImage().convertToFormat(picture.format());
        EXPECT_EQ(board().picture(), picture) << "the stored picture keeps no cursor";
        // The two lines make 72 + 52 = 124 pixels. Fewer than that are asked for below, since on
        // some skins a line may fall on pixels of its own colour.
        int changed = 0;
        int changedOutside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (shown.pixel(x, y) != picture.pixel(x, y))
                    ++(cell.contains(x, y) ? changed : changedOutside);
        // The frame's two lines cover 4 x 19 - 4 outer and 4 x 14 - 4 inner pixels.
        EXPECT_GE(changed, 60) << "skin " << skin;
        EXPECT_EQ(changedOutside, 0) << "skin " << skin;
    }
}

class TitleMenusByKey : public KeyboardPlay {
protected:
    QMenu* open() const { return window->titleMenus().openMenu(); }
    void keyInMenu(int code)
    {
        // An open popup takes the keyboard, so keys go to the innermost menu and not to the widget
        // that key() would choose.
        QWidget* popup = QApplication::activePopupWidget();
        // Ends only this helper when no menu is open; the test itself goes on and fails at its own
        // checks.
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, static_cast<Qt::Key>(code));
    }
};

TEST_F(TitleMenusByKey, F10OpensTheGameMenuAndLeftAndRightMoveAsInAMenuBar)
{
    key(Qt::Key_F10);
    ASSERT_EQ(open(), window->menus().gameMenu());
    EXPECT_EQ(open()->activeAction(), item("newGameAction")) << "the first item is chosen";
    QMenu* game = window->menus().gameMenu();
    QMenu* options = window->menus().optionsMenu();
    QMenu* help = window->menus().helpMenu();
    QMenu* languages = window->menus().languageMenu();
    struct Step {
        int key;
        QMenu* titleMenu;
        QMenu* keyboardIn; // the innermost open menu
    };
    // One walk from the game menu, each row starting where the last one ended. titleMenu stays at
    // options while the language submenu has the keyboard.
    const Step steps[] = {
        {Qt::Key_Right, options, options},
        {Qt::Key_Right, options, languages}, // "Language" has a submenu: Right opens it
        {Qt::Key_Left, options, options},    // and Left closes it
        {Qt::Key_Right, options, languages},
        {Qt::Key_Right, help, help}, // no deeper submenu: on to the next title
        {Qt::Key_Right, game, game}, // round from the last title to the first
        {Qt::Key_Left, help, help},
        {Qt::Key_Left, options, options},
    };
    for (const Step& step : steps) {
        keyInMenu(step.key);
        EXPECT_EQ(open(), step.titleMenu) << QKeySequence(step.key).toString().toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), step.keyboardIn);
        // The language menu is left out of the list because it is open together with the options
        // menu it belongs to.
        for (QMenu* other : {game, options, help})
            EXPECT_EQ(other->isVisible(), other == step.titleMenu) << "one title's menu at a time";
    }
}

TEST_F(TitleMenusByKey, AnItemChosenByKeysRunsItsCommand)
{
    key(Qt::Key_Home);
    key(Qt::Key_Space);
    // A turn must be on the board first, or moveNumber 0 would not prove that the command ran.
    ASSERT_EQ(app.state.moveNumber, 1);
    key(Qt::Key_F10);
    keyInMenu(Qt::Key_Return); // "New game"
    EXPECT_EQ(app.state.moveNumber, 0);
    EXPECT_EQ(open(), nullptr);
}

} // namespace
} // namespace quintora::test
