// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's entry point: the application, the shared context and the main window.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <chrono>

#include "app/Startup.h"
#include "app/Termination.h"
#include "files/AppContext.h"
#include "files/DataPaths.h"
#include "files/SettingsStore.h"
#include "ui/MainWindow.h"
#include "ui/drawn/Artwork.h"

int main(int argc, char** argv)
{
    using namespace quintora;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintora"));

    const MessageSink showMessage = [](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box.exec();
    };
    AppContext app;
    app.dataDir = dataDir();
    if (!loadDefaultTexts(app, showMessage))
        return 1;
    app.random.seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const std::unique_ptr<QSettings> store = openUserSettings();
    app.store = store.get();

    const std::unique_ptr<MainWindow> window = createMainWindow(app, showMessage);
    MainWindow* const mainWindow = window.get();
    keepDataOnTermination(mainWindow, [mainWindow] { mainWindow->closeForTermination(); });
    window->show();
    // The window manager takes the icon whenever it comes: decoding it waits until the
    // window is up.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(builtInPicture("icon.png")))); });
    return application.exec();
}
