// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quintora::banner {

// The records of a banner file, appended one at a time; tests use them to build files that
// break the rules on purpose.
void appendInt32(std::vector<char>& out, int32_t value);
void appendShortString(std::vector<char>& out, const std::string& text); // at most 255 bytes
void appendGroupHeader(std::vector<char>& out, const std::string& link, int32_t imageCount);
void appendImageEntry(std::vector<char>& out, const std::vector<char>& data);

struct BannerGroupSource {
    std::string link;
    std::vector<std::vector<char>> images; // GIF files
};

// A whole banner file. Throws std::invalid_argument for groups the game would refuse.
std::vector<char> packBannerFile(const std::vector<BannerGroupSource>& groups);

} // namespace quintora::banner
