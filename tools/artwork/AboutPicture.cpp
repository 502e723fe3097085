// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutPicture.h"

#include "Colours.h"
#include "Noise.h"
#include "Stones.h"
#include "StrokeGlyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// Paints the about picture from back to front. paintSky writes each pixel of the fresh, unfilled
// image, so it has to run first; one antialiased painter then adds the title, the row of five
// balls and the foot line. Positions are fixed pixels: the stars end at row 82, the balls at 84.4,
// and the foot line starts at 194, which keeps them out of the plain band.
constexpr int Size = 200;
constexpr int PlainFrom = 88;
const QColor Night(16, 26, 78);

void paintSky(QImage& image)
{
    const QColor glow(48, 72, 156);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const double dx = (x - 100) / 120.0;
            const double dy = (y - 40) / 60.0;
            // This is 1 at the centre (100, 40) and falls to 0 on an ellipse reaching 120 sideways
            // and 60 up and down. The fade is 1 down to row 58 and 0 from row 88, so at (100, 70)
            // the mix is 0.75 * 0.5 * 0.6 = 0.225.
            const double nearTitle = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy));
            const double fade = std::clamp((PlainFrom - y) / 30.0, 0.0, 1.0);
            image.setPixelColor(x, y, mix(Night, glow, 0.75 * nearTitle * fade));
        }
    }
    // A few small stars around the title.
    for (std::uint32_t i = 0; i < 16; ++i) {
        const int x = 4 + static_cast<int>(hash(i, 1, 51) % 192);
        const int y = 3 + static_cast<int>(hash(i, 2, 51) % 80);
        const QColor spark = mix(image.pixelColor(x, y), QColor(230, 236, 255), 0.35 + (hash(i, 3, 51) % 40) / 100.0);
        image.setPixelColor(x, y, spark);
    }
}

void paintTitle(QPainter& p)
{
    double width = 0;
    const QPainterPath word = wordPath("Quintora", 0.42, &width);
    constexpr double Baseline = 60;
    QTransform place;
    // QTransform applies the last call first: scale, then slant, then the move down. A point 24
    // above the baseline shifts 4.32 to the right, while the baseline itself stays put.
    place.translate(0, Baseline);
    place.shear(-0.18, 0);
    place.scale(17.0, 24.0);
    QPainterPath title = place.map(word);
    // Centred only now, because slant and scale change the bounding box.
    title.translate(100 - title.boundingRect().center().x(), 0);

    constexpr double Pen = 5.2;
    p.save();
    p.translate(2, 3);
    p.strokePath(title, QPen(QColor(0, 0, 12, 120), Pen + 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();

    strokeLettering(
        p, title,
        {Pen, 1.6, QColor(12, 10, 30), QColor(255, 244, 168), QColor(220, 128, 18), Baseline - 40, Baseline + 4});

    // A narrow shine along the upper-left edge of every stroke, kept inside the gold.
    QPainterPathStroker body;
    body.setWidth(Pen);
    body.setCapStyle(Qt::RoundCap);
    body.setJoinStyle(Qt::RoundJoin);
    p.save();
    // Set before the translate, so the clip stays on the letters while the shine line moves up and
    // left.
    p.setClipPath(body.createStroke(title));
    p.translate(-1.0, -1.2);
    p.strokePath(title, QPen(QColor(255, 255, 232, 150), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
}

void paintFiveInARow(QPainter& p)
{
    constexpr double Row = 78;
    QLinearGradient line(24, 0, 176, 0);
    line.setColorAt(0.0, QColor(240, 196, 80, 0));
    line.setColorAt(0.2, QColor(240, 196, 80, 220));
    line.setColorAt(0.8, QColor(240, 196, 80, 220));
    line.setColorAt(1.0, QColor(240, 196, 80, 0));
    p.fillRect(QRectF(24, Row - 0.75, 152, 1.5), line);
    // The centres are 62, 81, 100, 119 and 138; the 6.2 pixels between neighbouring balls let the
    // line show.
    for (int i = 0; i < 5; ++i)
        stones::ball(p, QPointF(100 + (i - 2) * 19, Row), 6.4, QColor(214, 40, 40));
}

void paintFootLine(QPainter& p)
{
    QLinearGradient line(50, 0, 150, 0);
    line.setColorAt(0.0, QColor(240, 196, 80, 0));
    line.setColorAt(0.5, QColor(240, 196, 80, 170));
    line.setColorAt(1.0, QColor(240, 196, 80, 0));
    p.fillRect(QRectF(50, 194, 100, 1), line);
}

} // namespace

QImage drawAboutPicture()
{
    QImage image(Size, Size, QImage::Format_RGB32);
    paintSky(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintTitle(p);
    paintFiveInARow(p);
    paintFootLine(p);
    return image;
}

} // namespace artwork
