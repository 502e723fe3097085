// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The version, mail address and web address are drawn at run time from the build settings.
#include "ui/dialogs/AboutDialog.h"

#include "files/Links.h"
#include "ui/drawn/Artwork.h"
#include "ui/drawn/FittedFont.h"

#include "BuildConfig.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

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
    while (shown.startsWith(QLatin1Char('/')))
        shown.remove(0, 1);
    while (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

QString versionLine()
{
    return QStringLiteral("Version ") + QString::fromUtf8(build::Version);
}

QPixmap aboutPicture()
{
    QPixmap picture = QPixmap::fromImage(builtInPicture("about.png"));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(TextColour);
    drawFitted(painter, QRect(0, 95, 200, 15), versionLine(), 13);
    drawFitted(painter, QRect(34, 128, 129, 13), QString::fromUtf8(build::SupportEmail), 12);
    drawFitted(painter, QRect(4, 155, 192, 17), shownAddress(build::WebSite), 12);
    return picture;
}

} // namespace

AboutDialog::AboutDialog(QWidget* mainWindow, const GameState& state, const Settings& settings, UrlOpener openUrl)
    : CentredDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), settings_(settings),
      openUrl_(openUrl ? std::move(openUrl) : [](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setFixedSize(200, 199);

    picture = new QLabel(this);
    picture->setGeometry(0, 0, 200, 200);
    picture->setPixmap(aboutPicture());
    // The lines are painted into the picture; screen readers get them as names.
    picture->setAccessibleName(QStringLiteral("Quintora, ") + versionLine());

    mailLink = new ClickArea(this, [this] { openUrl_(supportMailUrl()); });
    mailLink->setGeometry(34, 128, 129, 13);
    mailLink->setAccessibleName(QString::fromUtf8(build::SupportEmail));
    webLink = new ClickArea(this, [this] { openUrl_(webSiteUrl(settings_.languageFile)); });
    webLink->setGeometry(4, 155, 192, 17);
    webLink->setAccessibleName(shownAddress(build::WebSite));
    // Screen readers read the painted lines with the title as the box opens; Tab reaches the links.
    setAccessibleDescription(picture->accessibleName() + QStringLiteral(". ") + mailLink->accessibleName()
                             + QStringLiteral(". ") + webLink->accessibleName() + QLatin1Char('.'));
    mailLink->setFocusPolicy(Qt::TabFocus);
    webLink->setFocusPolicy(Qt::TabFocus);
}

QPoint AboutDialog::placeOver(const QRect& mainFrame) const
{
    // A little lower over the default board, lower still below a system title bar.
    QPoint at = CentredDialog::placeOver(mainFrame);
    if (state_.boardSize == 10) {
        at.ry() += 10;
        if (settings_.frameStyle == FrameStyle::Classic)
            at.ry() += 10;
    }
    return at;
}

} // namespace quintora
