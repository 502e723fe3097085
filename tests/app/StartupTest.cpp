// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "files/TextKeys.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace quintora::test {
namespace {

// Checks how the program starts and ends, and how its window answers the mouse. The startup tests
// load the default texts first and then create the window from stored settings, as
// createMainWindow relies on both through the shared AppContext. Messages go to a sink that
// collects them in a list, so a test can count and read them. Temporary folders hold the settings
// and the altered language files, which keeps the shipped data untouched.
struct Message {
    QString text;
    QString caption;
};

TEST(Startup, MissingDefaultLanguageFileStopsWithItsMessage)
{
    QTemporaryDir empty;
    AppContext app;
    app.dataDir = empty.path() + "/";
    std::vector<Message> shown;
    EXPECT_FALSE(loadDefaultTexts(app, [&shown](const QString& text, const QString& caption) {
        shown.push_back({text, caption});
    }));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "ERROR: Can't load language file English.lng");
    EXPECT_EQ(shown[0].caption, "Quintora");
}

// A data folder of its own: the shipped English file, and what each test adds beside it.
class LanguageStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(data.path()).mkpath("Languages"));
        ASSERT_TRUE(QFile::copy(QUINTORA_DATA_DIR "Languages/English.lng", data.filePath("Languages/English.lng")));
        app.dataDir = data.path() + "/";
        app.store = &store;
    }
    // The context only borrows the settings object, so the pointer is dropped before the fixture's
    // members go.
    void TearDown() override { app.store = nullptr; }

    // Reads the default texts and creates the window with `storedLanguage` in the settings.
    std::unique_ptr<MainWindow> startWith(const QString& storedLanguage)
    {
        store.setValue("Lang", storedLanguage);
        store.sync();
        EXPECT_TRUE(loadDefaultTexts(app, sink));
        return createMainWindow(app, sink);
    }

    // The order of the members matters: the store's path comes from the folder, so the folder must
    // be made first and is removed last.
    QTemporaryDir data;
    QSettings store{data.filePath("Quintora.conf"), QSettings::IniFormat};
    AppContext app;
    std::vector<Message> shown;
    MessageSink sink = [this](const QString& text, const QString& caption) { shown.push_back({text, caption}); };
};

TEST_F(LanguageStartup, StoredLanguageThatCannotBeReadStartsInEnglishAfterItsMessage)
{
    // A FIFO that blocked would keep the window from showing: the alarm ends the test instead.
    constexpr unsigned WatchdogSeconds = 2;
    ::alarm(WatchdogSeconds);
    // A folder whose name looks like a language file: it exists, but cannot be read as one.
    ASSERT_TRUE(QDir(data.path()).mkpath("Languages/Folder.lng"));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(data.filePath("Languages/Fifo.lng")).constData(), 0600), 0);
    // A readable language file, but outside the languages folder.
    ASSERT_TRUE(QFile::copy(QUINTORA_DATA_DIR "Languages/Deutsch.lng", data.filePath("Outside.lng")));
    const std::pair<QString, QString> stored[] = {
        {"missing", "Languages\\Klingon.lng"}, {"a folder", "Languages\\Folder.lng"},
        {"a FIFO", "Languages\\Fifo.lng"},     {"outside by ..", "Languages\\..\\Outside.lng"},
        {"outside, no folder", "Outside.lng"},
    };
    for (const auto& [what, lang] : stored) {
        SCOPED_TRACE(what.toStdString());
        // The part after the last backslash, which the message has to name:
        // "Languages\..\Outside.lng" gives "Outside.lng".
        const QString name = lang.section('\\', -1);
        shown.clear();
        // The context is shared by all rounds; without the reset, the language settled on in one
        // round could hide a failure in the next.
        app.settings = {};
        const std::unique_ptr<MainWindow> window = startWith(lang);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains(name)) << shown[0].text.toStdString();
        // The fallback must show in the setting as well as in the texts, since the menu's check
        // mark and the stored value are tested further down.
        EXPECT_EQ(app.settings.languageFile, DefaultLanguageFile);
        EXPECT_EQ(app.text(TextKey::OptionsMenu), "Options");

        window->show();
        EXPECT_TRUE(window->findChild<QAction*>("English")->isChecked());
        window->closeForTermination(); // keeps the settings as closing does
        store.sync();
        // Closing stores the English file in place of the unusable name. Lower case on both sides
        // keeps the spelling of the path out of the comparison.
        EXPECT_EQ(store.value("Lang").toString().toLower(), QString(DefaultLanguageFile).toLower());
    }
    ::alarm(0);
}

TEST_F(LanguageStartup, OverlongLinesAreCutAndToldOf)
{
    QFile longLines(data.filePath("Languages/Long.lng"));
    ASSERT_TRUE(longLines.open(QIODevice::WriteOnly));
    // A short line comes before the long one, to show that cutting one line leaves the others
    // whole.
    longLines.write(QByteArray(TextKey::GameMenu) + "=Partie\n" + TextKey::OptionsMenu + "="
                    + QByteArray(1024 * 1024 - 100, 'o') + "\n");
    longLines.close();
    const std::unique_ptr<MainWindow> window = startWith("Languages\\Long.lng");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("Long.lng")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(QString::number(MaxLanguageLineBytes))) << shown[0].text.toStdString();
    EXPECT_EQ(app.text(TextKey::GameMenu), "Partie");
    // The limit covers the whole line, so the text is shorter by the three bytes of the key and
    // its equals sign.
    EXPECT_EQ(app.text(TextKey::OptionsMenu).size(), static_cast<qsizetype>(MaxLanguageLineBytes) - 3);
    // The window is destroyed when this body ends, before TearDown runs, so the store is detached
    // here already.
    app.store = nullptr;
}

TEST_F(LanguageStartup, TextsMissingFromALanguageFileComeFromEnglish)
{
    QFile partial(data.filePath("Languages/Partial.lng"));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    // No Options title, an empty statistics caption.
    partial.write(QByteArray(TextKey::GameMenu) + "=Partie\n" + TextKey::Statistics + "=\n");
    partial.close();
    const std::unique_ptr<MainWindow> window = startWith("Languages\\Partial.lng");
    ASSERT_NE(window, nullptr);
    // Missing texts are filled in silently, unlike a file that cannot be read or a line that is
    // cut.
    EXPECT_TRUE(shown.empty());
    window->show();

    EXPECT_EQ(app.text(TextKey::GameMenu), "Partie");
    EXPECT_EQ(app.text(TextKey::OptionsMenu), "Options");
    EXPECT_EQ(app.text(TextKey::HelpMenu), "Help");
    EXPECT_EQ(app.text(TextKey::Statistics), "") << "a text the file gives as empty stays empty";
    EXPECT_EQ(app.text("no such key"), "");
    EXPECT_GT(window->findChild<QWidget*>("optionsTitle")->width(), 0) << "the language menu stays reachable";
    EXPECT_TRUE(window->findChild<QAction*>("Partial")->isChecked());
    app.store = nullptr;
    window->hide();
}

TEST(Startup, StoredFrameGivesTheBorderBeforeTheFirstShow)
{
    // Only 0 and 1 take the system frame away; 2 and the values on either side of the range leave
    // it on.
    for (const int form : {-1, 0, 1, 2, 100}) {
        QTemporaryDir folder;
        QSettings store(folder.filePath("Quintora.conf"), QSettings::IniFormat);
        store.setValue("Form", form);
        AppContext app;
        app.dataDir = QStringLiteral(QUINTORA_DATA_DIR);
        app.store = &store;
        ASSERT_TRUE(loadDefaultTexts(app, {}));
        const std::unique_ptr<MainWindow> window = createMainWindow(app, {});
        ASSERT_NE(window, nullptr);
        // The window is never shown here, so the flag must already be set when createMainWindow
        // returns.
        EXPECT_EQ(window->windowFlags().testFlag(Qt::FramelessWindowHint), form == 0 || form == 1) << form;
        app.store = nullptr;
    }
}

// A closed terminal (SIGHUP) ends the game as SIGTERM and Ctrl+C do: the data is kept.
TEST(Termination, EverySignalToEndKeepsTheData)
{
    QObject owner;
    int kept = 0;
    keepDataOnTermination(&owner, [&kept] { ++kept; });
    // All three are raised in one process, so the handling has to last beyond the first signal.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        const int before = kept;
        ASSERT_EQ(::raise(number), 0);
        // Waits with the event loop running, for up to two seconds, because the callback need not
        // have run when raise returns. Exactly one more call is expected for each signal.
        EXPECT_TRUE(QTest::qWaitFor([&] { return kept == before + 1; }, 2000));
    }
}

using WindowTest = MainWindowTest;

TEST_F(WindowTest, BackgroundDragsTheWindowAndTitlesOpenTheirMenus)
{
    start();
    window->move(100, 100);
    const QPoint start = window->pos();
    // The press at (5, 40) lies below the title strip. Moving to (35, 60) must shift the window by
    // the difference, (30, 20).
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 40));
    QTest::mouseMove(window.get(), QPoint(35, 60));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(35, 60));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));

    // In the title strip the gap between two titles neither drags nor opens anything.
    QWidget* m1 = window->findChild<QWidget*>("gameTitle");
    QWidget* m2 = window->findChild<QWidget*>("optionsTitle");
    // QRect::right() is the last column inside the title, so adding 4 lands a few pixels past it,
    // and y = 10 stays within the strip.
    const QPoint gap(m1->geometry().right() + 4, 10);
    const QPoint before = window->pos();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, gap);
    QTest::mouseMove(window.get(), gap + QPoint(30, 0));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, gap + QPoint(30, 0));
    EXPECT_EQ(window->pos(), before);

    QTest::mouseClick(m2, Qt::LeftButton);
    auto* options = window->findChild<QMenu*>("optionsMenu");
    EXPECT_TRUE(options->isVisible());
    // The menu opens flush with the left edge of its title, 25 pixels below the top of the window
    // frame.
    EXPECT_EQ(options->pos(), window->frameGeometry().topLeft() + QPoint(m2->x(), 25));
    options->hide();
}

} // namespace
} // namespace quintora::test
