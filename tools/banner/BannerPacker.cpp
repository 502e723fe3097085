// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BannerPacker.h"

#include "files/BannerFile.h"

#include <stdexcept>

namespace quintora::banner {

// Lays out banner groups as one flat byte sequence: the group count, then for each group its
// header followed by its images. packBannerFile checks the limits and calls the append functions
// in file order; on their own these check only the text length. No offsets are stored, so a reader
// finds each record from the sizes before it, and the order of calls is the format.
void appendInt32(std::vector<char>& out, int32_t value)
{
    const auto raw = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((raw >> shift) & 0xff));
}

void appendShortString(std::vector<char>& out, const std::string& text)
{
    // The bound is strict because the first byte of the field holds the length.
    if (text.size() >= BannerShortStringSize)
        throw std::invalid_argument("text longer than 255 bytes: " + text.substr(0, 40) + "...");
    out.push_back(static_cast<char>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    // Padding keeps the field at a fixed size: "abc" is stored as 3, the three letters and zeros
    // up to BannerShortStringSize bytes.
    out.insert(out.end(), static_cast<size_t>(BannerShortStringSize - 1) - text.size(), '\0');
}

void appendGroupHeader(std::vector<char>& out, const std::string& link, int32_t imageCount)
{
    // An empty text still fills a whole field, so the link keeps its fixed position.
    appendShortString(out, {});
    appendShortString(out, link);
    appendInt32(out, imageCount);
}

void appendImageEntry(std::vector<char>& out, const std::vector<char>& data)
{
    appendShortString(out, {});
    appendInt32(out, static_cast<int32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

std::vector<char> packBannerFile(const std::vector<BannerGroupSource>& groups)
{
    if (groups.size() > static_cast<size_t>(MaxBannerGroups))
        throw std::invalid_argument("more than " + std::to_string(MaxBannerGroups) + " groups");
    std::vector<char> out;
    appendInt32(out, static_cast<int32_t>(groups.size()));
    for (const BannerGroupSource& group : groups) {
        if (group.images.empty())
            throw std::invalid_argument("group with link \"" + group.link + "\" has no image");
        appendGroupHeader(out, group.link, static_cast<int32_t>(group.images.size()));
        for (const std::vector<char>& image : group.images) {
            // Checked before appendImageEntry narrows the size to 32 bits.
            if (image.size() > static_cast<size_t>(MaxBannerDataSize))
                throw std::invalid_argument("image of " + std::to_string(image.size()) + " bytes, at most "
                                            + std::to_string(MaxBannerDataSize) + " allowed");
            appendImageEntry(out, image);
        }
    }
    return out;
}

} // namespace quintora::banner
