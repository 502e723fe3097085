// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionButtons.h"

#include "Colours.h"
#include "assets/ArtworkSizes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace artwork {

namespace {

// Draws the two buttons through one helper: drawButton lays down the rim, the face, a highlight,
// the symbol's shadow and the symbol, while each public function supplies only a base colour and a
// path. Symbols use image pixels and are centred across on 7, the middle of the 14-pixel face.
constexpr int Size = 15;
constexpr double Face = quintora::artwork_sizes::CaptionButtonFace;

QImage drawButton(const QColor& base, const std::function<void(QPainterPath&)>& symbol)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    const QColor rim = shade(base, 0.45);
    image.fill(rim);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient body(0, 1, 0, Face - 1);
    body.setColorAt(0.0, shade(base, 1.35));
    body.setColorAt(0.5, base);
    body.setColorAt(1.0, shade(base, 0.75));
    // With a face of 14 this covers pixels 1 to 12, so the rim colour filled in earlier still
    // shows at 0, 13 and 14.
    p.fillRect(QRectF(1, 1, Face - 2, Face - 2), body);
    p.fillRect(QRectF(1, 1, Face - 2, 1), shade(base, 1.5));

    QPainterPath path;
    symbol(path);
    p.translate(0.5, 0.6);
    p.strokePath(path, QPen(QColor(0, 0, 0, 70), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Takes back the shadow's offset, so that the symbol itself stays centred.
    p.translate(-0.5, -0.6);
    p.strokePath(path, QPen(QColor(250, 250, 250), 1.8, Qt::SolidLine, Qt::RoundCap));
    return image;
}

} // namespace

QImage drawCloseButton()
{
    return drawButton(QColor(206, 40, 36), [](QPainterPath& path) {
        path.moveTo(3.7, 3.7);
        path.lineTo(10.3, 10.3);
        path.moveTo(10.3, 3.7);
        path.lineTo(3.7, 10.3);
    });
}

QImage drawMinimiseButton()
{
    return drawButton(QColor(40, 86, 200), [](QPainterPath& path) {
        path.moveTo(3.5, 9.5);
        path.lineTo(10.5, 9.5);
    });
}

} // namespace artwork
