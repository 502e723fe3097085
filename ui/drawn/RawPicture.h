// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures the first frame shows, kept in the program as plain pixels: reading one is a copy,
// where a PNG costs its decoder about a millisecond and the image plugins a look each.
// The build packs them from the PNGs under assets/. Layout: "QRAW", the width and the
// height as 32-bit little-endian numbers, then red, green and blue bytes row by row.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace quintora {

QByteArray packedPicture(const QImage& picture);
// A null image when the bytes are not a whole packed picture.
QImage unpackedPicture(QByteArrayView bytes);

} // namespace quintora
