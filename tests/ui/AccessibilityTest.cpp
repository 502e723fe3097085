// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: the board as a table of named cells, the titles as buttons, the
// move number, the news of the game and the texts and buttons of the dialogs.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "MainWindowFixture.h"
#include "ShippedTexts.h"
#include "core/Position.h"
#include "files/TextKeys.h"
#include "ui/board/CellNames.h"
#include "ui/board/GameAnnouncer.h"
#include "ui/board/NewsNotice.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ClosingScreen.h"
#include "ui/dialogs/StatisticsDialog.h"

#include "BuildConfig.h"

namespace quintora::test {
namespace {

// Asks Qt's accessibility interfaces of a running main window what a screen reader would be told,
// and compares it with the game state and the shipped texts. Most tests use the ScreenReader
// fixture, which starts a window and then acts through real key presses, menu actions or
// accessible actions. Names are read back afterwards, either from one interface or from the whole
// tree that collect() gathers. Two tests need no window: one checks the cell names, the other
// drives a GameAnnouncer with a hand-made position. News can arrive late, so several tests run the
// event loop before they read the notice.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

struct Node {
    QAccessible::Role role;
    QString name;
};

// Every interface under root with its role and name, depth first.
void collect(QAccessibleInterface* root, std::vector<Node>& found)
{
    // The root itself is not recorded, only what lies below it, so a caller who cares about the
    // root's own role has to ask for it separately. A null child is skipped together with
    // everything under it.
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i)) {
            found.push_back({child->role(), child->text(QAccessible::Name)});
            collect(child, found);
        }
}

bool contains(const std::vector<Node>& nodes, QAccessible::Role role, const QString& name)
{
    // Role and name must match in the same node: the right text under another role does not count.
    return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.role == role && n.name == name; });
}

// Counts the times a widget appears: each appearance of the notice is one utterance of a
// screen reader.
class ShowCounter : public QObject {
public:
    // The filter must be in place before the act that is counted, as earlier appearances are not
    // made up for.
    explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends Show when a hidden widget appears. Calling show() on one that is already
        // visible sends nothing, so changing the text of a visible notice is not counted as a new
        // utterance.
        if (event->type() == QEvent::Show)
            ++shows;
        // False passes the event on. True would keep it from the notice and change the very
        // behaviour that is being counted.
        return false;
    }
};

// Starts the window with a stored skill level and brings it to the front, then offers shortcuts to
// the interfaces the tests read. The setting goes into the store before start(), which picks it
// up.
class ScreenReader : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        stored->setValue("Skill", 1);
        start();
        // Only the active window's board has the keyboard focus that screen readers follow.
        window->activateWindow();
        // A fatal failure here makes GoogleTest skip the test body, so no test sends keys to a
        // window that lacks the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QAccessibleInterface* board() const { return accessible(&window->board()); }
    // Takes the game's coordinates, column first and counted from 1, while cellAt() wants the row
    // first and counts from 0. cell(6, 5) therefore asks for cellAt(4, 5), which is F5.
    QAccessibleInterface* cell(int x, int y) const { return board()->tableInterface()->cellAt(y - 1, x - 1); }
    NewsNotice* notice() const { return window->findChild<NewsNotice*>(); }
    // Sends the key to whichever widget holds the window's focus rather than to the board by name,
    // so these tests also fail if the focus ends up in the wrong place.
    void key(int code) { QTest::keyClick(window->focusWidget(), static_cast<Qt::Key>(code)); }
};

TEST(CellNames, ColumnsAreNamedAsInASpreadsheet)
{
    // The letters have no zero, so the carry comes after 26 and not at it: 26 is still Z and 27 is
    // AA. Likewise 52 is AZ, and B starts at 53. 35 is 26 + 9, giving A and the ninth letter, I.
    const std::pair<int, const char*> cases[] = {{1, "A"},   {5, "E"},   {26, "Z"}, {27, "AA"},
                                                 {35, "AI"}, {52, "AZ"}, {53, "BA"}};
    for (const auto& [x, name] : cases)
        EXPECT_EQ(columnName(x), name) << x;
    EXPECT_EQ(cellLabel(27, 35), "AA35");
}

TEST_F(ScreenReader, TheBoardIsAGridOfCellsNamedByPlaceAndStone)
{
    QAccessibleInterface* table = board();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Pane) << "screen readers read whole rows of a table";
    EXPECT_EQ(table->text(QAccessible::Name), "Board");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 10);
    EXPECT_EQ(table->tableInterface()->columnCount(), 10);
    // 10 rows of 10 cells and nothing else: a header or any other extra child would shift the
    // child indexes checked below.
    EXPECT_EQ(table->childCount(), 100);
    EXPECT_EQ(table->tableInterface()->columnDescription(4), "E");
    // Rows count from 0 to 9, so row 10 is the first one outside and has to give null instead of a
    // cell.
    EXPECT_EQ(table->tableInterface()->cellAt(10, 0), nullptr);

    QAccessibleInterface* f5 = cell(6, 5);
    ASSERT_NE(f5, nullptr);
    EXPECT_EQ(f5->role(), QAccessible::Cell);
    EXPECT_EQ(f5->text(QAccessible::Name), "F5, empty");
    // Column 6 and row 5 are 5 and 4 when counted from 0, so the index is 4 * 10 + 5 = 45. child()
    // and indexOfChild() must agree on it in both directions.
    EXPECT_EQ(table->child(45), f5) << "row by row from the top";
    EXPECT_EQ(table->indexOfChild(f5), 45);
    EXPECT_EQ(f5->parent(), table);
    EXPECT_EQ(f5->tableCellInterface()->rowIndex(), 4);
    EXPECT_EQ(f5->tableCellInterface()->columnIndex(), 5);
    // childAt() takes screen coordinates, the same ones rect() returns, so the centre of a cell
    // must lead back to that cell.
    EXPECT_EQ(table->childAt(f5->rect().center().x(), f5->rect().center().y()), f5);

    // Home has to bring the cursor to E5 for the stone to land on F5 after one step to the right.
    key(Qt::Key_Home);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_EQ(f5->text(QAccessible::Name), "F5, your stone");
    // moveX and moveY name the last stone placed. By now that is the computer's reply, not the
    // player's F5, so the expected label is built from them and does not depend on which cell the
    // computer picks.
    const int replyX = app.state.moveX;
    const int replyY = app.state.moveY;
    QAccessibleInterface* reply = cell(replyX, replyY);
    EXPECT_EQ(reply->text(QAccessible::Name), cellLabel(replyX, replyY) + ", computer's stone");
    EXPECT_TRUE(reply->state().focused) << "the reply's cell takes the focus with the cursor";
    EXPECT_FALSE(f5->state().focused);
    EXPECT_EQ(table->focusChild(), reply);
}

TEST_F(ScreenReader, PressingACellPlaysThereAsAClickDoes)
{
    QAccessibleInterface* c3 = cell(3, 3);
    ASSERT_NE(c3->actionInterface(), nullptr);
    c3->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(app.state.cell(3, 3), CellHuman);
    // The computer's answer does not raise the number: it counts turns, not stones. Two stones of
    // the player give 2 in TheMoveNumberIsReadAsText.
    EXPECT_EQ(app.state.moveNumber, 1);
}

TEST_F(ScreenReader, CellsOutsideASmallerBoardBecomeInvalidAndComeBack)
{
    // The pointer is kept across both size changes on purpose. A screen reader may hold on to a
    // cell in the same way, so the object has to stay alive and report itself invalid while the
    // board is too small for it.
    QAccessibleInterface* corner = cell(10, 10);
    window->commands().chooseSize(5);
    EXPECT_FALSE(corner->isValid());
    EXPECT_TRUE(corner->state().invalid);
    EXPECT_EQ(board()->childCount(), 25);
    // The cursor has to be inside the 25 cells that remain, and (3, 3) is the middle of a board of
    // 5.
    EXPECT_EQ(window->board().cursorCell(), QPoint(3, 3));
    window->commands().chooseSize(10);
    EXPECT_EQ(cell(10, 10), corner) << "a screen reader's cell stays the same object";
    EXPECT_TRUE(corner->isValid());
}

TEST_F(ScreenReader, NamesFollowTheChosenLanguage)
{
    const auto languages = shippedLanguages();
    // Without any language the loop would check nothing and the test would still pass.
    ASSERT_FALSE(languages.empty());
    for (const auto& [file, texts] : languages) {
        // Drops the four characters of the file's ending, which leaves the name the menu shows.
        const QString language = file.chopped(4);
        QAction* item = nullptr;
        // The menu texts may carry an & for the accelerator, which has to go before they can equal
        // the plain language name.
        for (QAction* action : window->menus().languageMenu()->actions())
            if (action->text().remove('&') == language)
                item = action;
        ASSERT_NE(item, nullptr) << language.toStdString();
        // Switches the language in the running window, so each pass but the first also shows that
        // nothing of the previous language is left in the names checked.
        item->trigger();
        // The expected words come straight from the language file under test, so a new translation
        // needs no change here.
        const auto text = [&texts](const char* key) { return QString::fromStdString(texts.lookup(key)); };
        SCOPED_TRACE(language.toStdString());
        const std::pair<const char*, const char*> titles[] = {
            {"gameTitle", TextKey::GameMenu}, {"optionsTitle", TextKey::OptionsMenu}, {"helpTitle", TextKey::HelpMenu}};
        for (const auto& [name, key] : titles)
            EXPECT_EQ(accessible(window->findChild<QWidget*>(name))->text(QAccessible::Name), text(key));
        EXPECT_EQ(board()->text(QAccessible::Name), text(TextKey::Board));
        EXPECT_EQ(cell(2, 7)->text(QAccessible::Name), "B7, " + text(TextKey::EmptyCell));
        EXPECT_EQ(accessible(window->menus().gameMenu())->text(QAccessible::Name), text(TextKey::GameMenu));
        QCoreApplication::processEvents();
        key(Qt::Key_F2);
        EXPECT_EQ(notice()->lastNews(), text(TextKey::NewGameStarted));
        EXPECT_EQ(accessible(window->findChild<QWidget*>("closeButton"))->text(QAccessible::Name),
                  text(TextKey::Close));
        // The dialogs' captions are their menu items' texts without the accelerator, also
        // where it stands in brackets: "战绩", not "战绩(T)".
        for (const QWidget* dialog :
             std::initializer_list<const QWidget*>{&window->statisticsDialog(), &window->aboutDialog()}) {
            ASSERT_NE(dialog, nullptr);
            // Checked on its own because an empty title would pass the next check, which only
            // looks for characters that must be absent.
            EXPECT_FALSE(dialog->windowTitle().isEmpty());
            EXPECT_FALSE(dialog->windowTitle().contains('&') || dialog->windowTitle().contains('('))
                << dialog->windowTitle().toStdString();
        }
    }
}

TEST_F(ScreenReader, TitlesAreButtonsThatOpenTheirMenus)
{
    const std::pair<const char*, QMenu*> titles[] = {
        {"gameTitle", window->menus().gameMenu()},
        {"optionsTitle", window->menus().optionsMenu()},
        {"helpTitle", window->menus().helpMenu()},
    };
    for (const auto& [name, menu] : titles) {
        QAccessibleInterface* title = accessible(window->findChild<QWidget*>(name));
        ASSERT_NE(title, nullptr) << name;
        EXPECT_EQ(title->role(), QAccessible::Button) << name;
        ASSERT_NE(title->actionInterface(), nullptr);
        // The press has to return while the menu is open. A press that waited for the menu to
        // close would keep the test from ever reaching the next line.
        title->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(menu->isVisible()) << name;
        // Closed again before the next title is pressed, so that no popup stays open over the
        // window.
        menu->hide();
    }
}

TEST_F(ScreenReader, TheMoveNumberIsReadAsText)
{
    QAccessibleInterface* band = accessible(window->findChild<QWidget*>("moveNumberBand"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->role(), QAccessible::StaticText);
    EXPECT_EQ(band->text(QAccessible::Name), "");
    key(Qt::Key_Space);
    // After the first turn the cursor stands on the computer's reply, so Up starts from there and
    // not from the player's stone. If the cell above were taken, the second Space would place
    // nothing and the check of the move number would stop the test.
    key(Qt::Key_Up);
    key(Qt::Key_Space);
    ASSERT_EQ(app.state.moveNumber, 2);
    EXPECT_EQ(band->text(QAccessible::Name), "Move 2");
}

TEST_F(ScreenReader, TheHintIsAnnounced)
{
    key(Qt::Key_H);
    // Makes sure that there is a hint inside the board before its coordinates are turned into a
    // label.
    ASSERT_TRUE(app.state.isPlayCell(app.state.hintX, app.state.hintY));
    const QString news = "Hint: " + cellLabel(app.state.hintX, app.state.hintY) + ".";
    EXPECT_EQ(board()->text(QAccessible::Description), news);
    EXPECT_EQ(cell(window->board().cursorCell().x(), window->board().cursorCell().y())->text(QAccessible::Description),
              news)
        << "read with the cursor's cell";
}

TEST(GameNews, EachChangeTellsItsOwnNews)
{
    // Stands in for the translations: a text is its key followed by a placeholder. A %1 left in
    // the result shows that no place was filled in. In "s42 C4 s44 %1" only the first is filled,
    // so the cell has to be inserted before the two texts are joined; doing it afterwards would
    // give C4 twice.
    const std::function<QString(const char*)> text = [](const char* key) { return QString::fromLatin1(key) + " %1"; };
    struct Case {
        const char* what;
        GameChange change;
        // Tells the reply from the player's own stone: 2 means that both have played, 1 that the
        // computer has not answered yet. A finished game can also end with 1.
        int addedStones;
        uint8_t lastStone;
        GameResult result;
        QString news;
        // What the notice reads besides the cell the cursor reaches.
        QString notice;
    };
    // An empty news text means that the earlier news is cleared, and only GameChange::None leaves
    // it standing. A loaded game clears it even when the position is already won, so an old result
    // is not announced again.
    const Case cases[] = {
        {"the computer's reply", GameChange::Turn, 2, CellComputer, GameResult::InPlay, "s42 C4", ""},
        {"the player's stone while the computer thinks", GameChange::Turn, 1, CellHuman, GameResult::InPlay, "", ""},
        {"the player's five", GameChange::Turn, 1, CellHuman, GameResult::HumanFive, "s43 %1", ""},
        {"the computer's five", GameChange::Turn, 2, CellComputer, GameResult::ComputerFive, "s42 C4 s44 %1", ""},
        {"a full board", GameChange::Turn, 2, CellComputer, GameResult::FullBoard, "s42 C4 s45 %1", ""},
        {"a turn taken back", GameChange::TurnTakenBack, -2, CellComputer, GameResult::InPlay, "s64 %1", "s64 %1"},
        {"a turn replayed", GameChange::TurnReplayed, 2, CellComputer, GameResult::InPlay, "s65 %1", "s65 %1"},
        {"a new game", GameChange::NewGame, -4, CellEmpty, GameResult::InPlay, "s61 %1", "s61 %1"},
        {"a loaded game", GameChange::Loaded, 9, CellComputer, GameResult::ComputerFive, "", ""},
        {"a hint, which leaves its cell as the last move", GameChange::None, 0, CellEmpty, GameResult::InPlay,
         "earlier news", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState position;
        position.boardSize = 7;
        // Four stones to begin with let the negative cases work: the new game takes off all 4 and
        // ends at 0, a turn taken back leaves 2.
        position.stoneCount = 4;
        BoardWidget board(nullptr);
        NewsNotice notice(nullptr);
        board.drawWholeBoard(position, 1);
        // Created before the position changes. follow() is told only the kind of change, so the
        // announcer has to see the new stones and the result through the position it was given
        // here.
        GameAnnouncer announcer(board, notice, position, text);
        // A marker that separates news that was cleared from news that was never touched.
        board.setAnnouncement("earlier news");
        position.stoneCount += c.addedStones;
        position.moveX = 3;
        position.moveY = 4;
        position.cell(3, 4) = c.lastStone;
        position.gameResult = c.result;
        announcer.follow(c.change);
        EXPECT_EQ(board.announcement(), c.news);
        // Compares two truths, so it also demands that the cursor stays away from C4 when the last
        // cell is empty.
        EXPECT_EQ(board.cursorCell() == QPoint(3, 4), c.lastStone != CellEmpty) << "the cursor follows the last stone";
        EXPECT_EQ(notice.lastNews(), c.notice) << "news that moves the cursor is read with the cell it reaches";
    }
}

TEST_F(ScreenReader, DialogsShowTheirTextsAndButtons)
{
    struct Expected {
        QAccessible::Role role;
        QString name;
    };
    auto* about = &window->aboutDialog();
    auto* statistics = &window->statisticsDialog();
    // Built here with the window as its parent. As a local it is destroyed at the end of the test,
    // before the window, and so leaves the parent's children in time.
    ClosingScreen closingScreen(app.dataDir, app.random, window.get());
    auto* closing = &closingScreen;
    closing->setTexts(app.text(TextKey::Goodbye), app.text(TextKey::ThankYou));
    const std::pair<QDialog*, std::vector<Expected>> dialogs[] = {
        {about,
         {{QAccessible::Link, QString::fromUtf8(build::SupportEmail)},
          {QAccessible::Graphic, "Quintora, Version " + QString::fromUtf8(build::Version)}}},
        {statistics,
         {{QAccessible::Cell, app.text(TextKey::GamesFinished)}, {QAccessible::Cell, app.text(TextKey::Drawn)}}},
        {closing, {{QAccessible::Button, "OK"}, {QAccessible::StaticText, app.text(TextKey::ThankYou)}}},
    };
    for (const auto& [dialog, expected] : dialogs) {
        SCOPED_TRACE(dialog->metaObject()->className());
        // show() returns at once, whereas exec() would wait for somebody to close the dialog.
        dialog->show();
        std::vector<Node> found;
        collect(accessible(dialog), found);
        for (const Expected& e : expected)
            EXPECT_TRUE(contains(found, e.role, e.name)) << e.name.toStdString();
        dialog->hide();
    }
}

} // namespace
} // namespace quintora::test

namespace quintora::test {
namespace {

TEST_F(ScreenReader, TheMainWindowIsTheOnlyFrame)
{
    // Asked separately because collect() leaves out the root, the one place where the Window role
    // is right.
    EXPECT_EQ(accessible(window.get())->role(), QAccessible::Window);
    EXPECT_EQ(accessible(window->findChild<QWidget*>("boardPanel"))->role(), QAccessible::Pane)
        << "a frame inside the window would be taken for a window that is not active";
    std::vector<Node> found;
    collect(accessible(window.get()), found);
    for (const Node& node : found)
        EXPECT_TRUE(node.role != QAccessible::Window && node.role != QAccessible::Border) << node.name.toStdString();
}

TEST_F(ScreenReader, EveryPieceOfNewsIsToldOnceInTheLanguage)
{
    // One window and one counter serve all the cases, which build on each other: the turn taken
    // back is the one replayed next, and that makes the later move number 1 instead of 0.
    ShowCounter shows(notice());
    const auto lastStone = [this] { return cellLabel(app.state.moveX, app.state.moveY); };
    const auto keys = [this](QKeySequence sequence) {
        // Looks up the focus when the case runs, not when the table is built, because earlier
        // cases may have moved it.
        return [this, sequence] { QTest::keySequence(window->focusWidget(), sequence); };
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<QString()> news; // asked after the act
    };
    const Case cases[] = {
        {"the hint", keys(Qt::Key_H), [&] { return "Hint: " + cellLabel(app.state.hintX, app.state.hintY) + "."; }},
        {"F2", keys(Qt::Key_F2), [] { return "New game."; }},
        {"a skill level", keys(Qt::CTRL | Qt::Key_F2), [] { return "New game."; }},
        {"the move number, before any move", keys(Qt::Key_M), [] { return "Move 0"; }},
        {"a turn taken back",
         [&] {
             key(Qt::Key_Space);
             QTest::keySequence(window->focusWidget(), Qt::CTRL | Qt::Key_Z);
         },
         [] { return "Turn taken back."; }},
        // The cursor stayed on the reply's cell, so the reply's news comes with the command's.
        {"a turn replayed", keys(Qt::SHIFT | Qt::CTRL | Qt::Key_Z),
         [&] { return "The computer played " + lastStone() + ". Turn replayed."; }},
        {"the move number", keys(Qt::Key_M), [] { return "Move 1"; }},
        {"a taken cell",
         [&] {
             // E5 holds a stone of the turn replayed above, so Space is refused there.
             window->board().setCursorCell(5, 5);
             key(Qt::Key_Space);
         },
         [] { return "E5 is taken."; }},
        {"Escape", keys(Qt::Key_Escape), [] { return "Window minimised."; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets late news of the previous case appear before the counter is reset; otherwise it
        // would be counted for this one.
        QCoreApplication::processEvents();
        shows.shows = 0;
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(notice()->lastNews().toStdString(), c.news().toStdString());
        // Two messages in one act have to be joined into one appearance, as with the reply and
        // "Turn replayed."; a count of 2 would mean that the reader is interrupted or repeats
        // itself.
        EXPECT_EQ(shows.shows, 1) << "told once";
    }
    // Escape is the last case because it leaves the window minimised, where the other keys could
    // no longer be tried.
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(ScreenReader, NewsWhereTheCursorStaysIsToldByTheNotice)
{
    // Four stones of the player in column A and the cursor on the fifth cell: the five lands there.
    for (int y = 1; y <= 4; ++y)
        app.state.cell(1, y) = CellHuman;
    // Writing the cells directly bypasses the count, so it is set by hand to match the four
    // stones.
    app.state.stoneCount = 4;
    // The cursor already stands on the cell of the winning stone. No move of the cursor makes the
    // reader speak, so the notice has to tell the result.
    window->board().setCursorCell(1, 5);
    key(Qt::Key_Space);
    ASSERT_EQ(app.state.gameResult, GameResult::HumanFive);
    QCoreApplication::processEvents();
    EXPECT_EQ(notice()->lastNews(), "Five in a row: you win!");
    EXPECT_EQ(accessible(notice())->role(), QAccessible::Notification);
    EXPECT_EQ(accessible(notice())->text(QAccessible::Name), "Five in a row: you win!");
    // The cursor is on a taken cell, yet the answer is that the game is over: the end of the game
    // takes precedence over the taken cell.
    key(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(notice()->lastNews(), "The game is over.");
}

TEST_F(ScreenReader, MenusAreNamedAfterTheirTitles)
{
    const std::pair<QMenu*, QString> menus[] = {
        {window->menus().gameMenu(), "Game"},
        {window->menus().optionsMenu(), "Options"},
        {window->menus().helpMenu(), "Help"},
        {window->menus().languageMenu(), "Language"},
    };
    for (const auto& [menu, name] : menus)
        EXPECT_EQ(accessible(menu)->text(QAccessible::Name), name);
}

TEST_F(ScreenReader, DialogsAreReadAsTheyOpenAndByTab)
{
    // In order: finished, won by the player, won by the computer, drawn. 3 of 4 gives 75% and 1 of
    // 4 gives 25%. They are set before show(), as the description is expected to have them once
    // the dialog is open.
    app.state.stats = {4, 3, 1, 0};
    auto* statistics = &window->statisticsDialog();
    statistics->show();
    EXPECT_EQ(accessible(statistics)->text(QAccessible::Description),
              "Games finished: 4. You won: 3, 75%. Computer won: 1, 25%. Drawn: 0, 0%.");
    EXPECT_TRUE(statistics->grid->focusPolicy() & Qt::TabFocus);
    statistics->hide();

    auto* about = &window->aboutDialog();
    about->show();
    // The description is put together from the version and the accessible names of both links, so
    // it follows them if they change.
    EXPECT_EQ(accessible(about)->text(QAccessible::Description),
              "Quintora, Version " + QString::fromUtf8(build::Version) + ". " + about->mailLink->accessibleName() + ". "
                  + about->webLink->accessibleName() + ".");
    EXPECT_TRUE(about->mailLink->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(about->webLink->focusPolicy() & Qt::TabFocus);
    about->hide();
}

} // namespace
} // namespace quintora::test
