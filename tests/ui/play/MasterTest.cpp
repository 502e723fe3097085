// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Master level in the window: its item and key, the reply that arrives while the window
// goes on working, and the commands that cancel it.
#include <QAction>
#include <QTest>

#include "MainWindowFixture.h"
#include "core/Position.h"
#include "game/SavedGame.h"
#include "ui/play/ComputerThinker.h"

#include <functional>

namespace quintora::test {
namespace {

// Plays at skill 4, where the reply is searched for while the event loop keeps running, and checks
// what may happen in between. A click places the human's stone at once and isThinking() turns
// true; the reply reaches the board only while the test runs the event loop. Tests therefore look
// at the state before waiting, then call waitForAnswer for the reply, or outwaitSearch to show
// that a cancelled one never lands. The short budget keeps both waits small.
constexpr auto TestBudget = std::chrono::milliseconds(300);
// An upper limit for slow machines, far above the 300 ms budget; a normal wait ends as soon as the
// reply is in.
constexpr int ReplyWaitMs = 10000;

class MasterTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        stored->setValue("Skill", 4);
        start();
        // Set once the window exists, since the thinker is reached through its commands, and
        // before any stone is played.
        commands().thinker().setBudget(TestBudget);
        // Opening and saving share one path, so a test can save and load the same file without
        // changing chosen.
        commands().setFilePickers([this](const QString&, const QString&) { return chosen; },
                                  [this](const QString&, const QString&) { return chosen; });
        commands().setErrorReporter([this](const QString& message) { errors << message; });
    }
    GameCommands& commands() const { return window->commands(); }
    // Turns a cell counted from 1 into the middle of its 20 pixel square: (4, 4) clicks at (70,
    // 70).
    void play(int x, int y) { click((x - 1) * 20 + 10, (y - 1) * 20 + 10); }
    // Plays the first free cell of the bottom row: the engine's reply, which depends on how
    // deep it got, may have taken any cell near the first stones.
    void playFreeCell()
    {
        const int y = app.state.boardSize;
        for (int x = 1; x <= app.state.boardSize; ++x)
            if (app.state.cell(x, y) == CellEmpty) {
                play(x, y);
                return;
            }
    }
    bool thinking() const { return commands().isThinking(); }
    bool waitForAnswer()
    {
        // qWaitFor processes events while it waits, which lets the reply be delivered. It returns
        // false if the time runs out, so callers assert the result.
        return QTest::qWaitFor([this] { return !thinking(); }, ReplyWaitMs);
    }
    // Runs the event loop for longer than a search may take, so that a reply that was going
    // to land has landed.
    void outwaitSearch() { QTest::qWait(static_cast<int>(TestBudget.count()) * 3); }
    int stones(uint8_t side) const
    {
        // Counts the cells themselves, so it can be checked against stoneCount and the history,
        // which are kept separately.
        int count = 0;
        for (int x = 1; x <= app.state.boardSize; ++x)
            for (int y = 1; y <= app.state.boardSize; ++y)
                count += app.state.cell(x, y) == side ? 1 : 0;
        return count;
    }
    bool boardShowsBusy() const
    {
        // A widget without a cursor of its own reports its parent's, so WA_SetCursor is checked as
        // well as the shape.
        return window->board().testAttribute(Qt::WA_SetCursor) && window->board().cursor().shape() == Qt::BusyCursor;
    }

    QString chosen;
    QStringList errors;
};

TEST_F(MasterTest, ItemAndKeySwitchToMasterAndStartANewGame)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"menu item", [this] { item("masterAction")->trigger(); }},
        {"Ctrl+F4", [this] { window->menus().runShortcut(Qt::Key_F4, Qt::ControlModifier); }},
    };
    for (const auto& [name, pick] : ways) {
        SCOPED_TRACE(name);
        // Each round goes back to expert first, so the second way also has a real change of level
        // to make.
        item("expertAction")->trigger();
        const QImage expertBackground = window->backgroundPicture();
        play(3, 3);
        ASSERT_EQ(app.state.moveNumber, 1);
        // Thinking has to be over by now, otherwise the pick would also be cancelling a search.
        ASSERT_FALSE(thinking()) << "the expert answers on the window thread";

        pick();
        EXPECT_EQ(app.settings.skillLevel, MasterSkillLevel);
        EXPECT_EQ(app.state.moveNumber, 0);
        EXPECT_EQ(stones(CellHuman) + stones(CellComputer), 0);
        EXPECT_TRUE(item("masterAction")->isChecked());
        EXPECT_FALSE(item("expertAction")->isChecked());
        EXPECT_EQ(window->backgroundPicture(), expertBackground) << "Master shares the strongest pattern";
    }
    EXPECT_EQ(caption("masterAction"), "&Master");
    EXPECT_TRUE(item("masterAction")->text().endsWith("\tCtrl+F4"));
}

TEST_F(MasterTest, ReplyArrivesWhileTheWindowWorksAndLands)
{
    play(5, 5);
    // The human's stone is on the board at once; the reply is still being chosen.
    EXPECT_EQ(app.state.cell(5, 5), CellHuman);
    EXPECT_EQ(app.state.moveNumber, 1);
    EXPECT_EQ(stones(CellComputer), 0);
    ASSERT_TRUE(thinking());
    EXPECT_TRUE(boardShowsBusy());
    EXPECT_FALSE(item("hintAction")->isEnabled());
    EXPECT_FALSE(item("saveAction")->isEnabled()) << "a half-played turn cannot be saved";
    window->commands().saveGame();
    EXPECT_TRUE(chosen.isEmpty() && errors.isEmpty());

    // A menu command that leaves the board alone works and repaints while the engine thinks.
    const QImage before = window->board().picture();
    item("skinAction5")->trigger();
    EXPECT_EQ(app.settings.skinIndex, 5);
    EXPECT_NE(window->board().picture(), before);
    // The search has to survive the change of skin; only then does the wait below still test a
    // reply that arrives after a repaint.
    EXPECT_TRUE(thinking());

    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(stones(CellComputer), 1);
    EXPECT_EQ(app.state.stoneCount, 2);
    EXPECT_EQ(app.state.history.top, 2);
    EXPECT_EQ(app.state.history.last().player, CellComputer);
    // The reply's cell isn't fixed, so it is taken from the history and then looked up on the
    // board. Both must agree.
    const MoveRecord reply = app.state.history.last();
    EXPECT_EQ(app.state.cell(reply.x, reply.y), CellComputer);
    EXPECT_FALSE(boardShowsBusy());
    EXPECT_EQ(window->board().cursor().shape(), Qt::PointingHandCursor) << "the board invites clicks again";
    EXPECT_TRUE(item("hintAction")->isEnabled());
    EXPECT_TRUE(item("saveAction")->isEnabled());
    EXPECT_TRUE(item("undoAction")->isEnabled());
}

TEST_F(MasterTest, CommandsThatChangeTheBoardCancelTheSearch)
{
    struct Case {
        const char* name;
        std::function<void()> command;
        int32_t moveNumber; // right after the command
    };
    const Case cases[] = {
        {"new game", [this] { window->menus().runShortcut(Qt::Key_F2, Qt::NoModifier); }, 0},
        {"right press", [this] { click(50, 50, Qt::RightButton); }, 0},
        {"undo", [this] { item("undoAction")->trigger(); }, 0},
        {"size", [this] { item("size12")->trigger(); }, 0},
        {"skill", [this] { item("beginnerAction")->trigger(); }, 0},
        {"load", [this] { commands().loadGame(); }, 0},
    };
    // A game of one whole turn, saved for the load.
    play(4, 4);
    // The turn must be complete before saving, as a turn without its reply can't be saved.
    ASSERT_TRUE(waitForAnswer());
    chosen = folder.filePath("one-turn.sav");
    commands().saveGame();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Begins each round with a fresh Master game, because the round before may have left
        // another level, another size or loaded stones. Cell (6, 6) is then free.
        window->menus().runShortcut(Qt::Key_F4, Qt::ControlModifier);
        play(6, 6);
        ASSERT_TRUE(thinking());
        c.command();
        EXPECT_FALSE(thinking());
        EXPECT_FALSE(boardShowsBusy());
        // Compared with the human's stone and not with an empty cell, because the loaded game's
        // own reply may lie on (6, 6).
        EXPECT_NE(app.state.cell(6, 6), CellHuman) << "the human's stone of the cancelled turn is gone";
        // The snapshot is taken right after the command and compared once the search would have
        // ended, so a reply that slipped through the cancellation shows up.
        const auto board = app.state.board;
        const int32_t top = app.state.history.top;
        outwaitSearch();
        EXPECT_EQ(app.state.board, board) << "no late reply";
        EXPECT_EQ(app.state.history.top, top);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// An undo while the computer thinks takes back the stone it has not answered, and leaves no
// half turn to replay: the turns stay whole and every game saved afterwards loads.
TEST_F(MasterTest, UndoDuringTheSearchTakesBackOnlyTheUnansweredStoneAndLeavesNothingToRedo)
{
    play(4, 4);
    ASSERT_TRUE(waitForAnswer());
    const auto afterFirstTurn = app.state.board;
    // Unlike the first stone, this one can't have a fixed cell, since the reply to (4, 4) may be
    // anywhere near it.
    playFreeCell();
    ASSERT_TRUE(thinking());
    window->menus().runShortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.state.board, afterFirstTurn);
    EXPECT_EQ(app.state.moveNumber, 1);
    // One whole turn remains: two stones in the history for a move number of 1.
    EXPECT_EQ(app.state.history.top, 2);
    EXPECT_EQ(app.state.stoneCount, 2);
    window->menus().runShortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.state.board, afterFirstTurn) << "no stone of the human without its answer";
    EXPECT_FALSE(item("redoAction")->isEnabled());
    outwaitSearch();
    EXPECT_EQ(app.state.board, afterFirstTurn);

    playFreeCell();
    ASSERT_TRUE(waitForAnswer());
    // The new turn adds one stone for each side, two each in all, so the cancelled stone left no
    // trace in the count.
    EXPECT_EQ(stones(CellHuman), 2);
    EXPECT_EQ(stones(CellComputer), 2);
    chosen = folder.filePath("after-the-race.sav");
    commands().saveGame();
    commands().loadGame();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MasterTest, PressesWhileThinkingAreIgnored)
{
    play(5, 5);
    ASSERT_TRUE(thinking());
    play(7, 7);
    play(8, 8);
    window->menus().runShortcut(Qt::Key_H, Qt::NoModifier);
    // Checked before the wait, while no reply can be on the board; afterwards the computer might
    // have taken one of these cells.
    EXPECT_EQ(app.state.cell(7, 7), CellEmpty);
    EXPECT_EQ(app.state.cell(8, 8), CellEmpty);
    EXPECT_EQ(app.state.moveNumber, 1);
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(stones(CellHuman), 1);
    EXPECT_EQ(stones(CellComputer), 1);
    EXPECT_EQ(app.state.hintX, 0) << "the hint key did nothing while the reply was chosen";
}

TEST_F(MasterTest, HintIsChosenOffTheWindowThreadAndMarked)
{
    // The human's open four: the hint is the five.
    for (int x = 2; x <= 5; ++x)
        app.state.cell(x, 3) = CellHuman;
    for (int x = 2; x <= 5; ++x)
        app.state.cell(x, 8) = CellComputer;
    // The stones were written directly into the cells, so the count and the drawn board have to be
    // brought into line by hand.
    app.state.stoneCount = 8;
    window->drawWholeBoard();
    const auto board = app.state.board;
    window->menus().runShortcut(Qt::Key_H, Qt::NoModifier);
    ASSERT_TRUE(thinking());
    // Nothing is marked until the search ends, and the board comparison at the end shows that a
    // hint places no stone.
    EXPECT_EQ(app.state.hintX, 0);
    ASSERT_TRUE(waitForAnswer());
    EXPECT_TRUE(app.state.hintX == 1 || app.state.hintX == 6) << app.state.hintX;
    EXPECT_EQ(app.state.hintY, 3);
    EXPECT_EQ(app.state.board, board);
}

TEST_F(MasterTest, SavedMasterGameLoadsWithItsLevel)
{
    play(4, 4);
    ASSERT_TRUE(waitForAnswer());
    chosen = folder.filePath("master.sav");
    commands().saveGame();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const auto board = app.state.board;

    // Leaves Master and clears the board, so the level and the stones checked below can only come
    // from the file.
    item("beginnerAction")->trigger();
    commands().loadGame();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(app.settings.skillLevel, MasterSkillLevel);
    EXPECT_TRUE(item("masterAction")->isChecked());
    EXPECT_EQ(app.state.board, board);
    EXPECT_EQ(app.state.moveNumber, 1);

    playFreeCell();
    EXPECT_TRUE(thinking()) << "the loaded game goes on at Master";
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(stones(CellComputer), 2);
}

TEST_F(MasterTest, ClosingDuringTheSearchLeavesNoThreadBehind)
{
    play(5, 5);
    ASSERT_TRUE(thinking());
    // Destroys the window in the middle of the search. From here on the helpers that go through
    // window, such as thinking(), can't be used; app belongs to the fixture and can still be read.
    window.reset();
    outwaitSearch();
    // The one entry is the human's stone; a late reply would make it 2.
    EXPECT_EQ(app.state.history.top, 1) << "no reply landed on the closed window's game";
}

} // namespace
} // namespace quintora::test
