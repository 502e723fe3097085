// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GifEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quintora::banner {

namespace {

// Encodes palette-indexed frames as an animated GIF that loops. encodeGif validates the whole
// animation first, so the later steps can index pixels and colours without checks. It stores the
// first frame whole and each later one as the rectangle that changed, folding repeated frames into
// a longer delay. Each rectangle passes through crop and lzwCompress, whose CodeWriter packs the
// codes into bytes, and is then cut into sub-blocks. Every stored frame relies on the picture left
// by those before it, so their order is fixed.
constexpr int MaxCodeCount = 4096; // codes are at most 12 bits wide
// The length of a sub-block is a single byte, and 0 is taken as the end mark.
constexpr int MaxSubBlock = 255;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

void put8(std::vector<char>& out, int value)
{
    out.push_back(static_cast<char>(value & 0xff));
}

void put16(std::vector<char>& out, int value)
{
    // Low byte first: 300 is written as 44, then 1.
    put8(out, value);
    put8(out, value >> 8);
}

void putText(std::vector<char>& out, const char* text)
{
    out.insert(out.end(), text, text + std::char_traits<char>::length(text));
}

// Finds the smallest power of two that holds the colours, at least 2: one colour gives 1 bit, five
// give 3, 256 give 8.
int paletteBits(size_t colours)
{
    int bits = 1;
    while ((size_t{1} << bits) < colours)
        ++bits;
    return bits;
}

// Writes the code stream, least significant bit first, as GIF asks.
class CodeWriter {
public:
    explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}

    void write(int code, int width)
    {
        // Fewer than 8 bits are left over between calls, so even a 12-bit code needs at most 19 of
        // the 32. The code must fit its width, or it would spill into the next one.
        pending_ |= static_cast<uint32_t>(code) << pendingBits_;
        pendingBits_ += width;
        while (pendingBits_ >= 8) {
            out_.push_back(static_cast<uint8_t>(pending_ & 0xff));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }

    void flush()
    {
        // The last partial byte is filled up with zero bits; without this step the end of the
        // stream would be lost.
        if (pendingBits_ > 0)
            out_.push_back(static_cast<uint8_t>(pending_ & 0xff));
        pending_ = 0;
        pendingBits_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

Rect changedRect(const GifFrame& before, const GifFrame& after, int width, int height)
{
    // The edges start inverted, so the first differing pixel sets all four. They are inclusive:
    // changes at x = 3 and x = 7 give a width of 5.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y * width + x);
            if (before.pixels[at] != after.pixels[at]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Equal frames leave right at -1 and return an empty rectangle, which encodeGif recognises by
    // its zero width.
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<uint8_t> crop(const GifFrame& frame, int width, const Rect& rect)
{
    std::vector<uint8_t> part;
    part.reserve(static_cast<size_t>(rect.width * rect.height));
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        const auto row = frame.pixels.begin() + y * width;
        part.insert(part.end(), row + rect.left, row + rect.left + rect.width);
    }
    return part;
}

void validate(const GifAnimation& animation)
{
    // Sizes and delays are written as 16-bit values, and put16 would silently drop higher bits.
    if (animation.width < 1 || animation.width > 0xffff || animation.height < 1 || animation.height > 0xffff)
        throw std::invalid_argument("picture size outside 1..65535");
    if (animation.palette.empty() || animation.palette.size() > 256)
        throw std::invalid_argument("palette needs 1 to 256 colours");
    if (animation.frames.empty())
        throw std::invalid_argument("an animation needs a frame");
    const size_t area = static_cast<size_t>(animation.width) * static_cast<size_t>(animation.height);
    for (const GifFrame& frame : animation.frames) {
        if (frame.pixels.size() != area)
            throw std::invalid_argument("frame does not match the picture size");
        if (frame.delayCs < 0 || frame.delayCs > 0xffff)
            throw std::invalid_argument("frame delay outside 0..65535");
        for (uint8_t index : frame.pixels) {
            if (index >= animation.palette.size())
                throw std::invalid_argument("pixel outside the palette");
        }
    }
}

} // namespace

std::vector<uint8_t> lzwCompress(const std::vector<uint8_t>& indices, int minCodeSize)
{
    // Codes below clearCode stand for single indices, so each index must be smaller than that.
    // With minCodeSize 2, clear is 4, end is 5 and the first table entry is 6.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    std::vector<uint8_t> out;
    CodeWriter writer(out);
    std::unordered_map<uint32_t, int> table; // (prefix code << 8 | next index) -> code
    int codeWidth = minCodeSize + 1;
    int nextCode = endCode + 1;
    writer.write(clearCode, codeWidth);
    if (!indices.empty()) {
        // prefix is the code of the longest run matched so far. For indices 1 1 1 and minCodeSize
        // 2, the first pair is new: 1 is written and the pair becomes code 6. The next pair is
        // found, so 6 is written after the loop.
        int prefix = indices[0];
        for (size_t i = 1; i < indices.size(); ++i) {
            // Prefixes stay below 4096, so the key takes at most 20 bits and two different pairs
            // never share one.
            const uint32_t key = static_cast<uint32_t>(prefix) << 8 | indices[i];
            const auto found = table.find(key);
            if (found != table.end()) {
                prefix = found->second;
                continue;
            }
            writer.write(prefix, codeWidth);
            table.emplace(key, nextCode++);
            // Code 4095 has just been assigned, the last that fits 12 bits. Otherwise the width
            // grows late: at 3 bits, nextCode 8 keeps it and 9 raises it to 4.
            if (nextCode == MaxCodeCount) {
                // A full table starts over; the clear code still has the full width.
                writer.write(clearCode, codeWidth);
                table.clear();
                codeWidth = minCodeSize + 1;
                nextCode = endCode + 1;
            } else if (nextCode > (1 << codeWidth)) {
                // The decoder adds its entry one code later, so it widens on this same code.
                ++codeWidth;
            }
            prefix = indices[i];
        }
        // The final run has been matched but not yet written.
        writer.write(prefix, codeWidth);
    }
    writer.write(endCode, codeWidth);
    writer.flush();
    return out;
}

std::vector<char> encodeGif(const GifAnimation& animation)
{
    validate(animation);
    const int width = animation.width;
    const int height = animation.height;
    const int bits = paletteBits(animation.palette.size());
    // GIF requires at least 2 here, even for a palette of two colours.
    const int minCodeSize = std::max(2, bits);

    std::vector<char> out;
    putText(out, "GIF89a");
    put16(out, width);
    put16(out, height);
    // Both size fields hold bits - 1: five colours need 3 bits and give 0xA2.
    put8(out, 0x80 | (bits - 1) << 4 | (bits - 1)); // global palette of 2^bits colours
    put8(out, 0);                                   // background colour
    put8(out, 0);                                   // square pixels
    // The table must have exactly the announced 2^bits entries, so five colours are followed by
    // three fillers.
    for (int i = 0; i < (1 << bits); ++i) {
        const Rgb colour = i < static_cast<int>(animation.palette.size()) ? animation.palette[i] : Rgb{};
        put8(out, colour.r);
        put8(out, colour.g);
        put8(out, colour.b);
    }
    put8(out, 0x21); // application extension: loop forever
    put8(out, 0xff);
    put8(out, 11);
    putText(out, "NETSCAPE2.0");
    put8(out, 3);
    put8(out, 1);
    put16(out, 0);
    put8(out, 0);

    struct Stored {
        // Points into the caller's animation, which stays unchanged during the call, so no pixels
        // are copied.
        const GifFrame* frame;
        Rect rect;
        int delayCs;
    };
    std::vector<Stored> stored{{&animation.frames[0], {0, 0, width, height}, animation.frames[0].delayCs}};
    for (size_t i = 1; i < animation.frames.size(); ++i) {
        const GifFrame& frame = animation.frames[i];
        // Comparing with the direct predecessor works even if that one was folded away, because it
        // then equals the last stored frame. Delays of 10 and 15 become 25, capped at the 16-bit
        // limit.
        const Rect rect = changedRect(animation.frames[i - 1], frame, width, height);
        if (rect.width == 0)
            stored.back().delayCs = std::min(0xffff, stored.back().delayCs + frame.delayCs);
        else
            stored.push_back({&frame, rect, frame.delayCs});
    }

    for (const Stored& s : stored) {
        put8(out, 0x21); // graphic control: keep the picture under the next frame
        put8(out, 0xf9);
        put8(out, 4);
        // Keeping the picture is essential, since the next frame may repaint only a small
        // rectangle of it.
        put8(out, 1 << 2);
        put16(out, s.delayCs);
        put8(out, 0);
        put8(out, 0);

        put8(out, 0x2c);
        put16(out, s.rect.left);
        put16(out, s.rect.top);
        put16(out, s.rect.width);
        put16(out, s.rect.height);
        put8(out, 0); // no local palette, not interlaced

        // The decoder derives the clear and end codes from this byte, so it must match the value
        // given to lzwCompress.
        put8(out, minCodeSize);
        const std::vector<uint8_t> codes = lzwCompress(crop(*s.frame, width, s.rect), minCodeSize);
        // 600 bytes of codes become blocks of 255, 255 and 90, each behind its length.
        for (size_t at = 0; at < codes.size(); at += MaxSubBlock) {
            const size_t length = std::min<size_t>(MaxSubBlock, codes.size() - at);
            put8(out, static_cast<int>(length));
            out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                       codes.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        put8(out, 0);
    }
    put8(out, 0x3b);
    return out;
}

} // namespace quintora::banner
