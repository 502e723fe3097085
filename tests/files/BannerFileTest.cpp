// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/BannerFile.h"
#include "tools/banner/BannerPacker.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quintora::test {

using namespace banner;
namespace fs = std::filesystem;

namespace {

// A literal is turned into a string first and so ends at its first zero byte: "\x01\x00" gives a
// single byte.
std::vector<char> bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Gives each test its own folder and a path in it. The file itself is not created, so a test that
// never calls write works on a missing file.
class BannerFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and the test name keep tests that run at the same time in separate
        // processes out of each other's folder.
        folder_ = fs::temp_directory_path()
                  / ("quintora-banner-file-" + std::to_string(getpid()) + "-"
                     + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name of a parameterised test contains a slash, as in
        // KeepsOnlyTheGroupsReadWhole/NegativeGroupCount, so more than one folder level may have
        // to be made.
        fs::create_directories(folder_);
        file_ = folder_ / "banners.dat";
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::vector<char>& content) const
    {
        // Truncating lets a test write a second, shorter file over the first without old bytes
        // left at the end; binary mode keeps the bytes as given.
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    // Two groups: three images behind a web link, one behind a mail link.
    static std::vector<char> twoGroups()
    {
        // Neighbouring images differ in length and content, 3, 4, 5 and 4 bytes, so a wrong offset
        // or size shows up in the extracted bytes.
        return packBannerFile({{"https://a.example.org/", {bytes("one"), bytes("two!"), bytes("three")}},
                               {"mailto:b@example.org", {bytes("four")}}});
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(BannerFileTest, ReadsEveryHeaderAndExtractsEachImage)
{
    write(twoGroups());
    const BannerIndex index = loadBannerIndex(file_);
    // An ASSERT, because group() returns a null pointer for a number outside the index and the
    // lines below dereference it.
    ASSERT_EQ(index.groupCount, 2);
    EXPECT_EQ(index.fault, "");
    EXPECT_EQ(index.group(1)->link, "https://a.example.org/");
    EXPECT_EQ(index.group(1)->imageCount, 3);
    EXPECT_EQ(index.group(2)->link, "mailto:b@example.org");
    EXPECT_EQ(index.group(2)->imageCount, 1);

    EXPECT_EQ(extractBanner(file_, index, 1, 1), bytes("one"));
    EXPECT_EQ(extractBanner(file_, index, 1, 2), bytes("two!"));
    EXPECT_EQ(extractBanner(file_, index, 1, 3), bytes("three"));
    EXPECT_EQ(extractBanner(file_, index, 2, 1), bytes("four"));
}

TEST_F(BannerFileTest, NumbersOutsideTheIndexExtractNothing)
{
    write(twoGroups());
    const BannerIndex index = loadBannerIndex(file_);
    // Groups and images count from 1, so 0 is outside as well. Group 1 has three images and group
    // 2 has one, which makes 1/4 and 2/2 the first numbers past the end; the INT_MIN and INT_MAX
    // entries cover the extremes of the type.
    const std::vector<std::pair<int32_t, int32_t>> outside = {{0, 1}, {-1, 1}, {3, 1},  {INT_MIN, 1}, {INT_MAX, 1},
                                                              {1, 0}, {1, 4},  {1, -1}, {2, 2},       {2, INT_MAX}};
    for (const auto& [group, image] : outside)
        EXPECT_TRUE(extractBanner(file_, index, group, image).empty()) << group << "/" << image;
    EXPECT_EQ(index.group(0), nullptr);
    EXPECT_EQ(index.group(3), nullptr);
}

TEST_F(BannerFileTest, MissingOrEmptyFileGivesNoGroups)
{
    BannerIndex index = loadBannerIndex(file_);
    EXPECT_EQ(index.groupCount, 0);
    EXPECT_EQ(index.fault, "cannot be opened");
    EXPECT_TRUE(extractBanner(file_, index, 1, 1).empty());

    // The empty file is not one of zero length: it holds a group count of 0 and nothing else,
    // which is valid and leaves the fault text empty.
    std::vector<char> none;
    appendInt32(none, 0);
    write(none);
    index = loadBannerIndex(file_);
    EXPECT_EQ(index.groupCount, 0);
    EXPECT_EQ(index.fault, "");
}

// A FIFO with no writer would block the closing screen, and the closing with it.
TEST_F(BannerFileTest, FifoDeviceOrFolderIsRefusedAtOnce)
{
    // A FIFO that blocked would hold the test up: the alarm ends it instead.
    constexpr unsigned WatchdogSeconds = 2;
    ::alarm(WatchdogSeconds);
    // Each maker puts something other than a regular file at the same path. Opening a FIFO for
    // reading can wait for a writer, and a link to /dev/zero would supply bytes without end. The
    // alarm is set once, so its two seconds cover all three cases together.
    const std::vector<std::pair<const char*, std::function<void()>>> makers = {
        {"FIFO", [this] { ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0); }},
        {"link to a device", [this] { fs::create_symlink("/dev/zero", file_); }},
        {"folder", [this] { fs::create_directory(file_); }},
    };
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        // Clears the path for the next maker, which needs it free. A symbolic link is removed
        // itself, not followed to the device.
        fs::remove_all(file_);
        make();
        const BannerIndex index = loadBannerIndex(file_);
        EXPECT_EQ(index.groupCount, 0);
        EXPECT_TRUE(index.notRegularFile);
        EXPECT_EQ(index.fault, "not a regular file");
        EXPECT_TRUE(extractBanner(file_, index, 1, 1).empty());
    }
    ::alarm(0);
}

TEST_F(BannerFileTest, ImageOfTheLargestAllowedSizeIsRead)
{
    // Exactly at the limit, which is still allowed; the case DataSizeAboveLimit covers the first
    // size beyond it, 300001.
    const std::vector<char> largest(static_cast<size_t>(MaxBannerDataSize), 'x');
    write(packBannerFile({{"https://a.example.org/", {largest}}}));
    const BannerIndex index = loadBannerIndex(file_);
    ASSERT_EQ(index.groupCount, 1);
    EXPECT_EQ(extractBanner(file_, index, 1, 1), largest);
}

// A file that breaks the format keeps the groups read whole before the fault, or none at all
// when the group count itself is out of range.
struct MalformedCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    std::vector<char> (*build)();
    int32_t groupsKept;
    // Compared as the full text, so a change of wording in the reader has to be made here too.
    const char* fault;
};

// One sound group under the given group count, then whatever the case appends as group 2.
std::vector<char> goodGroupThen(int32_t groupCount)
{
    // The group count is written as given and not checked against what follows, so a case can
    // announce more groups than it stores, such as 3 with only one present.
    std::vector<char> out;
    appendInt32(out, groupCount);
    appendGroupHeader(out, "https://a.example.org/", 1);
    appendImageEntry(out, bytes("gif"));
    return out;
}

std::vector<char> secondGroupWithImageCount(int32_t count)
{
    std::vector<char> out = goodGroupThen(2);
    // One image is stored whatever the count says. A count of 0 or -3 is refused at the header,
    // while INT_MAX passes it and fails at image 2, where the file has ended.
    appendGroupHeader(out, "https://b.example.org/", count);
    appendImageEntry(out, bytes("gif"));
    return out;
}

std::vector<char> secondGroupWithDataSize(int32_t size)
{
    // The image entry is written by hand, because the size has to disagree with the data. There
    // are always 64 bytes behind it, so a size of 65 is within the limit but one byte too long for
    // the file.
    std::vector<char> out = goodGroupThen(2);
    appendGroupHeader(out, "https://b.example.org/", 1);
    appendShortString(out, "");
    appendInt32(out, size);
    out.insert(out.end(), 64, 'x');
    return out;
}

std::vector<char> cutShort(std::vector<char> whole, size_t dropped)
{
    // The number dropped must not exceed the length, or the unsigned subtraction would wrap to a
    // huge size.
    whole.resize(whole.size() - dropped);
    return whole;
}

// The numbers in the fault texts count groups and images from 1. In CutInsideGroupHeader the bytes
// dropped from the end are the 3 of "gif", the 260 of the image header before it and 2 more, so
// the cut falls inside the header of group 2.
const MalformedCase malformedCases[] = {
    {"NegativeGroupCount", [] { return goodGroupThen(-1); }, 0, "group count -1 outside 0..100"},
    {"GroupCountAboveLimit", [] { return goodGroupThen(101); }, 0, "group count 101 outside 0..100"},
    {"TooShortForGroupCount", [] { return bytes("\x01\x00"); }, 0, "too short for a group count"},
    {"GroupWithoutImage", [] { return secondGroupWithImageCount(0); }, 1, "group 2: image count 0, at least 1 needed"},
    {"NegativeImageCount", [] { return secondGroupWithImageCount(-3); }, 1,
     "group 2: image count -3, at least 1 needed"},
    {"MoreImagesAnnouncedThanStored", [] { return secondGroupWithImageCount(INT_MAX); }, 1,
     "group 2: image 2: image header cut short"},
    {"NegativeDataSize", [] { return secondGroupWithDataSize(-1); }, 1,
     "group 2: image 1: data size -1 outside 0..300000"},
    {"DataSizeAboveLimit", [] { return secondGroupWithDataSize(MaxBannerDataSize + 1); }, 1,
     "group 2: image 1: data size 300001 outside 0..300000"},
    {"DataSizeBeyondEndOfFile", [] { return secondGroupWithDataSize(65); }, 1, "group 2: image 1: data cut short"},
    {"MoreGroupsAnnouncedThanStored", [] { return goodGroupThen(3); }, 1, "group 2: header cut short"},
    {"CutInsideGroupHeader", [] { return cutShort(secondGroupWithImageCount(1), 3 + 260 + 2); }, 1,
     "group 2: header cut short"},
    {"CutInsideFirstImage", [] { return cutShort(goodGroupThen(1), 1); }, 0, "group 1: image 1: data cut short"},
};

// Takes the folder and the write helper from the fixture and adds the table entry as parameter.
class MalformedBannerFileTest : public BannerFileTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedBannerFileTest, KeepsOnlyTheGroupsReadWhole)
{
    write(GetParam().build());
    const BannerIndex index = loadBannerIndex(file_);
    EXPECT_EQ(index.groupCount, GetParam().groupsKept);
    EXPECT_EQ(index.fault, GetParam().fault);
    // The list and the count must agree, so a group that failed halfway may not remain in the
    // list.
    EXPECT_EQ(index.groups.size(), static_cast<size_t>(GetParam().groupsKept));
    // The groups kept in these cases all hold "gif" as their first image, so a fault further on
    // must not disturb extraction before it.
    for (int32_t g = 1; g <= index.groupCount; ++g)
        EXPECT_EQ(extractBanner(file_, index, g, 1), bytes("gif"));
    EXPECT_TRUE(extractBanner(file_, index, index.groupCount + 1, 1).empty());
}

// The name after the slash comes from the table, and GoogleTest accepts only letters, digits and
// underscores there, each name once. New cases need such a name.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedBannerFileTest, ::testing::ValuesIn(malformedCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(BannerFileTest, FileChangedAfterIndexingExtractsNothing)
{
    write(twoGroups());
    const BannerIndex index = loadBannerIndex(file_);

    // Leaves "fo" of "four" while the index still expects 4 bytes: the result must be empty, not a
    // shortened image. Group 1 lies before the cut and stays readable.
    write(cutShort(twoGroups(), 2)); // the last image lost its end
    EXPECT_TRUE(extractBanner(file_, index, 2, 1).empty());
    EXPECT_EQ(extractBanner(file_, index, 1, 3), bytes("three"));

    // Group 1 now holds one huge image where the index expects three small ones.
    std::vector<char> changed;
    // The count still says 2, but the file ends right after the announced size of the first image.
    // Neither the second image of group 1 nor anything of group 2 is there, although the index
    // lists both.
    appendInt32(changed, 2);
    appendGroupHeader(changed, "https://a.example.org/", 1);
    appendShortString(changed, "");
    appendInt32(changed, INT_MAX);
    write(changed);
    EXPECT_TRUE(extractBanner(file_, index, 1, 2).empty());
    EXPECT_TRUE(extractBanner(file_, index, 2, 1).empty());

    // The index alone is not enough: the image data comes from the file at the time of the call.
    fs::remove(file_);
    EXPECT_TRUE(extractBanner(file_, index, 1, 1).empty());
}

} // namespace
} // namespace quintora::test
