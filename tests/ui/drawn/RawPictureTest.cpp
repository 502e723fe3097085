// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the build packs as plain pixels come back exactly as drawn, and broken
// bytes give no picture rather than a wrong one.
#include <gtest/gtest.h>

#include "ui/drawn/Artwork.h"
#include "ui/drawn/RawPicture.h"

namespace quintora::test {
namespace {

// Tests the packed picture format in three ways: the pictures Artwork holds are compared with
// their PNG files, a small picture is packed and unpacked again, and a valid byte array is damaged
// in one way at a time. The PNGs are converted to RGB32 first because QImage equality compares the
// format as well as the pixels.
QImage drawnPicture(const char* name)
{
    return QImage(QStringLiteral(QUINTORA_ASSETS_DIR) + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

TEST(RawPicture, BuiltInPicturesAreTheDrawnOnes)
{
    const Artwork& art = Artwork::instance();
    EXPECT_EQ(art.tiles, drawnPicture("skin.png"));
    EXPECT_EQ(art.digits, drawnPicture("cif.png"));
    EXPECT_EQ(art.closeButton, drawnPicture("exc1.png"));
    EXPECT_EQ(art.minimiseButton, drawnPicture("minim.png"));
    EXPECT_EQ(art.skillPattern(1), drawnPicture("ti1.png"));
    EXPECT_EQ(art.skillPattern(2), drawnPicture("ti2.png"));
    EXPECT_EQ(art.skillPattern(3), drawnPicture("ti3.png"));
}

TEST(RawPicture, PackingKeepsEveryPixelAndTheSize)
{
    QImage picture(5, 3, QImage::Format_RGB32);
    // Each of the 15 pixels gets its own colour, so swapped rows, columns or channels would show.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgb(x * 50, y * 100, 255 - x * y * 10));
    EXPECT_EQ(unpackedPicture(packedPicture(picture)), picture);
}

TEST(RawPicture, BrokenBytesGiveNoPicture)
{
    const QByteArray whole = packedPicture(QImage(4, 2, QImage::Format_RGB32));
    QByteArray otherMagic = whole;
    otherMagic[0] = 'X';
    // Numbers are stored low byte first, so a large last byte makes the width huge.
    QByteArray hugeWidth = whole;
    hugeWidth[7] = '\x7f';
    // The height of 2 sits in the low byte at 8, so clearing it leaves 0.
    QByteArray noHeight = whole;
    noHeight[8] = 0;
    noHeight[9] = 0;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"nothing", {}},
                 {"header only", whole.first(12)},
                 {"a pixel short", whole.chopped(3)},
                 {"a byte too many", whole + 'x'},
                 {"another magic", otherMagic},
                 {"a side too large", hugeWidth},
                 {"no height", noHeight}};
    // If the undamaged bytes failed too, the cases below would pass without proving anything.
    ASSERT_FALSE(unpackedPicture(whole).isNull());
    for (const auto& broken : cases)
        EXPECT_TRUE(unpackedPicture(broken.bytes).isNull()) << broken.what;
}

} // namespace
} // namespace quintora::test
