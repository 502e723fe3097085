#include "app/Startup.h"

#include <QFileInfo>

#include "app/AppContext.h"
#include "app/AppPaths.h"
#include "app/SettingsStore.h"
#include "ui/TForm1.h"

namespace quintora {

bool LoadDefaultTexts(AppContext& app, const MessageSink& showMessage)
{
    const QString path = ResolveDataPath(app.appDir, QString::fromLatin1(DefaultLangFile));
    if (app.texts.loadFromFile(QFileInfo(path).filesystemFilePath()))
        return true;
    showMessage(QStringLiteral("ERROR: Can't load language file English.lng"), QStringLiteral("Quintora"));
    return false;
}

std::unique_ptr<TForm1> CreateMainWindow(AppContext& app, const MessageSink& showMessage)
{
    auto window = std::make_unique<TForm1>(app);
    if (app.store != nullptr)
        LoadSettings(*app.store, app.state, app.settings);
    window->setInitialBorderStyle();
    if (!window->setLng()) {
        showMessage(window->lastLanguageError(), QStringLiteral("Quintora"));
        return nullptr;
    }
    return window;
}

} // namespace quintora
