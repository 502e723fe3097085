// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/banner/GifEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <stdexcept>

namespace quintora::test {

using namespace banner;

namespace {

// Tests the GIF encoder by decoding its output with Qt's image reader and comparing every pixel
// with the frames that went in. Palettes and noisy frames are generated by fixed rules, so each
// run sees the same data. The round trip covers several palette sizes, merged frames and delays;
// the other tests cover the size of a small change and the input the encoder must refuse.
constexpr int Width = 130; // large and noisy enough to fill the code table several times
constexpr int Height = 97;

// Up to 256 entries all differ, because red is the index itself, so a wrong pixel index shows up
// as a wrong colour. Blue wraps at 256: entry 40 is (40, 215, 24), since 280 - 256 = 24.
std::vector<Rgb> spreadPalette(int colours)
{
    std::vector<Rgb> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)});
    return palette;
}

// The same seed gives the same frame on every platform, as unsigned arithmetic wraps at 32 bits.
// The upper half of the seed is used because the low bits of such a generator repeat after short
// periods.
GifFrame noise(int colours, uint32_t seed, int delayCs)
{
    GifFrame frame{std::vector<uint8_t>(static_cast<size_t>(Width * Height)), delayCs};
    for (uint8_t& pixel : frame.pixels) {
        seed = seed * 1664525u + 1013904223u;
        pixel = static_cast<uint8_t>((seed >> 16) % static_cast<uint32_t>(colours));
    }
    return frame;
}

struct Decoded {
    std::vector<QImage> frames;
    std::vector<int> delaysMs;
    int loopCount = 0;
};

// The delay is asked for right after each read, when it tells how long the image just read stays
// on screen. That keeps delaysMs in step with frames.
Decoded decode(const std::vector<char>& gif)
{
    QByteArray data(gif.data(), static_cast<qsizetype>(gif.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    Decoded decoded;
    QImage frame;
    while (reader.read(&frame)) {
        decoded.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        decoded.delaysMs.push_back(reader.nextImageDelay());
    }
    decoded.loopCount = reader.loopCount();
    return decoded;
}

// Compares a decoded picture with the palette colours of a frame, reporting the first miss.
::testing::AssertionResult showsFrame(const QImage& picture, const GifFrame& frame, const std::vector<Rgb>& palette)
{
    // The size comes first, since the loops below read pixels at positions that a smaller picture
    // would not have.
    if (picture.size() != QSize(Width, Height))
        return ::testing::AssertionFailure() << "size " << picture.width() << "x" << picture.height();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Rgb want = palette[frame.pixels[static_cast<size_t>(y * Width + x)]];
            if (picture.pixel(x, y) != qRgb(want.r, want.g, want.b))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y;
        }
    }
    return ::testing::AssertionSuccess();
}

class GifEncoderRoundTrip : public ::testing::TestWithParam<int> {};

// Frames decode to exactly what was drawn, whatever the palette size: a noisy first frame, a
// frame with one changed block, the same frame again (merged into the one before) and a
// frame of long runs.
TEST_P(GifEncoderRoundTrip, DecodesToTheFramesDrawn)
{
    const int colours = GetParam();
    GifAnimation animation{Width, Height, spreadPalette(colours), {}};
    animation.frames.push_back(noise(colours, 1, 7));
    GifFrame changed = animation.frames[0];
    for (int y = 30; y < 41; ++y) {
        for (int x = 50; x < 77; ++x)
            changed.pixels[static_cast<size_t>(y * Width + x)] = static_cast<uint8_t>((x + y) % colours);
    }
    // The block may happen to match the noise under it, but this pixel always gets another index,
    // as there are at least two colours. It also stretches the changed area to the bottom right
    // corner.
    changed.pixels.back() = static_cast<uint8_t>((changed.pixels.back() + 1) % colours);
    changed.delayCs = 12;
    animation.frames.push_back(changed);
    GifFrame repeated = changed;
    repeated.delayCs = 5;
    animation.frames.push_back(repeated);
    // Runs of 500 pixels span more than three rows each, giving 26 runs in 12610 pixels. Long runs
    // make LZW use a code in the very step that defines it, a case that noise seldom reaches.
    GifFrame runs{std::vector<uint8_t>(static_cast<size_t>(Width * Height)), 30};
    for (size_t i = 0; i < runs.pixels.size(); ++i)
        runs.pixels[i] = static_cast<uint8_t>((i / 500) % static_cast<size_t>(colours));
    animation.frames.push_back(runs);

    const Decoded decoded = decode(encodeGif(animation));
    ASSERT_EQ(decoded.frames.size(), 3u);
    EXPECT_TRUE(showsFrame(decoded.frames[0], animation.frames[0], animation.palette));
    EXPECT_TRUE(showsFrame(decoded.frames[1], animation.frames[1], animation.palette));
    EXPECT_TRUE(showsFrame(decoded.frames[2], animation.frames[3], animation.palette));
    // Delays go in as hundredths of a second and come out as milliseconds. The merged frame adds
    // its time to the one before: 12 + 5 = 17, read as 170.
    EXPECT_EQ(decoded.delaysMs, (std::vector<int>{70, 170, 300}));
    EXPECT_EQ(decoded.loopCount, -1) << "loops forever";
}

// A GIF colour table holds a power of two entries, so 3, 5 and 129 colours need tables of 4, 8 and
// 256, while 2, 16 and 256 fit exactly.
INSTANTIATE_TEST_SUITE_P(PaletteSizes, GifEncoderRoundTrip, ::testing::Values(2, 3, 5, 16, 129, 256));

// Flipping the lowest bit of one index keeps it within the 256 colours. Storing the noisy picture
// a second time would add thousands of bytes, so the limit of 40 holds only if the second frame is
// cut down to the changed spot.
TEST(GifEncoder, ChangedFramesStoreOnlyTheChangedBlock)
{
    GifAnimation animation{Width, Height, spreadPalette(256), {noise(256, 5, 10)}};
    GifFrame dot = animation.frames[0];
    dot.pixels[static_cast<size_t>(40 * Width + 60)] ^= 1;
    animation.frames.push_back(dot);
    const size_t oneFrame = encodeGif({Width, Height, animation.palette, {animation.frames[0]}}).size();
    EXPECT_LT(encodeGif(animation).size(), oneFrame + 40);
}

TEST(GifEncoder, RefusesWhatAGifCannotHold)
{
    // Builds a frame with every pixel at one index. The frame without width has 0 pixels, which
    // matches 0 x 4, so the width alone is wrong there. In the palette case the first frame is
    // valid, so the later ones must be checked too.
    const auto frame = [](size_t pixels, uint8_t index) { return GifFrame{std::vector<uint8_t>(pixels, index), 10}; };
    const GifAnimation bad[] = {
        {4, 4, spreadPalette(2), {}},                                       // no frame
        {4, 4, {}, {frame(16, 0)}},                                         // no palette
        {4, 4, spreadPalette(257), {frame(16, 0)}},                         // too many colours
        {4, 4, spreadPalette(2), {frame(15, 0)}},                           // frame of the wrong size
        {4, 4, spreadPalette(2), {frame(16, 0), frame(16, 2)}},             // pixel outside the palette
        {0, 4, spreadPalette(2), {frame(0, 0)}},                            // no width
        {4, 4, spreadPalette(2), {GifFrame{std::vector<uint8_t>(16), -1}}}, // negative delay
    };
    for (size_t i = 0; i < std::size(bad); ++i)
        EXPECT_THROW(encodeGif(bad[i]), std::invalid_argument) << "case " << i;
}

} // namespace
} // namespace quintora::test
