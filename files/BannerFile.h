// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the closing screen's banner file: groups of animated pictures, each with a link.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quintora {

// Limits of the banner file: a file beyond them is cut short where it leaves them.
inline constexpr int32_t MaxBannerGroups = 100;
inline constexpr int32_t MaxBannerDataSize = 300000;

// Sizes of the packed little-endian records of the file.
inline constexpr int64_t BannerShortStringSize = 256;
inline constexpr int64_t BannerCountSize = 4;
inline constexpr int64_t BannerGroupHeaderSize = 2 * BannerShortStringSize + BannerCountSize;
inline constexpr int64_t BannerImageHeaderSize = BannerShortStringSize + BannerCountSize;

struct BannerGroup {
    std::string reserved;
    std::string link;
    int32_t imageCount = 0;
};

// The group headers of a banner file. Only groups that were read whole, every image inside
// the limits, are kept, so any group number 1..groupCount and image number 1..imageCount
// names data that was there when the index was read.
struct BannerIndex {
    int32_t groupCount = 0;
    std::vector<BannerGroup> groups; // group g at groups[g - 1]
    std::string fault;               // why reading stopped early; empty when the whole file was read
    bool notRegularFile = false;     // a FIFO, a device or a folder in its place, left unread

    // The group numbered from 1; nullptr outside 1..groupCount.
    const BannerGroup* group(int32_t number) const;
};

// Reads the whole file once and keeps the headers, refusing without waiting anything but a
// regular file. A missing file gives groupCount 0,
// and so does a group count outside 0..MaxBannerGroups; a later fault (a group without
// images, a data size outside the limits, a file shorter than its headers say) keeps the
// groups read whole before it.
BannerIndex loadBannerIndex(const std::filesystem::path& file);

// The data bytes of image `image` of group `group`, both numbered from 1. Empty when the numbers
// lie outside the index or the file no longer matches it.
std::vector<char> extractBanner(const std::filesystem::path& file, const BannerIndex& index, int32_t group,
                                int32_t image);

} // namespace quintora
