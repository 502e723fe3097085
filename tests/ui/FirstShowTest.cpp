// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <initializer_list>
#include <utility>

#include "MainWindowFixture.h"
#include "core/Position.h"
#include "game/Settings.h"

namespace quintora::test {
namespace {

// Starts the main window from chosen stored settings and checks what the game makes of them: its
// state, the checked menu items, and what closing writes back. A test first fills `stored` and, if
// it needs other files, changes `app.dataDir`; only then does it call start(), which reads both.
// After that it works through `window`, its commands and its menu items. Tests that run several
// rows destroy the window and renew the settings before each start, so that no row inherits from
// the one before.
struct FirstShowTest : MainWindowTest {
    // Makes `data` the game's folder, with no music and only the named language files,
    // each a copy of the committed file (first) under its own name (second).
    void useDataFolder(const QTemporaryDir& data, std::initializer_list<std::pair<QString, QString>> languages)
    {
        // QFile::copy() creates no folders, so the copies below would fail without this one.
        QDir().mkpath(data.filePath("Languages"));
        // Only the name changes, so a test can choose the letter case in which the game finds a
        // file.
        for (const auto& [committed, copy] : languages)
            QFile::copy(QStringLiteral(QUINTORA_DATA_DIR) + "Languages/" + committed,
                        data.filePath("Languages/" + copy));
        // The path ends in a slash, as QUINTORA_DATA_DIR does, because file names are appended to
        // it directly.
        app.dataDir = data.path() + "/";
    }
};

int checkedSizeItems(const MainWindow& window)
{
    // The search covers children of children too, so items inside submenus are counted.
    int checked = 0;
    for (const QAction* action : window.findChildren<QAction*>())
        if (action->objectName().startsWith("size") && action->isChecked())
            ++checked;
    return checked;
}

TEST_F(FirstShowTest, FirstStartWithoutStoredSettings)
{
    // Nothing has been stored yet, so each value below is a default of the game, checked together
    // with the menu item that shows it.
    start();
    EXPECT_EQ(app.settings.skillLevel, 2);
    EXPECT_TRUE(item("intermediateAction")->isChecked());
    EXPECT_EQ(app.state.boardSize, 10);
    EXPECT_TRUE(item("size10")->isChecked());
    EXPECT_EQ(app.settings.skinIndex, 6);
    EXPECT_TRUE(item("skinAction6")->isChecked());
    EXPECT_EQ(app.settings.frameStyle, FrameStyle::Round);
    EXPECT_TRUE(item("roundFrameAction")->isChecked());
    EXPECT_EQ(app.state.gameResult, GameResult::InPlay);
    // Playing cells count from 1, so cell (0, 0) lies in the border around them; its value shows
    // that the board has been set up.
    EXPECT_EQ(app.state.cell(0, 0), CellBorder);
    EXPECT_EQ(app.settings.languageFile, "languages\\English.lng");
    EXPECT_TRUE(item("English")->isChecked());
}

TEST_F(FirstShowTest, StoredValuesOutOfRangeAreReplaced)
{
    struct Case {
        const char* name;
        int stored;
        int32_t expected;
    };
    // Each row stores one value alone. Skill 5 falls back to 2 while 4 stays; Size 4 and 36 both
    // give 10; Skin 13 is loaded as 12, one lower, and Skin 19 gives 4.
    const Case cases[] = {
        {"Skill", 0, 2},  {"Skill", 5, 2}, {"Skill", 4, 4}, {"Size", 4, 10},    {"Size", 36, 10}, {"Size", 0, 10},
        {"Skin", 13, 12}, {"Skin", 9, 8},  {"Skin", 19, 4}, {"Skin", 0, 4},     {"Skin", 17, 16}, {"Skin", 10, 9},
        {"Skin", 18, 9},  {"Skin", 3, 3},  {"Form", 7, 1},  {"Form", 100, 100}, {"Form", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.stored));
        // Removes the key of the row before and whatever that run stored, so the game sees only
        // this row's value.
        stored->clear();
        stored->setValue(c.name, c.stored);
        // The old window goes before the state and settings it works on are replaced; fresh ones
        // keep a result of the last row from passing for this one's.
        window.reset();
        app.state = GameState{};
        app.settings = Settings{};
        start();
        // The names are wrapped in std::string so that == compares characters and not pointers.
        // The last branch stands for "Form".
        const int32_t actual = std::string(c.name) == "Skill"  ? app.settings.skillLevel
                               : std::string(c.name) == "Size" ? app.state.boardSize
                               : std::string(c.name) == "Skin" ? app.settings.skinIndex
                                                               : static_cast<int32_t>(app.settings.frameStyle);
        EXPECT_EQ(actual, c.expected);
        if (std::string(c.name) == "Size") {
            EXPECT_EQ(checkedSizeItems(*window), 0); // marked against the value as stored
        }
    }
}

TEST_F(FirstShowTest, CyclicSkinComesBackAsStored)
{
    stored->setValue("Skin", 13);
    start();
    // A new game moves the cyclic skin on by one, so it is loaded one step back: 13 becomes 12
    // here, and newGame() below makes it 13 again.
    EXPECT_EQ(app.settings.skinIndex, 12);
    EXPECT_TRUE(item("cyclicSkinAction")->isChecked());
    window->commands().newGame();
    EXPECT_EQ(app.settings.skinIndex, 13);
}

TEST_F(FirstShowTest, MinimisingAndRestoringStartsNoNewGame)
{
    start();
    click(45, 45);
    // Without a turn on the board the check for moveNumber 1 at the end could not tell a kept game
    // from a new one.
    ASSERT_EQ(app.state.moveNumber, 1);
    // Shows the window again in two ways, from minimised and from hidden; neither may repeat what
    // the first show did.
    window->showMinimized();
    window->showNormal();
    window->hide();
    window->show();
    EXPECT_EQ(app.state.moveNumber, 1);
    EXPECT_EQ(checkedSizeItems(*window), 1);
}

TEST_F(FirstShowTest, MusicAndSoundOffWhenThePlayerCannotOpen)
{
    // A data folder with the language files and no music.
    QTemporaryDir data;
    useDataFolder(data, {{"English.lng", "English.lng"}});
    // Both are stored as on, so finding them off after the start is due to the missing music
    // alone.
    stored->setValue("Music", 1);
    stored->setValue("Sound", 1);
    start();
    EXPECT_EQ(app.settings.musicOn, 0);
    EXPECT_EQ(app.settings.soundOn, 0);
    EXPECT_FALSE(item("musicAction")->isChecked());
    EXPECT_FALSE(item("soundAction")->isChecked());
    window->commands().toggleSound(); // the sound can still be switched on
    EXPECT_EQ(app.settings.soundOn, 1);
    EXPECT_TRUE(item("soundAction")->isChecked());
}

TEST_F(FirstShowTest, LanguageMenuListsFilesInByteOrderAndChecksTheCurrentOne)
{
    QTemporaryDir data;
    // The names differ in case from the committed ones. In byte order "D" (0x44) comes before "e"
    // (0x65), and the menu still shows "Deutsch" and "English", without the ending.
    useDataFolder(data, {{"Deutsch.lng", "DEUTSCH.LNG"}, {"English.lng", "english.lng"}});
    // Neither the backslash nor the capital letter matches the file on disk, "english.lng", yet
    // its item must be found and checked.
    stored->setValue("Lang", "Languages\\English.lng");
    start();
    const QList<QAction*> languages = window->findChild<QMenu*>("languageMenu")->actions();
    ASSERT_EQ(languages.size(), 2);
    EXPECT_EQ(languages[0]->text(), "Deutsch");
    EXPECT_EQ(languages[1]->text(), "English");
    EXPECT_TRUE(languages[1]->isChecked());
    EXPECT_EQ(app.settings.languageFile, "languages\\English.lng");

    languages[0]->trigger();
    EXPECT_EQ(app.settings.languageFile, "languages\\Deutsch.lng");
    // Shows that the texts were really exchanged and not only the setting, without tying the test
    // to the German wording.
    EXPECT_NE(caption("newGameAction"), "&New game");
}

TEST_F(FirstShowTest, UnreadableLanguagePickChangesNothing)
{
    QTemporaryDir data;
    useDataFolder(data, {{"Deutsch.lng", "Deutsch.lng"}, {"English.lng", "English.lng"}});
    start();
    QStringList errors;
    // Collects the messages for the checks below, so that the test can count them and read the
    // file name in them.
    window->commands().setErrorReporter([&errors](const QString& message) { errors << message; });
    const QList<QAction*> languages = window->findChild<QMenu*>("languageMenu")->actions();
    ASSERT_EQ(languages.size(), 2);
    const QString before = caption("newGameAction");
    // The menu has already listed the file, so its item stays and can be picked although there is
    // nothing left to read.
    QFile::remove(data.filePath("Languages/Deutsch.lng"));
    languages[0]->trigger();
    // Must stop the test when there is no message, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Deutsch.lng"));
    EXPECT_EQ(caption("newGameAction"), before);
    EXPECT_EQ(app.settings.languageFile, "languages\\English.lng");
    // Triggering a checkable QAction moves its check mark before the command runs, so a pick that
    // fails has to give the mark back to English.
    EXPECT_TRUE(languages[1]->isChecked());
    EXPECT_FALSE(languages[0]->isChecked());
}

// A missing audio device may be back at the next start, so the player's choice is kept for
// it; a missing piece stays missing, so closing stores what the run showed.
TEST_F(FirstShowTest, OnlyAMissingAudioDeviceKeepsTheStoredChoiceOfMusicAndSound)
{
    QTemporaryDir withoutMusic;
    useDataFolder(withoutMusic, {{"English.lng", "English.lng"}});
    struct Case {
        const char* name;
        QString dataDir;
        bool deviceMissing;
        // The player turns the sound on and off again, which leaves the setting at 0 but makes it
        // the player's own choice.
        bool playerSwitchesSound;
        int storedMusic;
        int storedSound;
    };
    // All three rows show music and sound off while running and differ only in what closing
    // stores: 1 and 1 survive only where the device is missing and the player touched nothing.
    const Case cases[] = {
        {"no music file", withoutMusic.path() + "/", false, false, 0, 0},
        {"no audio device", QStringLiteral(QUINTORA_DATA_DIR), true, false, 1, 1},
        {"no audio device, sound switched on and off", QStringLiteral(QUINTORA_DATA_DIR), true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored anew for each row, because closing the row before may have left zeros.
        stored->setValue("Music", 1);
        stored->setValue("Sound", 1);
        window.reset();
        app.settings = Settings{};
        app.dataDir = c.dataDir;
        start();
        if (c.deviceMissing)
            window->commands().switchAudioOffForMissingDevice(); // as the device reports it
        ASSERT_EQ(app.settings.musicOn, 0);
        ASSERT_EQ(app.settings.soundOn, 0);
        if (c.playerSwitchesSound) {
            // Two calls end at the same value as before, so the stored 0 can only come from the
            // switching itself. It ends the keeping of the music's choice as well.
            window->commands().toggleSound();
            window->commands().toggleSound();
        }
        window->closeForTermination();
        // Brings `stored` up to date with what closing wrote before the values are read.
        stored->sync();
        EXPECT_EQ(stored->value("Music").toInt(), c.storedMusic);
        EXPECT_EQ(stored->value("Sound").toInt(), c.storedSound);
    }
}

TEST_F(FirstShowTest, ClosingShowsTheBannerOnceCountsTheGameAndSavesTheSettings)
{
    start();
    // The result is set by hand, which spares the test from playing out a whole game.
    app.state.gameResult = GameResult::ComputerFive;
    item("size12")->trigger();                    // counts the finished game
    app.state.gameResult = GameResult::HumanFive; // and one more left on the board at closing
    int dialogs = 0;
    QTimer dismiss;
    // The closing dialog blocks inside window->close(), so nothing after that call runs until it
    // ends. The timer fires in the dialog's own event loop, counts it and accepts it.
    QObject::connect(&dismiss, &QTimer::timeout, [&dialogs] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->accept();
        }
    });
    dismiss.start(10);
    window->close();
    // A second close must neither show the dialog again nor count the same game twice.
    window->close();
    EXPECT_EQ(dialogs, 1);
    stored->sync();
    // Two games in all, one for each of the two results set above.
    EXPECT_EQ(stored->value("s0").toInt(), 2);
    EXPECT_EQ(stored->value("s1").toInt(), 1);
    EXPECT_EQ(stored->value("s2").toInt(), 1);
    EXPECT_EQ(stored->value("Size").toInt(), 12);
    EXPECT_EQ(app.settings.musicOn, 0);
}

} // namespace
} // namespace quintora::test
