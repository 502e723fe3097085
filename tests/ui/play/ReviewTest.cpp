// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFile>
#include <QTest>

#include "MainWindowFixture.h"
#include "core/Position.h"
#include "files/TextKeys.h"

namespace quintora::test {
namespace {

// Drives a main window with keys, clicks and menu actions to check that a game review finds the
// mistakes, steps through them and leaves the game intact, and that records survive saving and
// loading. A test sets `chosen`, which both file pickers hand back, and finds reported errors in
// `errors`. The game comes from clicks or from record text that openRecord writes and loads.
// Ctrl+R then starts the review, and reviewDone must return before its findings are read. Cells
// count from 1, and history.top is the index of the last record on the board.
constexpr int ReviewWaitMs = 20000;

// The computer leaves the human's open three on row 5 unblocked (record 6), then the human
// plays far away (record 7) and the computer blocks.
constexpr const char* MissedThree =
    "Piskvorky 15x15, 11:11, 0\n5,5,0\n1,1,0\n6,5,0\n1,3,0\n7,5,0\n1,5,0\n12,12,0\n8,5,0\n-1\n";

class ReviewTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Written before start() runs; the order of mistakes that the tests expect holds for level
        // 3.
        stored->setValue("Skill", 3);
        start();
        // The lambdas read `chosen` at the time of the call, so a test can save under one name and
        // load another.
        commands().setFilePickers([this](const QString&, const QString&) { return chosen; },
                                  [this](const QString& filter, const QString&) {
                                      filters << filter;
                                      return chosen;
                                  });
        commands().setErrorReporter([this](const QString& message) { errors << message; });
    }
    GameCommands& commands() const { return window->commands(); }
    // Cells are 20 pixels wide and counted from 1, so this hits the middle: play(14, 14) clicks at
    // (270, 270).
    void play(int x, int y) { click((x - 1) * 20 + 10, (y - 1) * 20 + 10); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->findChild<QWidget*>(QStringLiteral("board")), static_cast<Qt::Key>(key), modifiers);
    }
    // ASSERT_TRUE needs a void function and returns only from this helper, so the calling test
    // goes on after a failure here. Closing the file first puts the whole text on disk before the
    // load.
    void openRecord(const char* text)
    {
        chosen = folder.filePath("game.psq");
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        commands().loadGame();
    }
    // Runs the event loop until the caption no longer starts with the progress text, or gives
    // false after ReviewWaitMs. An empty caption also ends the wait, so a true result alone does
    // not show that a review ran.
    bool reviewDone() const
    {
        return QTest::qWaitFor([this] { return !window->board().caption().startsWith(progressStart()); }, ReviewWaitMs);
    }
    // Takes the text before the first %1, which keeps the match independent of the number shown.
    // That part must not be empty, since startsWith() would then match every caption and
    // reviewDone() would time out.
    QString progressStart() const { return app.text(TextKey::ReviewProgress).section(QStringLiteral("%1"), 0, 0); }
    QString caption() const { return window->board().caption(); }

    QString chosen;
    QStringList filters;
    QStringList errors;
};

TEST_F(ReviewTest, StepsThroughTheMistakesAndEndsWhereItStands)
{
    openRecord(MissedThree);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_EQ(app.state.history.top, 8);
    EXPECT_TRUE(item("reviewAction")->isEnabled());
    const QImage before = window->board().picture();

    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(commands().isReviewing());
    EXPECT_TRUE(caption().startsWith(progressStart())) << caption().toStdString();
    ASSERT_TRUE(reviewDone());

    // At level 3 the computer's slip comes first, shown just after it was played.
    EXPECT_EQ(app.state.history.top, 6);
    EXPECT_TRUE(caption().contains(app.text(TextKey::ComputerLetYouWin).section(QStringLiteral("%1"), 0, 0)))
        << caption().toStdString();
    EXPECT_TRUE(caption().startsWith(app.text(TextKey::MistakeHeading).arg(1).arg(2).arg(3)))
        << caption().toStdString();
    EXPECT_EQ(app.state.history.redoCount, 2);
    // Screen readers get the same sentence, with the cell of the move played.
    EXPECT_EQ(window->board().announcement(), caption());
    EXPECT_EQ(window->board().cursorCell(), QPoint(1, 5));
    // The played stone ringed and the better cell marked: both cells differ from plain tiles.
    const QImage marked = window->board().picture();
    EXPECT_NE(marked.copy(0, 80, 20, 20), before.copy(0, 80, 20, 20)); // A5, the computer's stone

    key(Qt::Key_Control); // pressing Ctrl alone on the way to Ctrl+Right keeps the review
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(caption().contains(app.text(TextKey::YouMissedWinByFours).section(QStringLiteral("%1"), 0, 0)))
        << caption().toStdString();
    // The three covers columns 5 to 7 of row 5 (E5 to G5), so a stone at either end, D5 or H5,
    // makes an open four and both answers count.
    EXPECT_TRUE(caption().endsWith(app.text(TextKey::YouMissedWinByFours).arg("D5"))
                || caption().endsWith(app.text(TextKey::YouMissedWinByFours).arg("H5")))
        << caption().toStdString();
    EXPECT_EQ(app.state.history.top, 6); // the human's move, before it was played
    EXPECT_EQ(window->board().announcement(), caption());
    // Record 7 went to (12, 12); it is not on the board at this point, yet the cursor has to show
    // where it was played.
    EXPECT_EQ(window->board().cursorCell(), QPoint(12, 12));
    key(Qt::Key_Right, Qt::ControlModifier); // no further mistake: nothing changes
    EXPECT_EQ(app.state.history.top, 6);
    // Both mistakes are shown with history.top at 6, so the caption has to tell which one is
    // current.
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(caption().contains(app.text(TextKey::ComputerLetYouWin).section(QStringLiteral("%1"), 0, 0)));

    key(Qt::Key_Escape);
    EXPECT_FALSE(commands().isReviewing());
    EXPECT_TRUE(caption().isEmpty());
    EXPECT_FALSE(window->isMinimized());
    // The marks are gone and redo goes on to the end of the game.
    key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(app.state.history.top, 8);
    EXPECT_EQ(window->board().picture(), before);
}

TEST_F(ReviewTest, AClickOrAnyOtherCommandEndsTheReviewAndOnlyThat)
{
    openRecord(MissedThree);
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(reviewDone());
    const int32_t stones = app.state.stoneCount;
    // (14, 14) is free in the record, so an unchanged stone count means that the click was spent
    // on ending the review.
    play(14, 14);
    EXPECT_FALSE(commands().isReviewing());
    EXPECT_EQ(app.state.stoneCount, stones) << "the click played";

    // A command while Master is still looking stops it at once.
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(commands().isReviewing());
    item("soundAction")->trigger();
    EXPECT_FALSE(commands().isReviewing());
    EXPECT_TRUE(caption().isEmpty());
    // Lets events run for a while, so that a late result of the stopped search would show up in
    // the caption.
    QTest::qWait(300);
    EXPECT_TRUE(caption().isEmpty()) << "a cancelled review spoke afterwards";
}

TEST_F(ReviewTest, AGameWithoutMistakesSaysSo)
{
    // Each side holds two corners that lie 14 cells apart, so neither has a threat to miss. There
    // is no closing -1 line here, and the record must still load.
    openRecord("Piskvorky 15x15, 11:11, 0\n1,1,0\n15,15,0\n1,15,0\n15,1,0\n");
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(reviewDone());
    EXPECT_EQ(caption(), app.text(TextKey::ReviewFoundNothing));
    EXPECT_EQ(window->board().announcement(), app.text(TextKey::ReviewFoundNothing));
    EXPECT_EQ(app.state.history.top, 4);
}

TEST_F(ReviewTest, ARecordSavedAfterPlayOpensAsTheSameGame)
{
    item("size12")->trigger();
    // The computer's replies may take a listed cell or end the game, so each move is tried only
    // while it is still possible.
    for (const auto& [x, y] : {std::pair{6, 6}, {7, 7}, {3, 9}, {10, 2}})
        if (app.state.cell(x, y) == CellEmpty && !app.state.isOver())
            play(x, y);
    const GameState played = app.state;
    // Without any record the loop at the end would compare nothing and still pass.
    ASSERT_GT(played.history.top, 0);
    chosen = folder.filePath("kept");
    item("saveRecordAction")->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_TRUE(QFile::exists(folder.filePath("kept.psq")));

    item("size20")->trigger();
    EXPECT_FALSE(item("reviewAction")->isEnabled());
    EXPECT_FALSE(item("saveRecordAction")->isEnabled());
    chosen = folder.filePath("kept.psq");
    key(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_TRUE(filters.value(0).contains("*.psq"));
    EXPECT_EQ(app.state.boardSize, 12);
    EXPECT_EQ(app.state.board, played.board);
    EXPECT_EQ(app.state.history.top, played.history.top);
    EXPECT_EQ(app.state.moveNumber, played.moveNumber);
    for (int32_t i = 1; i <= played.history.top; ++i) {
        EXPECT_EQ(app.state.history.records[i].x, played.history.records[i].x);
        EXPECT_EQ(app.state.history.records[i].y, played.history.records[i].y);
        EXPECT_EQ(app.state.history.records[i].player, played.history.records[i].player);
    }
}

TEST_F(ReviewTest, ASavedSnapshotHasNoMovesToReviewUntilPlayGoesOn)
{
    play(5, 5);
    chosen = folder.filePath("snapshot");
    item("saveAction")->trigger();
    chosen = folder.filePath("snapshot.sav");
    commands().loadGame();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_EQ(app.state.stoneCount, 2);
    EXPECT_FALSE(item("reviewAction")->isEnabled());
    EXPECT_FALSE(item("saveRecordAction")->isEnabled());
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(commands().isReviewing());

    // Only two stones are on the board, one of them at (5, 5), so if the reply took (1, 1), then
    // (2, 1) is free.
    play(app.state.cell(1, 1) == CellEmpty ? 1 : 2, 1);
    EXPECT_TRUE(item("reviewAction")->isEnabled());
    EXPECT_TRUE(item("saveRecordAction")->isEnabled());
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(commands().isReviewing());
    ASSERT_TRUE(reviewDone());
    EXPECT_EQ(caption(), app.text(TextKey::ReviewFoundNothing));
}

TEST_F(ReviewTest, ARefusedRecordNamesTheFileAndLineAndChangesNothing)
{
    play(5, 5);
    const GameState before = app.state;
    openRecord("Piskvorky 15x15, 11:11, 0\n5,5,0\n5,5,0\n");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], app.text(TextKey::RecordMoveUnreadable).arg(chosen).arg(3));
    EXPECT_EQ(app.state.board, before.board);
    EXPECT_EQ(app.state.history.top, before.history.top);
    openRecord("Piskvorky 15x20, 11:11, 0\n");
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1], app.text(TextKey::RecordBoardUnreadable).arg(chosen).arg(1));
    EXPECT_EQ(app.state.boardSize, before.boardSize);
}

} // namespace
} // namespace quintora::test
