// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The band is a widget of its own, so nothing else paints over the number.
#include "ui/board/MoveNumberBand.h"

#include "ui/drawn/Artwork.h"

#include <QPainter>

namespace quintora {

MoveNumberBand::MoveNumberBand(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("moveNumberBand"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Placed with its first number; without a size the first show would measure its
    // empty text, loading a font before the first frame for nothing.
    setGeometry(0, 0, 0, 0);
}

void MoveNumberBand::showNumber(int32_t moveNumber, const QImage& background, const QRect& place)
{
    const Content content{moveNumber, background.cacheKey(), place};
    if (background.isNull() || content == shown_)
        return;
    shown_ = content;
    QImage band = background.copy(place);
    if (moveNumber > 0) {
        const QImage digits = Artwork::instance().number(moveNumber);
        QPainter painter(&band);
        painter.drawImage(QPoint((place.width() - digits.width()) / 2, 0), digits);
    }
    setGeometry(place);
    setPixmap(QPixmap::fromImage(band));
    raise();
}

QImage MoveNumberBand::picture() const
{
    return pixmap().toImage();
}

} // namespace quintora
