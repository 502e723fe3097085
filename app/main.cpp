#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <chrono>

#include "app/AppContext.h"
#include "app/AppPaths.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "ui/TForm1.h"

int main(int argc, char** argv)
{
    using namespace quintora;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    const MessageSink showMessage = [](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box.exec();
    };
    AppContext app;
    app.appDir = AppDir();
    if (!LoadDefaultTexts(app, showMessage))
        return 1;
    app.random.seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const std::unique_ptr<QSettings> store = OpenUserSettings();
    app.store = store.get();

    const std::unique_ptr<TForm1> window = CreateMainWindow(app, showMessage);
    if (!window)
        return 1;
    TForm1* const mainWindow = window.get();
    OnTermination(mainWindow, [mainWindow] { mainWindow->closeForTermination(); });
    window->show();
    return application.exec();
}
