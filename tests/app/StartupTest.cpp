// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/Startup.h"

namespace quintora::testing {
namespace {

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

TEST(Startup, StoredLanguageThatCannotBeReadShowsNoWindow)
{
    QTemporaryDir folder;
    QSettings store(folder.filePath("Quintora.conf"), QSettings::IniFormat);
    store.setValue("Lang", "Languages\\Klingon.lng");
    AppContext app;
    app.dataDir = QStringLiteral(QUINTORA_DATA_DIR);
    app.store = &store;
    std::vector<Message> shown;
    const auto sink = [&shown](const QString& text, const QString& caption) { shown.push_back({text, caption}); };
    ASSERT_TRUE(loadDefaultTexts(app, sink));
    EXPECT_EQ(createMainWindow(app, sink), nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("Klingon.lng"));
}

TEST(Startup, StoredFrameGivesTheBorderBeforeTheFirstShow)
{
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
        EXPECT_EQ(window->windowFlags().testFlag(Qt::FramelessWindowHint), form == 0 || form == 1) << form;
        app.store = nullptr;
    }
}

using WindowTest = MainWindowTest;

TEST_F(WindowTest, BackgroundDragsTheWindowAndTitlesOpenTheirMenus)
{
    start();
    window->move(100, 100);
    const QPoint start = window->pos();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 40));
    QTest::mouseMove(window.get(), QPoint(35, 60));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(35, 60));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));

    // In the title strip the gap between two titles neither drags nor opens anything.
    QWidget* m1 = window->findChild<QWidget*>("gameTitle");
    QWidget* m2 = window->findChild<QWidget*>("optionsTitle");
    const QPoint gap(m1->geometry().right() + 4, 10);
    const QPoint before = window->pos();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, gap);
    QTest::mouseMove(window.get(), gap + QPoint(30, 0));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, gap + QPoint(30, 0));
    EXPECT_EQ(window->pos(), before);

    QTest::mouseClick(m2, Qt::LeftButton);
    auto* options = window->findChild<QMenu*>("optionsMenu");
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->pos(), window->frameGeometry().topLeft() + QPoint(m2->x(), 25));
    options->hide();
}

} // namespace
} // namespace quintora::testing
