// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/ClosingScreen.h"
#include "BuildConfig.h"
#include "ShippedTexts.h"
#include "files/TextKeys.h"
#include "tools/banner/BannerPacker.h"
#include "tools/banner/GifEncoder.h"
#include "ui/drawn/FittedFont.h"

#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace quintora::test {

using namespace banner;

namespace {

// Image i of group g is painted in a colour that names both numbers, so a test can tell
// from a view's picture which banner it shows.
Rgb bannerColour(int group, int image)
{
    // Group 2, image 3 gives red 80 and green 180. Each value must fit into a byte, which allows
    // groups up to 6 and images up to 4.
    return {static_cast<uint8_t>(40 * group), static_cast<uint8_t>(60 * image), 200};
}

// Two frames: the second one marks the top left corner, so the picture moves.
std::vector<char> bannerGif(int group, int image)
{
    GifAnimation animation{8, 8, {bannerColour(group, image), {255, 255, 255}}, {}};
    // The 64 entries are the 8 x 8 pixels as palette indexes: 0 is the banner's colour and 1 is
    // white.
    GifFrame first{std::vector<uint8_t>(64, 0), 10};
    GifFrame second = first;
    second.pixels[0] = 1;
    animation.frames = {first, second};
    return encodeGif(animation);
}

// Builds one group for each count, so {2, 3} means group 1 with two images and group 2 with three.
// Every image gets its own colour and every group its own link.
std::vector<BannerGroupSource> groupsWithImageCounts(const std::vector<int>& counts)
{
    std::vector<BannerGroupSource> groups;
    // Counts from 1, as viewGroup() does, hence the g - 1 when a count is looked up.
    for (size_t g = 1; g <= counts.size(); ++g) {
        BannerGroupSource group{"https://group" + std::to_string(g) + ".example.org/", {}};
        for (int i = 1; i <= counts[g - 1]; ++i)
            group.images.push_back(bannerGif(static_cast<int>(g), i));
        groups.push_back(group);
    }
    return groups;
}

// What shown() reads back from a picture, with both numbers counted from 1 as in bannerColour().
struct Shown {
    int group;
    int image;
    bool operator==(const Shown&) const = default;
};

// Lets GoogleTest print the two numbers in a failure in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << "group " << shown.group << " image " << shown.image;
}

// Gives each test its own folder for banners.dat, a main window at a known place and a list of the
// links that were opened. A test writes the file first and then makes the dialog from that folder;
// shown() reads back which banner a view displays.
class ClosingScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        mainWindow_.setGeometry(200, 150, 420, 460);
    }

    QString dataDir() const { return folder_.path() + "/"; }

    void writeFile(const std::vector<char>& content) const
    {
        // Replaces the content of an earlier round. The name is turned into the file system's
        // encoding, and binary mode keeps the bytes as they are.
        std::ofstream out(QFile::encodeName(dataDir() + "banners.dat").toStdString(),
                          std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    void writeGroups(const std::vector<BannerGroupSource>& groups) const { writeFile(packBannerFile(groups)); }

    // The generator is passed by reference and belongs to the test, which can see afterwards how
    // far the dialog has advanced it. It is declared before the dialog so that it outlives it.
    // Links are recorded and not opened.
    std::unique_ptr<ClosingScreen> makeDialog(Random& random)
    {
        return std::make_unique<ClosingScreen>(dataDir(), random, &mainWindow_,
                                               [this](const QUrl& link) { opened_.push_back(link); });
    }

    // Which banner a view shows, read from the colour of its current picture.
    static std::optional<Shown> shown(const ClosingScreen& dialog, int view)
    {
        QMovie* movie = dialog.movie(view);
        // A view without a banner has no movie, which callers get as an empty result.
        if (movie == nullptr)
            return std::nullopt;
        const QImage picture = movie->currentImage();
        EXPECT_EQ(picture.size(), QSize(100, 100));
        // The middle is the same in both frames: the corner pixel that changes covers only about
        // an eighth of the width once 8 pixels are scaled to 100.
        const QColor colour = picture.pixelColor(50, 50);
        // Undoes bannerColour(): red 80 / 40 gives group 2, green 180 / 60 gives image 3.
        return Shown{colour.red() / 40, colour.green() / 60};
    }

    static void closeWithOk(ClosingScreen& dialog)
    {
        // exec() blocks until the dialog ends, so the click has to be queued beforehand; it runs
        // as soon as the dialog's event loop does.
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.okButton(), Qt::LeftButton); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }

    QTemporaryDir folder_;
    QWidget mainWindow_;
    std::vector<QUrl> opened_;
};

TEST_F(ClosingScreenTest, OneGroupOfThreeFillsBothViewsFromIt)
{
    writeGroups(groupsWithImageCounts({3}));
    // Several seeds, as one alone could hit good numbers by luck. The two views may show the same
    // image here.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Random random(seed);
        auto dialog = makeDialog(random);
        dialog->show();
        for (int view = 1; view <= 2; ++view) {
            const std::optional<Shown> banner = shown(*dialog, view);
            ASSERT_TRUE(banner.has_value()) << "seed " << seed << " view " << view;
            EXPECT_EQ(banner->group, 1);
            EXPECT_GE(banner->image, 1);
            EXPECT_LE(banner->image, 3);
            // The group the dialog reports must agree with the one read from the picture, since
            // the click tests rely on viewGroup().
            EXPECT_EQ(dialog->viewGroup(view), 1);
        }
        dialog->accept();
    }
}

TEST_F(ClosingScreenTest, TwoGroupsAlwaysShowOneOfEach)
{
    writeGroups(groupsWithImageCounts({2, 2}));
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        auto dialog = makeDialog(random);
        dialog->show();
        const std::optional<Shown> first = shown(*dialog, 1);
        const std::optional<Shown> second = shown(*dialog, 2);
        // Stops before the empty results would be dereferenced below.
        ASSERT_TRUE(first && second) << "seed " << seed;
        EXPECT_NE(first->group, second->group) << "seed " << seed;
        EXPECT_EQ(dialog->viewGroup(1), first->group);
        EXPECT_EQ(dialog->viewGroup(2), second->group);
        dialog->accept();
    }
}

// G1, then G2 as often as it takes to differ (only with more than one group), then the
// image of G1, then the image of G2: nothing else may be drawn from the generator.
TEST_F(ClosingScreenTest, DrawsFromTheGeneratorInItsFixedOrder)
{
    // One group takes the path without a second draw for the group; three groups make repeats of
    // the first group likely enough to test the loop.
    for (const std::vector<int>& counts : {std::vector<int>{3}, std::vector<int>{2, 3, 4}}) {
        writeGroups(groupsWithImageCounts(counts));
        const int32_t groupCount = static_cast<int32_t>(counts.size());
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            Random random(seed);
            auto dialog = makeDialog(random);
            dialog->show();

            // A second generator with the same seed gives the same numbers, so the draws can be
            // repeated here step by step.
            Random replay(seed);
            const int g1 = replay(groupCount) + 1;
            int g2 = g1;
            // With a single group the loop must not start, as no other group could ever end it.
            while (groupCount > 1 && g2 == g1)
                g2 = replay(groupCount) + 1;
            // Each group has its own number of images, so the range of this draw depends on the
            // group drawn before.
            const int i1 = replay(counts[static_cast<size_t>(g1 - 1)]) + 1;
            const int i2 = replay(counts[static_cast<size_t>(g2 - 1)]) + 1;

            EXPECT_EQ(shown(*dialog, 1), (Shown{g1, i1})) << "seed " << seed;
            EXPECT_EQ(shown(*dialog, 2), (Shown{g2, i2})) << "seed " << seed;
            // Both generators must now stand at the same point: one draw too many or too few in
            // the dialog would make the next numbers differ. The wide range makes a chance match
            // unlikely.
            EXPECT_EQ(random(1 << 30), replay(1 << 30)) << "seed " << seed;
            dialog->accept();
        }
    }
}

// Files that give no banner, or only some: never a crash, empty boxes where nothing could be
// read, inert clicks on them, and OK still ends the dialog.
struct BadFileCase {
    const char* name;
    // Called when the case runs; an empty result means that no file is written at all.
    std::optional<std::vector<char>> (*content)();
    // A positive number is the group both views must show. With -1 the pictures are left open, and
    // only the clicks and the closing are tried.
    int groupShown; // 0: both views empty
};

std::vector<char> groupCountOnly(int32_t count)
{
    // The file ends right after the count, so even a plausible count would have no groups behind
    // it.
    std::vector<char> out;
    appendInt32(out, count);
    return out;
}

const BadFileCase badFileCases[] = {
    {"NoFile", [] { return std::optional<std::vector<char>>(); }, 0},
    {"NoGroups", [] { return std::optional(groupCountOnly(0)); }, 0},
    {"NegativeGroupCount", [] { return std::optional(groupCountOnly(-7)); }, 0},
    {"GroupCountAboveLimit", [] { return std::optional(groupCountOnly(1000)); }, 0},
    {"NotAGif",
     [] {
         // The file itself is well formed; only the image inside it cannot be read as a GIF.
         return std::optional(packBannerFile({{"https://a.example.org/", {{'n', 'o', 'p', 'e'}}}}));
     },
     0},
    {"EmptyImage",
     [] {
         // An image of length zero in a file that is otherwise in order.
         return std::optional(packBannerFile({{"https://a.example.org/", {{}}}}));
     },
     0},
    {"GifCutInHalf",
     [] {
         // The first half keeps the start of a real GIF, so whether a picture appears is not fixed
         // by this case.
         std::vector<char> gif = bannerGif(1, 1);
         gif.resize(gif.size() / 2);
         return std::optional(packBannerFile({{"https://a.example.org/", {gif}}}));
     },
     -1},
    {"SecondGroupWithoutImage",
     [] {
         std::vector<char> out = packBannerFile(groupsWithImageCounts({1, 1}));
         // Takes away the second group's GIF and 264 bytes more, then puts a 32-bit 0 in their
         // place. The first group stays whole, so both views have to show it.
         out.resize(out.size() - 260 - bannerGif(2, 1).size() - 4);
         appendInt32(out, 0);
         return std::optional(out);
     },
     1},
    {"LastImageCutShort",
     [] {
         std::vector<char> out = packBannerFile(groupsWithImageCounts({1, 1}));
         // A single missing byte is enough for the second group to drop out, while the first still
         // fills both views.
         out.pop_back();
         return std::optional(out);
     },
     1},
};

class ClosingScreenBadFileTest : public ClosingScreenTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ClosingScreenBadFileTest, ShowsWhatCanBeReadAndStillCloses)
{
    // For NoFile nothing is written, and the folder stays empty.
    if (const auto content = GetParam().content())
        writeFile(*content);
    Random random(3);
    auto dialog = makeDialog(random);
    dialog->show();
    const int expected = GetParam().groupShown;
    for (int view = 1; view <= 2; ++view) {
        if (expected == 0) {
            EXPECT_EQ(dialog->movie(view), nullptr) << "view " << view;
        } else if (expected > 0) {
            EXPECT_EQ(shown(*dialog, view), (Shown{expected, 1})) << "view " << view;
        }
        // Clicked whether or not it holds a picture, as an empty view must take the click too.
        QTest::mouseClick(dialog->view(view), Qt::LeftButton);
    }
    // Where a picture is shown its link may open, so only the cases without any banner demand an
    // empty list.
    if (expected == 0) {
        EXPECT_TRUE(opened_.empty());
    }
    closeWithOk(*dialog);
}

// Test names come from the rows, so each name must be unique and made of letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, ClosingScreenBadFileTest, ::testing::ValuesIn(badFileCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A link as it stands in the banner file, and whether a click on its picture may open it.
struct LinkCase {
    const char* link;
    bool opens;
};

class ClosingScreenLinkTest : public ClosingScreenTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ClosingScreenLinkTest, ClickOpensOnlyWebAndMailLinks)
{
    // One group with one image fills both views, so the two clicks below must give the same link
    // twice.
    writeGroups({{GetParam().link, {bannerGif(1, 1)}}});
    Random random(1);
    auto dialog = makeDialog(random);
    dialog->show();
    QTest::mouseClick(dialog->view(1), Qt::LeftButton);
    QTest::mouseClick(dialog->view(2), Qt::LeftButton);
    if (GetParam().opens) {
        const QUrl link(QString::fromUtf8(GetParam().link));
        EXPECT_EQ(opened_, (std::vector<QUrl>{link, link}));
        // What a screen reader says of each picture is where the click leads.
        EXPECT_EQ(dialog->view(1)->accessibleName(), link.toString());
    } else {
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(opened_.empty()) << opened_.front().toString().toStdString();
        // A link that does not open is not announced to a screen reader either.
        EXPECT_EQ(dialog->view(1)->accessibleName(), QString());
    }
}

// Only http, https and mailto may open, in any letter case. Programs, local paths, shares and
// scripts are refused, and so is a permitted scheme with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Links, ClosingScreenLinkTest,
    ::testing::Values(LinkCase{"https://quintora.example.org/more?from=banner", true},
                      LinkCase{"HTTP://Example.org/Upper", true}, LinkCase{"mailto:someone@example.org", true},
                      LinkCase{"MailTo:someone@example.org", true}, LinkCase{"", false},
                      LinkCase{"file:///usr/bin/xterm", false}, LinkCase{"/usr/bin/xterm", false},
                      LinkCase{"xterm -e sh", false}, LinkCase{"C:\\Windows\\system32\\calc.exe", false},
                      LinkCase{"javascript:alert(1)", false}, LinkCase{"smb://server/share/setup.exe", false},
                      LinkCase{"http://", false}, LinkCase{"mailto:", false}));

TEST_F(ClosingScreenTest, ClickOpensTheLinkOfTheGroupItsViewShows)
{
    writeGroups(
        {{"https://first.example.org/", {bannerGif(1, 1)}}, {"https://second.example.org/", {bannerGif(2, 1)}}});
    Random random(11);
    auto dialog = makeDialog(random);
    dialog->show();
    // Which group lands in which view depends on the seed, so the expected link is looked up
    // through viewGroup(), less 1 for the array.
    const QUrl links[] = {QUrl("https://first.example.org/"), QUrl("https://second.example.org/")};
    // The second view is clicked first, so links swapped between the views would show up in the
    // order of opened_.
    QTest::mouseClick(dialog->view(2), Qt::LeftButton);
    QTest::mouseClick(dialog->view(1), Qt::LeftButton);
    // Must add nothing, which the size of 2 below confirms.
    QTest::mouseClick(dialog->view(1), Qt::RightButton);
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[0], links[dialog->viewGroup(2) - 1]);
    EXPECT_EQ(opened_[1], links[dialog->viewGroup(1) - 1]);
}

TEST_F(ClosingScreenTest, CentresItselfOnTheMainWindow)
{
    // Outer sizes count, frames included; odd differences show that halves are cut toward
    // zero, and the second main window is smaller than the dialog.
    const QRect mainWindows[] = {QRect(100, 50, 600, 700), QRect(300, 200, 101, 100), QRect(0, 0, 740, 760)};
    Random random(1);
    auto dialog = makeDialog(random);
    for (const QRect& main : mainWindows) {
        mainWindow_.setGeometry(main);
        dialog->show();
        const QRect own = dialog->frameGeometry();
        // The dialog is 282 x 281. Without frames, over the window at (300, 200) of 101 x 100, x
        // is 300 - 181 / 2 = 210 and y is 200 - 181 / 2 = 110, each half being 90.
        EXPECT_EQ(own.topLeft(), QPoint(main.left() - (own.width() - main.width()) / 2,
                                        main.top() + (main.height() - own.height()) / 2));
        // Checks the centring apart from the formula above; rounding may shift each axis by a
        // pixel.
        EXPECT_LE((own.center() - main.center()).manhattanLength(), 2);
        // Ends this showing, so that the next round has to place the dialog again.
        dialog->accept();
    }
}

TEST_F(ClosingScreenTest, LayoutKeepsThePicturesWholeAndOkReady)
{
    writeGroups(groupsWithImageCounts({1}));
    Random random(1);
    auto dialog = makeDialog(random);
    dialog->setTexts("Goodbye", "Thank you for playing. Come back for another game soon!");
    dialog->show();
    EXPECT_EQ(dialog->size(), QSize(282, 281));
    EXPECT_EQ(dialog->windowTitle(), "Goodbye");
    for (int view = 1; view <= 2; ++view) {
        QLabel* label = dialog->view(view);
        // The label lies inside a panel, so its position is converted to the dialog's own
        // coordinates first.
        const QRect inDialog(label->mapTo(dialog.get(), QPoint(0, 0)), label->size());
        // Two pictures of 100 pixels, with a gap of 11 between them: the first ends before 136 and
        // the second starts at 147.
        EXPECT_EQ(inDialog, QRect(view == 1 ? 36 : 147, 114, 100, 100));
        // A label that reached beyond its panel's contents would have its picture cut off.
        EXPECT_TRUE(label->parentWidget()->contentsRect().contains(label->geometry()));
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }
    QStringList texts;
    QLabel* line = nullptr;
    // Finds the version and the closing line by their text, whichever parent holds the labels.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        texts << label->text();
        if (label->text().startsWith("Thank you"))
            line = label;
    }
    EXPECT_TRUE(texts.contains(QString("Version ") + build::Version));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pos(), QPoint(25, 89));
    // The text must not be wider than its label, or its end would be cut off.
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()));

    // With the focus on OK and OK as the default button, the dialog can be ended from the keyboard
    // at once.
    EXPECT_EQ(dialog->focusWidget(), dialog->okButton());
    EXPECT_TRUE(dialog->okButton()->isDefault());
}

TEST_F(ClosingScreenTest, ClosingLineFitsAboveThePicturesInEveryLanguage)
{
    Random random(1);
    auto dialog = makeDialog(random);
    QStringList lines;
    for (const auto& [name, texts] : shippedLanguages())
        lines << QString::fromStdString(texts.lookup(TextKey::ThankYou) + ' ' + texts.lookup(TextKey::ComeBackSoon));
    // Guards against a test that passes because no language files were found.
    ASSERT_GE(lines.size(), 11);
    lines << "Thank you for playing! Come back for another game."; // shrinks to fit
    // The panel around the pictures, spanning x 25 to 257 and starting at y 104. The line has to
    // stay within its sides and end above it.
    const QRect panel(25, 104, 233, 121);
    for (const QString& text : lines) {
        // The same dialog takes every text in turn, so a long line that shrank the font must not
        // leave it wrong for the next.
        dialog->setTexts("Goodbye", text);
        const QLabel* line = dialog->closingLine();
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(line->text(), text);
        // Measured with the font the label ended up with, after any shrinking.
        EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(text));
        EXPECT_GE(line->height(), line->fontMetrics().height());
        EXPECT_GE(line->x(), panel.left());
        EXPECT_LE(line->geometry().right(), panel.right());
        EXPECT_LT(line->geometry().bottom(), panel.top());
        // A font sized in points reports a pixel size of -1 and would fail here, so the line must
        // be sized in pixels.
        EXPECT_GE(line->font().pixelSize(), SmallestTextPixels);
        EXPECT_LE(line->font().pixelSize(), 11);
    }
}

TEST_F(ClosingScreenTest, PicturesAnimateUntilClosedAndLeaveNoFileBehind)
{
    writeGroups(groupsWithImageCounts({1}));
    Random random(1);
    auto dialog = makeDialog(random);
    dialog->show();
    QMovie* movie = dialog->movie(1);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->state(), QMovie::Running);
    const int first = movie->currentFrameNumber();
    // Runs the event loop, which the movie needs to advance, and returns as soon as the frame
    // changes; 3000 ms is only the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return movie->currentFrameNumber() != first; }, 3000));

    closeWithOk(*dialog);
    // The movies are gone after closing, so the pointer taken above must not be used from here on.
    EXPECT_EQ(dialog->movie(1), nullptr);
    EXPECT_EQ(dialog->movie(2), nullptr);
    // Hidden files are listed too, so a temporary file with a leading dot would also be found.
    EXPECT_EQ(QDir(dataDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"banners.dat"});
}

TEST_F(ClosingScreenTest, CloseBoxEndsTheDialogToo)
{
    writeGroups(groupsWithImageCounts({1}));
    Random random(1);
    auto dialog = makeDialog(random);
    // Queued before exec() for the same reason as in closeWithOk(). This way out gives Rejected
    // where OK gives Accepted, but must clear the movies just the same.
    QTimer::singleShot(0, dialog.get(), [&dialog] { dialog->close(); });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_EQ(dialog->movie(1), nullptr);
}

} // namespace
} // namespace quintora::test
