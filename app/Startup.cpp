// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up in the order the program needs: texts first, then settings, frame and language.
#include "app/Startup.h"

#include <QFileInfo>

#include "files/AppContext.h"
#include "files/DataPaths.h"
#include "files/SettingsStore.h"
#include "ui/MainWindow.h"
#include "ui/frame/DesktopCompositing.h"

namespace quintora {

bool loadDefaultTexts(AppContext& app, const MessageSink& showMessage)
{
    const QString path = resolveDataPath(app.dataDir, QString::fromLatin1(DefaultLanguageFile));
    if (app.defaultTexts.loadFromFile(QFileInfo(path).filesystemFilePath())) {
        app.texts = app.defaultTexts;
        return true;
    }
    showMessage(QStringLiteral("ERROR: Can't load language file English.lng"), QStringLiteral("Quintora"));
    return false;
}

std::unique_ptr<MainWindow> createMainWindow(AppContext& app, const MessageSink& showMessage)
{
    auto window = std::make_unique<MainWindow>(app, desktopComposites());
    if (app.store != nullptr)
        loadSettings(*app.store, app.state, app.settings);
    window->setInitialFrame();
    if (!window->loadLanguage()) {
        // The default texts are still in place: the player starts in them and can choose
        // again, and the default is what closing stores.
        showMessage(window->lastLanguageError(), QStringLiteral("Quintora"));
        app.settings.languageFile = DefaultLanguageFile;
    } else if (const QString notice = window->lastLanguageNotice(); !notice.isEmpty()) {
        showMessage(notice, QStringLiteral("Quintora"));
    }
    return window;
}

} // namespace quintora
