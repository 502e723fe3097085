// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plain pixels in a byte order of their own, so the packing machine's order does not matter.
#include "ui/drawn/RawPicture.h"

#include <cstdint>

namespace quintora {

namespace {

constexpr char Magic[] = "QRAW";
constexpr qsizetype HeaderSize = 12;
// Larger than any picture the game carries; it keeps width x height x 3 far from overflow.
constexpr uint32_t LargestSide = 4096;

void appendNumber(QByteArray& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xff));
}

uint32_t numberAt(QByteArrayView bytes, qsizetype offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

} // namespace

QByteArray packedPicture(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes(Magic, 4);
    appendNumber(bytes, static_cast<uint32_t>(rgb.width()));
    appendNumber(bytes, static_cast<uint32_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype{rgb.width()} * 3);
    return bytes;
}

QImage unpackedPicture(QByteArrayView bytes)
{
    if (bytes.size() < HeaderSize || bytes.first(4) != QByteArrayView(Magic, 4))
        return {};
    const uint32_t width = numberAt(bytes, 4);
    const uint32_t height = numberAt(bytes, 8);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide
        || bytes.size() != HeaderSize + qsizetype{width} * height * 3)
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    const auto* pixel = reinterpret_cast<const uint8_t*>(bytes.data()) + HeaderSize;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x, pixel += 3)
            line[x] = qRgb(pixel[0], pixel[1], pixel[2]);
    }
    return picture;
}

} // namespace quintora
