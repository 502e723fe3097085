// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/BannerFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

using namespace quintora;
namespace fs = std::filesystem;

namespace {

// The reader takes a path, so each input goes to one file of this process, removed at exit.
class InputFile {
public:
    // The process id in the name keeps fuzzers that run side by side from overwriting each other's
    // input.
    InputFile() : path_(fs::temp_directory_path() / ("quintora-banner-fuzz-" + std::to_string(getpid()) + ".dat")) {}
    ~InputFile()
    {
        std::error_code ignored;
        // The overload with an error code does not throw for a failed removal; an exception
        // leaving a destructor would end the process.
        fs::remove(path_, ignored);
    }

    const fs::path& write(const uint8_t* data, std::size_t size)
    {
        // Truncating matters because the file is reused: the tail of a longer earlier input would
        // otherwise follow a shorter one.
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Closed before the check, so that a failed flush counts too and a half-written file is
        // not blamed on the reader.
        out.close();
        FUZZ_CHECK(out.good());
        return path_;
    }

private:
    fs::path path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static InputFile input;
    const fs::path& file = input.write(data, size);
    const BannerIndex index = loadBannerIndex(file);

    FUZZ_CHECK(index.groupCount >= 0 && index.groupCount <= MaxBannerGroups);
    FUZZ_CHECK(index.groupCount == static_cast<int32_t>(index.groups.size()));
    // Groups are numbered from 1, so 0 and one past the count are the nearest numbers without a
    // group.
    FUZZ_CHECK(index.group(0) == nullptr && index.group(index.groupCount + 1) == nullptr);
    // Every image the index names was in the file whole, so every one can be taken out.
    int64_t imageBytes = 0;
    for (int32_t g = 1; g <= index.groupCount; ++g) {
        const BannerGroup* group = index.group(g);
        FUZZ_CHECK(group != nullptr && group->imageCount >= 1);
        FUZZ_CHECK(group->link.size() < BannerShortStringSize && group->reserved.size() < BannerShortStringSize);
        for (int32_t i = 1; i <= group->imageCount; ++i) {
            const std::vector<char> image = extractBanner(file, index, g, i);
            FUZZ_CHECK(image.size() <= static_cast<std::size_t>(MaxBannerDataSize));
            imageBytes += static_cast<int64_t>(image.size()) + BannerImageHeaderSize;
        }
        FUZZ_CHECK(extractBanner(file, index, g, 0).empty());
        FUZZ_CHECK(extractBanner(file, index, g, group->imageCount + 1).empty());
        imageBytes += BannerGroupHeaderSize;
    }
    // Counts, headers and image data together must fit in the input, which would fail if images
    // shared bytes beyond its size. Bytes left over are allowed. Without groups the input may be
    // shorter than the count field itself.
    FUZZ_CHECK(index.groupCount == 0 || BannerCountSize + imageBytes <= static_cast<int64_t>(size));
    FUZZ_CHECK(extractBanner(file, index, index.groupCount + 1, 1).empty());
    return 0;
}
