// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFile>
#include <QMenu>
#include <cstdlib>
#include <random>
#include <string>

#include "MainWindowFixture.h"
#include "ResidentMemory.h"
#include "core/Position.h"

namespace quintora::test {
namespace {

// A long session of play with every command mixed in. QUINTORA_SOAK_TURNS sets its length
// (10 000 for a real soak; the default keeps the suite quick).
class SoakTest : public MainWindowTest {};

// Mixes randomly chosen commands with clicks on the board until the wanted number of turns has
// been played. After every step it checks the stone count and the limits of the history; at the
// end no error may have been reported, and memory may have grown only a little since the warm-up.
TEST_F(SoakTest, LongSessionKeepsTheGameConsistentAndMemoryFlat)
{
    const char* configured = std::getenv("QUINTORA_SOAK_TURNS");
    // Text that is not a number gives 0, and then the loop below does not run.
    const int turns = configured != nullptr ? std::atoi(configured) : 1500;
    start();
    // The fixed seed makes the sequence of random choices repeatable.
    std::mt19937 chance(20261216);
    // Gives 0 to n - 1. n must not be 0, which is why the language case first checks for an empty
    // list.
    const auto pick = [&chance](int n) { return static_cast<int>(chance() % static_cast<unsigned>(n)); };
    QList<QAction*> languages = window->findChild<QMenu*>("languageMenu")->actions();
    const char* skins[] = {"skinAction1", "skinAction2", "skinAction3", "skinAction4",     "skinAction5",
                           "skinAction6", "skinAction7", "skinAction8", "cyclicSkinAction"};
    const char* frames[] = {"classicFrameAction", "squareFrameAction", "roundFrameAction"};
    const char* sizes[] = {"size5", "size8", "size10", "size15", "size20", "size35"};
    const QString saved = folder.filePath("soak.sav");
    // Saving and loading both use this one file and ask nobody, so the session never waits for an
    // answer.
    window->commands().setFilePickers([&saved](const QString&, const QString&) { return saved; },
                                      [&saved](const QString&, const QString&) { return saved; });
    window->commands().setReplaceConfirmer([](const QString&) { return true; });
    QStringList errors;
    window->commands().setErrorReporter([&errors](const QString& message) { errors << message; });

    long warmedUp = 0;
    int played = 0;
    while (played < turns) {
        // Taken once, after a fifth of the turns (300 of 1500), when the first growth is over.
        // `played` can stay at that number for several rounds, hence the test for 0.
        if (played == turns / 5 && warmedUp == 0)
            warmedUp = residentKilobytes();
        const int32_t side = app.state.boardSize;
        // Numbers 0 to 10 are commands; the other 29 of 40 are clicks, so play outweighs the rest.
        switch (pick(40)) {
        case 0: window->commands().undo(); break;
        case 1: window->commands().redo(); break;
        case 2: window->commands().hint(); break;
        case 3: item(skins[pick(9)])->trigger(); break;
        case 4: item(frames[pick(3)])->trigger(); break;
        case 5:
            // Changes the size in only one of 160 rounds on average, to leave games time to grow.
            if (pick(4) == 0)
                item(sizes[pick(6)])->trigger();
            break;
        case 6: window->menus().runShortcut(Qt::Key_F1 + pick(3), Qt::ControlModifier); break;
        case 7:
            if (!languages.isEmpty())
                languages[pick(static_cast<int>(languages.size()))]->trigger();
            break;
        case 8: window->commands().saveGame(); break;
        case 9:
            // Until the first save there is nothing to load, and a reported error would fail the
            // test.
            if (QFile::exists(saved))
                window->commands().loadGame();
            break;
        case 10: window->commands().newGame(); break;
        default: {
            const int32_t before = app.state.moveNumber;
            click(pick(side * 20), pick(side * 20));
            // Clicks on taken cells play nothing and do not count as turns.
            if (app.state.moveNumber > before)
                ++played;
            // Also starts afresh when at most one cell is free, for example at 24 stones on a 5 x
            // 5 board.
            if (app.state.isOver() || app.state.stoneCount >= side * side - 1)
                window->commands().newGame();
            break;
        }
        }
        ASSERT_EQ(app.state.stoneCount, countStones(app.state));
        ASSERT_GE(app.state.history.top, 0);
        // Turns played and turns that can be redone share the same capacity.
        ASSERT_LE(app.state.history.top + app.state.history.redoCount, HistoryCapacity);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const long finished = residentKilobytes();
    std::printf("soak: %d turns, resident memory %ld kB after warm-up, %ld kB at the end\n", played, warmedUp,
                finished);
#if !defined(__SANITIZE_ADDRESS__)
    // Allows 16 MB. AddressSanitizer holds freed memory back for a while, so the figure would mean
    // nothing there.
    EXPECT_LT(finished - warmedUp, 16 * 1024) << "memory keeps growing";
#endif
}

} // namespace
} // namespace quintora::test
