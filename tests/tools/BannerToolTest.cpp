// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildConfig.h"
#include "files/BannerFile.h"
#include "tools/banner/BannerPacker.h"
#include "tools/banner/GifEncoder.h"
#include "tools/banner/SampleBanners.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace quintora::test {

using namespace banner;

namespace {

// Checks the banner tools at two levels: the packing and encoding functions called directly, and
// the command-line tool run as a child process. GIFs made by encodeGif are decoded again through
// Qt's own reader, so the encoder is judged by an independent decoder, and the shipped banner file
// is compared byte for byte with one encoded now. The command tests write their input into a
// temporary folder, run the tool through runTool, then look at its exit code, both output streams
// and the files it leaves.
struct Playback {
    QSize size;
    int loopCount = 0;
    std::vector<QImage> frames;
};

// Reads frames until the reader gives up, which happens at the end as well as at a damaged frame,
// so callers must check the number of frames themselves. The buffer has to outlive the reader,
// which only points to it. Frames are converted to one pixel format so that comparing two images
// compares their colours.
Playback play(const std::vector<char>& gif)
{
    QByteArray data(gif.data(), static_cast<qsizetype>(gif.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    Playback playback{reader.size(), 0, {}};
    QImage frame;
    while (reader.read(&frame))
        playback.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    playback.loopCount = reader.loopCount();
    return playback;
}

// A loop count of -1 is how Qt reports an animation that repeats forever. Each frame must differ
// from the one before it: 12 frames must give 11 changes, since a lower count would mean the
// encoder kept a duplicate.
TEST(SampleBanners, AreSmallLoopingAnimationsThatMove)
{
    for (const SampleBanner& sample : sampleBanners()) {
        SCOPED_TRACE(sample.fileName);
        const std::vector<char> gif = encodeGif(sample.animation);
        EXPECT_LT(gif.size(), 100u * 1024u);
        const Playback playback = play(gif);
        EXPECT_EQ(playback.size, QSize(BannerSide, BannerSide));
        EXPECT_EQ(playback.loopCount, -1);
        ASSERT_GE(playback.frames.size(), 10u);
        size_t changes = 0;
        for (size_t i = 1; i < playback.frames.size(); ++i)
            changes += playback.frames[i] != playback.frames[i - 1] ? 1 : 0;
        EXPECT_EQ(changes, playback.frames.size() - 1) << "equal frames should have been merged";
    }
}

// The images are compared as encoded bytes, so a change to the drawing code or to the encoder
// fails here until the shipped file is built again. Groups count from 1 and the samples from 0,
// hence g - 1. The group count is asserted first because the loop relies on it.
TEST(ShippedBannerFile, HoldsTheSampleBannersLinkedToTheWebSite)
{
    const BannerIndex index = loadBannerIndex(QUINTORA_SHIPPED_BANNERS);
    ASSERT_EQ(index.groupCount, 3) << index.fault;
    EXPECT_EQ(index.fault, "");
    const std::vector<SampleBanner> samples = sampleBanners();
    for (int32_t g = 1; g <= index.groupCount; ++g) {
        EXPECT_EQ(index.group(g)->link, build::WebSite) << "regenerate with the quintora_banner_file target";
        ASSERT_EQ(index.group(g)->imageCount, 1);
        EXPECT_EQ(extractBanner(QUINTORA_SHIPPED_BANNERS, index, g, 1),
                  encodeGif(samples[static_cast<size_t>(g - 1)].animation))
            << "group " << g << " differs from the banner drawn now: build the quintora_banner_file target";
    }
}

// The refused cases are, in order, a group without images, 101 groups, a link of 256 characters
// and an image one byte over the size limit. The last check sits on two limits together, 100
// groups with links of 255 characters, so a limit set one too low fails as well.
TEST(PackBannerFile, RefusesGroupsTheGameWouldCutShort)
{
    const std::vector<char> gif = {'G', 'I', 'F'};
    const std::vector<std::vector<BannerGroupSource>> refused = {
        {{"https://a.example.org/", {}}},
        std::vector<BannerGroupSource>(101, {"https://a.example.org/", {gif}}),
        {{std::string(256, 'x'), {gif}}},
        {{"https://a.example.org/", {std::vector<char>(static_cast<size_t>(MaxBannerDataSize) + 1)}}},
    };
    for (size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(packBannerFile(refused[i]), std::invalid_argument) << "case " << i;

    // The limits themselves are allowed.
    EXPECT_NO_THROW(packBannerFile(std::vector<BannerGroupSource>(100, {std::string(255, 'x'), {gif}})));
}

// Runs the command and gives its exit code, standard output and standard error.
struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

// The arguments go to the program as a list without a shell, so paths with spaces need no quoting.
// A timeout after 60 seconds is recorded as a failure of the calling test but does not end it. A
// crashed tool gives -1, which no test here takes for success.
ToolRun runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QUINTORA_BANNER_TOOL, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// GoogleTest makes a new fixture object for each test, so each one starts with an empty folder,
// which is deleted together with its files when the object goes.
class BannerCommandTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    // The file is flushed and closed when it goes out of scope, so the tool started next sees the
    // full content. A failed ASSERT leaves only this helper, not the test that called it.
    void write(const QString& name, const std::vector<char>& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }

    // A 2 x 2 picture with a single grey in its palette and all four pixels at index 0. Different
    // shades give different files, which lets a test tell which image it got back.
    static std::vector<char> smallGif(uint8_t shade)
    {
        return encodeGif({2, 2, {{shade, shade, shade}}, {{std::vector<uint8_t>(4, 0), 10}}});
    }

    QTemporaryDir folder_;
};

// Each --group takes a link and then the images up to the next --group. b.gif is in both groups,
// and reading back image 2 of group 1 shows that the second image of a group is found at its right
// place.
TEST_F(BannerCommandTest, PacksGifsAndListsThem)
{
    const std::vector<char> a = smallGif(10), b = smallGif(20);
    write("a.gif", a);
    write("b.gif", b);
    const ToolRun packed = runTool({"pack", path("out.dat"), "--group", "https://a.example.org/", path("a.gif"),
                                    path("b.gif"), "--group", "mailto:b@example.org", path("b.gif")});
    ASSERT_EQ(packed.exitCode, 0) << packed.err.toStdString();

    const BannerIndex index = loadBannerIndex(path("out.dat").toStdString());
    ASSERT_EQ(index.groupCount, 2);
    EXPECT_EQ(extractBanner(path("out.dat").toStdString(), index, 1, 2), b);

    const ToolRun listed = runTool({"list", path("out.dat")});
    EXPECT_EQ(listed.exitCode, 0);
    // Each arg() call fills the lowest marker left, wherever it occurs: the size of a goes into %1
    // and the size of b into both places marked %2.
    const QString expected = QString("2 group(s)\n"
                                     "group 1: link \"https://a.example.org/\", 2 image(s)\n"
                                     "  image 1: %1 bytes\n"
                                     "  image 2: %2 bytes\n"
                                     "group 2: link \"mailto:b@example.org\", 1 image(s)\n"
                                     "  image 1: %2 bytes\n")
                                 .arg(a.size())
                                 .arg(b.size());
    EXPECT_TRUE(listed.out.endsWith(expected)) << listed.out.toStdString();
}

// Every case names the same existing out.dat as its target. Its content is read once after the
// loop, so a single case that wrote to it would show.
TEST_F(BannerCommandTest, PackRefusesBadInputAndLeavesTheOldFile)
{
    write("a.gif", smallGif(10));
    write("photo.png", {'\x89', 'P', 'N', 'G'});
    write("out.dat", {'o', 'l', 'd'});
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"pack", path("out.dat"), "--group", "https://a.example.org/", path("photo.png")}, "is not a GIF file"},
        {{"pack", path("out.dat"), "--group", "https://a.example.org/", path("missing.gif")}, "cannot read"},
        {{"pack", path("out.dat"), "--group", "https://a.example.org/", path("a.gif"), "--group",
          "https://b.example.org/"},
         "has no image"},
        {{"pack", path("out.dat"), path("a.gif")}, "usage"},
        {{"unpack", path("out.dat")}, "usage"},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    QFile old(path("out.dat"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// The valid file holds one group and its count is raised to 2, so the data ends where the second
// group should begin. The tool must still list group 1 on standard output before it reports group
// 2 on standard error and exits with 1.
TEST_F(BannerCommandTest, ListReportsWhereABadFileGoesWrong)
{
    std::vector<char> broken = packBannerFile({{"https://a.example.org/", {smallGif(10)}}});
    broken[0] = 2; // a second group that is not there
    write("broken.dat", broken);
    const ToolRun run = runTool({"list", path("broken.dat")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("group 1: link \"https://a.example.org/\", 1 image(s)")) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("bad banner file: group 2: header cut short")) << run.err.toStdString();

    const ToolRun missing = runTool({"list", path("missing.dat")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("bad banner file: cannot be opened")) << missing.err.toStdString();
}

// The samples folder does not exist beforehand, so the tool has to create it. The complete listing
// is compared, so an extra file fails as much as a missing one; the expected names are sorted
// because QDir lists by name.
TEST_F(BannerCommandTest, MakeSamplesWritesTheBannersAndTheirFile)
{
    const ToolRun run = runTool({"make-samples", path("samples")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList expected{"banners.dat"};
    for (const SampleBanner& sample : sampleBanners())
        expected << QString::fromStdString(sample.fileName);
    expected.sort();
    EXPECT_EQ(QDir(path("samples")).entryList(QDir::Files), expected);
    const BannerIndex index = loadBannerIndex(path("samples/banners.dat").toStdString());
    EXPECT_EQ(index.groupCount, 3);
    EXPECT_EQ(index.fault, "");
}

} // namespace
} // namespace quintora::test
