// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The titles are painted, not widgets, so that they sit on the pattern like the buttons do.
#include "ui/frame/WindowBackground.h"

#include "assets/ArtworkSizes.h"
#include "ui/drawn/Artwork.h"
#include "ui/drawn/FittedFont.h"
#include "ui/frame/FrameLayout.h"

#include <QFontMetrics>
#include <QPainter>

namespace quintora {

namespace {

using artwork_sizes::CaptionButtonFace;

constexpr int TitlePixels = 16; // 12 points on a 96-dpi screen, whatever this screen reports
constexpr int TitleGap = 10;

QFont titleFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(TitlePixels);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace

WindowBackground paintWindowBackground(QSize size, const QImage& pattern, const std::array<QString, 3>& titles,
                                       int tabOffset, FrameStyle frameStyle, int32_t boardSize)
{
    WindowBackground background;
    background.picture = QImage(size, QImage::Format_RGB32);
    background.picture.fill(Qt::black);
    QPainter painter(&background.picture);
    if (!pattern.isNull())
        for (int i = 0; i <= size.width() / pattern.width(); ++i)
            for (int j = 0; j <= size.height() / pattern.height(); ++j)
                painter.drawImage(QPoint(i * pattern.width(), j * pattern.height()), pattern);

    background.hasCaptionButtons = hasDrawnCaptionButtons(frameStyle, boardSize);
    const int closeLeft = closeButtonLeft(frameStyle, tabOffset, size.width());
    if (background.hasCaptionButtons) {
        const Artwork& art = Artwork::instance();
        const QRect face(0, 0, CaptionButtonFace, CaptionButtonFace);
        painter.drawImage(QRect(closeLeft, 5, 15, 15), art.closeButton, face);
        painter.drawImage(QRect(closeLeft - 20, 4, 16, 16), art.minimiseButton, face);
        background.closeArea = QRect(closeLeft, 5, 15, 15);
        background.minimiseArea = QRect(closeLeft - 20, 4, 15, 15);
    }

    // The strip ends before the drawn buttons, or as far from the right edge as it starts
    // from the left one; titles too long for it get a smaller size of the same font.
    const int stripLeft = tabOffset + 5;
    const int stripRight =
        background.hasCaptionButtons ? background.minimiseArea.left() - TitleGap / 2 : size.width() - stripLeft;
    const QFont font = largestFittingFont(
        titleFont(), TitlePixels,
        [&](const QFontMetrics& metrics) {
            int width = TitleGap * static_cast<int>(titles.size() - 1);
            for (const QString& title : titles)
                width += metrics.horizontalAdvance(title);
            return stripLeft + width <= stripRight;
        },
        SmallestTextPixels);
    background.titleFont = font;
    painter.setFont(font);
    const QFontMetrics metrics(font);
    int x = stripLeft;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const QString& title = titles[i];
        const int baseline = 2 + metrics.ascent();
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 1, baseline + 1), title);
        painter.drawText(QPoint(x + 2, baseline + 2), title);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(x, baseline), title);
        const int width = metrics.horizontalAdvance(title);
        background.titleAreas[i] = QRect(x, 2, width, title.isEmpty() ? 0 : metrics.height());
        x += width + TitleGap;
    }
    return background;
}

} // namespace quintora
