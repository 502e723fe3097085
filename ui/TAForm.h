#pragma once
#include "core/GameState.h"
#include "core/Settings.h"
#include "ui/ClickArea.h"

#include <QDialog>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;

namespace quintora {

// Hands a link to the desktop, which opens it with the program the user chose for it.
using UrlOpener = std::function<void(const QUrl&)>;

// The maker's web page for the current language file: the Russian page for
// "Languages\Russian.lng" in any letter case, the main page for every other file.
QUrl WebSiteUrl(const std::string& langFile);

// The help file beside the program: the compiled help when it is there, else the HTML one.
QUrl HelpUrl(const QString& appDir);

// The about box: the title art with the version and two links drawn over it.
class TAForm : public QDialog {
public:
    TAForm(QWidget* mainWindow, const GameState& state, const Settings& settings, UrlOpener openUrl = {});

    void setCaptionText(const QString& caption);

    QLabel* Image1 = nullptr;
    ClickArea* Label1 = nullptr; // over the support e-mail address
    ClickArea* Label2 = nullptr; // over the web address

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Label1Click();
    void Label2Click();

    QWidget* mainWindow_;
    const GameState& state_;
    const Settings& settings_;
    UrlOpener openUrl_;
};

} // namespace quintora
