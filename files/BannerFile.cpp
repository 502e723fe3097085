// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A banner file is packed little-endian records; nothing in it is trusted beyond the file's length.
#include "files/BannerFile.h"

#include <array>
#include <cstdio>

#include "game/RegularFile.h"

namespace quintora {

namespace {

// Reads the packed records front to back and refuses any read that would run past the end
// of the file, so a header that promises more than the file holds cannot mislead us.
class BannerReader {
public:
    explicit BannerReader(const std::filesystem::path& file) : opened_(openRegularFile(file))
    {
        std::FILE* const in = opened_.file.get();
        if (in == nullptr || std::fseek(in, 0, SEEK_END) != 0)
            return;
        const long size = std::ftell(in);
        if (size < 0 || std::fseek(in, 0, SEEK_SET) != 0)
            return;
        size_ = size;
        open_ = true;
    }

    bool isOpen() const { return open_; }
    bool isNotRegularFile() const { return opened_.notRegularFile; }

    bool readInt32(int32_t& value)
    {
        std::array<unsigned char, BannerCountSize> bytes{};
        if (!readInto(reinterpret_cast<char*>(bytes.data()), BannerCountSize))
            return false;
        const uint32_t raw =
            uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
        value = static_cast<int32_t>(raw);
        return true;
    }

    bool readShortString(std::string& value)
    {
        std::array<char, BannerShortStringSize> bytes{};
        if (!readInto(bytes.data(), BannerShortStringSize))
            return false;
        const auto length = static_cast<unsigned char>(bytes[0]);
        value.assign(bytes.data() + 1, length);
        return true;
    }

    bool read(std::vector<char>& bytes, int64_t count)
    {
        if (!fits(count))
            return false;
        bytes.resize(static_cast<size_t>(count));
        return readInto(bytes.data(), count);
    }

    bool skip(int64_t count)
    {
        if (!fits(count))
            return false;
        position_ += count;
        return std::fseek(opened_.file.get(), static_cast<long>(position_), SEEK_SET) == 0;
    }

private:
    bool fits(int64_t count) const { return open_ && count >= 0 && count <= size_ - position_; }

    bool readInto(char* target, int64_t count)
    {
        if (!fits(count))
            return false;
        const std::size_t got = std::fread(target, 1, static_cast<std::size_t>(count), opened_.file.get());
        position_ += count;
        return got == static_cast<std::size_t>(count);
    }

    OpenedFile opened_;
    int64_t size_ = 0;
    int64_t position_ = 0;
    bool open_ = false;
};

// Reads one group header; an empty result means it is fit to be used.
std::string readGroupHeader(BannerReader& reader, BannerGroup& group)
{
    if (!reader.readShortString(group.reserved) || !reader.readShortString(group.link)
        || !reader.readInt32(group.imageCount))
        return "header cut short";
    if (group.imageCount < 1)
        return "image count " + std::to_string(group.imageCount) + ", at least 1 needed";
    return {};
}

// Reads one image entry, keeping its data when asked to; an empty result means success.
std::string readImageEntry(BannerReader& reader, std::vector<char>* data)
{
    int32_t dataSize = 0;
    if (!reader.skip(BannerShortStringSize) || !reader.readInt32(dataSize))
        return "image header cut short";
    if (dataSize < 0 || dataSize > MaxBannerDataSize)
        return "data size " + std::to_string(dataSize) + " outside 0.." + std::to_string(MaxBannerDataSize);
    const bool read = data != nullptr ? reader.read(*data, dataSize) : reader.skip(dataSize);
    return read ? std::string() : "data cut short";
}

std::string skipImages(BannerReader& reader, int32_t count)
{
    for (int32_t i = 1; i <= count; ++i) {
        std::string fault = readImageEntry(reader, nullptr);
        if (!fault.empty())
            return "image " + std::to_string(i) + ": " + fault;
    }
    return {};
}

} // namespace

const BannerGroup* BannerIndex::group(int32_t number) const
{
    if (number < 1 || number > groupCount)
        return nullptr;
    return &groups[static_cast<size_t>(number - 1)];
}

BannerIndex loadBannerIndex(const std::filesystem::path& file)
{
    BannerIndex index;
    BannerReader reader(file);
    int32_t storedCount = 0;
    if (!reader.isOpen()) {
        index.notRegularFile = reader.isNotRegularFile();
        index.fault = index.notRegularFile ? "not a regular file" : "cannot be opened";
        return index;
    }
    if (!reader.readInt32(storedCount)) {
        index.fault = "too short for a group count";
        return index;
    }
    if (storedCount < 0 || storedCount > MaxBannerGroups) {
        index.fault = "group count " + std::to_string(storedCount) + " outside 0.." + std::to_string(MaxBannerGroups);
        return index;
    }
    for (int32_t g = 1; g <= storedCount && index.fault.empty(); ++g) {
        BannerGroup group;
        std::string fault = readGroupHeader(reader, group);
        if (fault.empty())
            fault = skipImages(reader, group.imageCount);
        if (fault.empty())
            index.groups.push_back(std::move(group));
        else
            index.fault = "group " + std::to_string(g) + ": " + fault;
    }
    index.groupCount = static_cast<int32_t>(index.groups.size());
    return index;
}

std::vector<char> extractBanner(const std::filesystem::path& file, const BannerIndex& index, int32_t group,
                                int32_t image)
{
    const BannerGroup* chosen = index.group(group);
    if (chosen == nullptr || image < 1 || image > chosen->imageCount)
        return {};
    BannerReader reader(file);
    if (!reader.skip(BannerCountSize))
        return {};
    // The file is walked again with the counts of the index; every size is checked anew,
    // since the file may have changed since the index was read.
    for (int32_t k = 1; k < group; ++k) {
        if (!reader.skip(BannerGroupHeaderSize) || !skipImages(reader, index.group(k)->imageCount).empty())
            return {};
    }
    std::vector<char> data;
    if (!reader.skip(BannerGroupHeaderSize) || !skipImages(reader, image - 1).empty()
        || !readImageEntry(reader, &data).empty())
        return {};
    return data;
}

} // namespace quintora
