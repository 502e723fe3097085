#pragma once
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

struct TBannerGroup {
    std::string Reserved;
    std::string Link;
    int32_t ImageCount = 0;
};

// The group headers of a banner file. Only groups that were read whole, every image inside
// the limits, are kept, so any group number 1..BannerCount and image number 1..ImageCount
// names data that was there when the index was read.
struct TBannerIndex {
    int32_t BannerCount = 0;
    std::vector<TBannerGroup> BannerGroups; // group g at BannerGroups[g - 1]
    std::string Fault; // why reading stopped early; empty when the whole file was read

    // The group numbered from 1; nullptr outside 1..BannerCount.
    const TBannerGroup* group(int32_t number) const;
};

// Reads the whole file once and keeps the headers. A missing file gives BannerCount 0,
// and so does a group count outside 0..MaxBannerGroups; a later fault (a group without
// images, a data size outside the limits, a file shorter than its headers say) keeps the
// groups read whole before it.
TBannerIndex LoadBannerIndex(const std::filesystem::path& file);

// The data bytes of image Image of group Group, both numbered from 1. Empty when the numbers
// lie outside the index or the file no longer matches it.
std::vector<char> ExtractBanner(const std::filesystem::path& file, const TBannerIndex& index,
                                int32_t Group, int32_t Image);

} // namespace quintora
