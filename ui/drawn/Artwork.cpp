// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures come from the program's resources, drawn by tools/artwork.
#include "ui/drawn/Artwork.h"

#include "assets/ArtworkSizes.h"
#include "game/Skins.h"
#include "ui/drawn/RawPicture.h"

#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <string>

namespace quintora {

namespace {

using namespace artwork_sizes;

QImage load(const char* name)
{
    const QResource packed(QString(":/") + name + ".raw");
    return unpackedPicture(packed.uncompressedData());
}

} // namespace

// Told that the picture is a PNG, the reader skips asking each image plugin whether it knows
// the file, which would load them all, and their libraries.
QImage builtInPicture(const char* name)
{
    QImageReader reader(QString(":/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

Artwork::Artwork() : tiles(load("skin")), digits(load("cif")), closeButton(load("exc1")), minimiseButton(load("minim"))
{
}

const Artwork& Artwork::instance()
{
    static const Artwork artwork;
    return artwork;
}

const QImage& Artwork::skillPattern(int32_t level) const
{
    const auto index = static_cast<std::size_t>(std::clamp(level, 1, static_cast<int32_t>(skillPatterns_.size())) - 1);
    QImage& pattern = skillPatterns_[index];
    if (pattern.isNull())
        pattern = load(("ti" + std::to_string(index + 1)).c_str());
    return pattern;
}

QImage Artwork::tile(int32_t skinIndex, int code) const
{
    return tiles.copy(TileSize * code, TileSize * (skinRow(skinIndex) - 1), TileSize, TileSize);
}

QImage Artwork::number(int32_t value) const
{
    const QString text = QString::number(value);
    QImage picture(DigitWidth * static_cast<int>(text.size()), DigitHeight, QImage::Format_ARGB32);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < text.size(); ++i)
        painter.drawImage(QPoint(DigitWidth * i, 0), digits,
                          QRect(DigitWidth * text[i].digitValue(), 0, DigitWidth, DigitHeight));
    painter.end();
    // The strip's white, as found in the first pixel, lets the background show through.
    const QRgb transparent = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return picture;
}

} // namespace quintora
