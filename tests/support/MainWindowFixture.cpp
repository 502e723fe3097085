// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include <QAction>
#include <QTest>

#include "files/SettingsStore.h"

namespace quintora::test {

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    stored = std::make_unique<QSettings>(folder.filePath("Quintora.conf"), QSettings::IniFormat);
    app.dataDir = QStringLiteral(QUINTORA_DATA_DIR);
    app.store = stored.get();
    ASSERT_TRUE(app.texts.loadFromFile((app.dataDir + "Languages/English.lng").toStdString()));
    app.defaultTexts = app.texts;
}

void MainWindowTest::TearDown()
{
    if (window) {
        // Leaving without the closing steps: they are tested on their own.
        app.store = nullptr;
        window->hide();
    }
}

void MainWindowTest::start()
{
    stored->sync();
    window = std::make_unique<MainWindow>(app, smoothEdges);
    loadSettings(*stored, app.state, app.settings);
    window->setInitialFrame();
    ASSERT_TRUE(window->loadLanguage());
    window->show();
    ASSERT_TRUE(window->firstShowDone());
    // The background is painted when the window is first exposed, which the offscreen
    // platform reports through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->backgroundPicture().isNull(); }));
}

QAction* MainWindowTest::item(const char* name) const
{
    auto* action = window->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

QString MainWindowTest::caption(const char* name) const
{
    return item(name)->text().section(QLatin1Char('\t'), 0, 0);
}

void MainWindowTest::click(int x, int y, Qt::MouseButton button)
{
    QWidget* board = window->findChild<QWidget*>(QStringLiteral("board"));
    QTest::mouseClick(board, button, Qt::NoModifier, QPoint(x, y));
}

} // namespace quintora::test
