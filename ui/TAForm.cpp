/*
 * Paints a fixed-size about window and builds the web and help links the program opens. The
 * version, e-mail and web address are drawn once into the picture, and two click areas lie over
 * the drawn addresses. A click builds a URL and hands it to the opener given to the constructor,
 * or to the desktop when that was empty. State and settings are held by reference and read at each
 * show or click, so both must outlive the window.
 */
#include "ui/TAForm.h"

#include "ui/DialogLayout.h"

#include "BuildConfig.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace quintora {
namespace {

const QColor TextColour(236, 242, 255);

// Each line is drawn in the largest font up to maxPixels that fits its band.
void DrawFitted(QPainter& painter, const QRect& band, const QString& text, int maxPixels)
{
    painter.setFont(FittedFont(painter.font(), {text}, band.width(), maxPixels));
    painter.drawText(band, Qt::AlignCenter, text);
}

// The address as people write it: no scheme, no closing slash.
QString ShownAddress(const char* url)
{
    QString shown = QUrl(QString::fromUtf8(url)).toString(QUrl::RemoveScheme | QUrl::RemoveQuery);
    while (shown.startsWith(QLatin1Char('/')))
        shown.remove(0, 1);
    while (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

QPixmap AboutPicture()
{
    QPixmap picture(QStringLiteral(":/about.png"));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(TextColour);
    DrawFitted(painter, QRect(0, 95, 200, 15), QStringLiteral("Version ") + QString::fromUtf8(build::Version), 13);
    // This band and the next repeat the geometry of Label1 and Label2 in the constructor; move
    // them together, or clicks miss the drawn text.
    DrawFitted(painter, QRect(34, 128, 129, 13), QString::fromUtf8(build::SupportEmail), 12);
    DrawFitted(painter, QRect(4, 155, 192, 17), ShownAddress(build::WebSite), 12);
    return picture;
}

} // namespace

QUrl WebSiteUrl(const std::string& langFile)
{
    std::string upper = langFile;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; });
    // The comparison needs a backslash, which is how TForm1::Qwe builds the path.
    const char* page = upper == "LANGUAGES\\RUSSIAN.LNG" ? build::WebSiteRussian : build::WebSite;
    return QUrl(QString::fromUtf8(page) + QString::fromUtf8(build::WebQuery));
}

QUrl HelpUrl(const QString& appDir)
{
    const QDir folder(appDir);
    const QString compiled = folder.filePath(QStringLiteral("Quintora.chm"));
    return QUrl::fromLocalFile(QFileInfo::exists(compiled) ? compiled : folder.filePath(QStringLiteral("Quintora.html")));
}

TAForm::TAForm(QWidget* mainWindow, const GameState& state, const Settings& settings, UrlOpener openUrl)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mainWindow_(mainWindow)
    , state_(state)
    , settings_(settings)
    , openUrl_(openUrl ? std::move(openUrl) : [](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setFixedSize(200, 199);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 200, 200);
    Image1->setPixmap(AboutPicture());

    // Created after Image1, the click areas stack above it and so receive the mouse.
    Label1 = new ClickArea(this, [this] { Label1Click(); });
    Label1->setGeometry(34, 128, 129, 13);
    Label2 = new ClickArea(this, [this] { Label2Click(); });
    Label2->setGeometry(4, 155, 192, 17);
}

void TAForm::setCaptionText(const QString& caption)
{
    setWindowTitle(caption);
}

void TAForm::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAForm::FormShow()
{
    // Computed at each show, so the box follows a main window that was moved or resized. With
    // BoardSize 10 it sits 10 pixels lower, or 20 with FrameClassic.
    QPoint at = CentredOver(mainWindow_->frameGeometry(), frameGeometry().size());
    if (state_.BoardSize == 10) {
        at.ry() += 10;
        if (settings_.FrameStyle == FrameClassic)
            at.ry() += 10;
    }
    move(at);
}

void TAForm::Label1Click()
{
    openUrl_(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(build::SupportEmail)));
}

void TAForm::Label2Click()
{
    openUrl_(WebSiteUrl(settings_.LangFile));
}

} // namespace quintora
