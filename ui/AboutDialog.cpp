/*
 * Shows a small about box whose text is painted into its picture once, with click areas laid over
 * the two addresses. A click runs from the area's callback to openUrl_, which is the caller's
 * opener or the desktop's. The place on screen is worked out anew at each showing from the main
 * window, the board size and the frame style. The state and settings are held by reference, so
 * they must outlive the dialog.
 */
#include "ui/AboutDialog.h"

#include "files/Links.h"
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
void drawFitted(QPainter& painter, const QRect& band, const QString& text, int maxPixels)
{
    painter.setFont(fittedFont(painter.font(), {text}, band.width(), maxPixels));
    painter.drawText(band, Qt::AlignCenter, text);
}

// The address as people write it: no scheme, no closing slash.
QString shownAddress(const char* url)
{
    QString shown = QUrl(QString::fromUtf8(url)).toString(QUrl::RemoveScheme | QUrl::RemoveQuery);
    // Without the scheme an address still begins with two slashes: "//host/" becomes "host".
    while (shown.startsWith(QLatin1Char('/')))
        shown.remove(0, 1);
    while (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

QPixmap aboutPicture()
{
    QPixmap picture(QStringLiteral(":/about.png"));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(TextColour);
    drawFitted(painter, QRect(0, 95, 200, 15), QStringLiteral("Version ") + QString::fromUtf8(build::Version), 13);
    // This band and the next match the geometry of Label1 and Label2; move them together, or
    // clicks will miss the text.
    drawFitted(painter, QRect(34, 128, 129, 13), QString::fromUtf8(build::SupportEmail), 12);
    drawFitted(painter, QRect(4, 155, 192, 17), shownAddress(build::WebSite), 12);
    return picture;
}

} // namespace

// An empty openUrl is replaced here, so the click handlers can call openUrl_ without a check.
AboutDialog::AboutDialog(QWidget* mainWindow, const GameState& state, const Settings& settings, UrlOpener openUrl)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mainWindow_(mainWindow)
    , state_(state)
    , settings_(settings)
    , openUrl_(openUrl ? std::move(openUrl) : [](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setFixedSize(200, 199);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 200, 200);
    Image1->setPixmap(aboutPicture());

    Label1 = new ClickArea(this, [this] { Label1Click(); });
    Label1->setGeometry(34, 128, 129, 13);
    Label2 = new ClickArea(this, [this] { Label2Click(); });
    Label2->setGeometry(4, 155, 192, 17);
}

void AboutDialog::setCaptionText(const QString& caption)
{
    setWindowTitle(caption);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void AboutDialog::FormShow()
{
    QPoint at = centredOver(mainWindow_->frameGeometry(), frameGeometry().size());
    // Size 10 sits 10 pixels below centre, or 20 with the Classic frame; other sizes ignore the
    // frame style.
    if (state_.boardSize == 10) {
        at.ry() += 10;
        if (settings_.frameStyle == FrameStyle::Classic)
            at.ry() += 10;
    }
    move(at);
}

void AboutDialog::Label1Click()
{
    openUrl_(supportMailUrl());
}

void AboutDialog::Label2Click()
{
    // The language is read at the click, so a change made since the box was built counts.
    openUrl_(webSiteUrl(settings_.languageFile));
}

} // namespace quintora
