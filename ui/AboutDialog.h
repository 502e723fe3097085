#pragma once
#include "core/Position.h"
#include "game/Settings.h"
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

// The about box: the title art with the version and two links drawn over it.
class AboutDialog : public QDialog {
public:
    AboutDialog(QWidget* mainWindow, const GameState& state, const Settings& settings, UrlOpener openUrl = {});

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
