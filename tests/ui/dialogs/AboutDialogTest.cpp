// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/AboutDialog.h"

#include "EnumPrinters.h"

#include "files/Links.h"

#include "BuildConfig.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace quintora::test {
namespace {

// Checks the about box, from its place over the main window to its texts and links, and the two
// functions that choose the web and help addresses. The box reads the shared state and settings
// when it is shown or clicked, so tests change those members between steps. Links go to a callback
// that only records them in opened_, and page() builds the expected web address from a site and
// the common query.
QUrl page(const char* site)
{
    return QUrl(QString::fromUtf8(site) + QString::fromUtf8(build::WebQuery));
}

class AboutBox : public testing::Test {
protected:
    AboutBox()
    {
        // A fixed place and size, from which the expected positions below are worked out.
        main_.setGeometry(100, 50, 400, 300);
        main_.show();
        state_.boardSize = 15;
    }

    // The order matters: box_ is built from the members above it and must be destroyed before
    // them.
    QWidget main_;
    GameState state_;
    Settings settings_;
    std::vector<QUrl> opened_;
    AboutDialog box_{&main_, state_, settings_, [this](const QUrl& url) { opened_.push_back(url); }};
};

TEST_F(AboutBox, SitsCentredOverTheMainWindowAndLowerFor10x10)
{
    struct Case {
        int32_t boardSize;
        FrameStyle frameStyle;
        int mainWidth;
        QPoint expected;
    };
    // The box is 200 x 200, so x is 100 + (400 - 200) / 2 = 200 and y is 50 + (300 - 200) / 2 =
    // 100. Only size 10 moves it down, by 20 with the classic frame and by 10 with the others. At
    // a width of 120, x is 100 - 40 = 60.
    const Case cases[] = {
        {15, FrameStyle::Classic, 400, {200, 100}},
        {5, FrameStyle::Square, 400, {200, 100}},
        {10, FrameStyle::Square, 400, {200, 110}},
        {10, FrameStyle::Round, 400, {200, 110}},
        {10, FrameStyle::Classic, 400, {200, 120}},
        {9, FrameStyle::Classic, 120, {60, 100}}, // wider than the main window: reaches past its left edge
    };
    for (const Case& c : cases) {
        state_.boardSize = c.boardSize;
        settings_.frameStyle = c.frameStyle;
        main_.resize(c.mainWidth, 300);
        box_.show();
        // Both windows get frames of the same width, so the client areas show the placement too.
        EXPECT_EQ(box_.geometry().topLeft(), c.expected) << "size " << c.boardSize << ", frame " << c.frameStyle;
        // Hidden again so that the next show() has to place it anew.
        box_.hide();
    }
}

TEST_F(AboutBox, ClickAreasOpenMailAndTheWebPageOfTheCurrentLanguage)
{
    box_.show();
    EXPECT_EQ(box_.mailLink->geometry(), QRect(34, 128, 129, 13));
    EXPECT_EQ(box_.webLink->geometry(), QRect(4, 155, 192, 17));
    EXPECT_EQ(box_.mailLink->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box_.webLink->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(box_.mailLink, Qt::LeftButton);
    // Changed while the box is open: the language counts at the moment of the click, not when the
    // box was built.
    settings_.languageFile = "Languages\\Russian.lng";
    QTest::mouseClick(box_.webLink, Qt::LeftButton);
    settings_.languageFile = "Languages\\English.lng";
    QTest::mouseClick(box_.webLink, Qt::LeftButton);
    // The right button opens nothing, so four clicks give three links.
    QTest::mouseClick(box_.webLink, Qt::RightButton);

    const std::vector<QUrl> expected{QUrl(QString("mailto:") + build::SupportEmail), page(build::WebSiteRussian),
                                     page(build::WebSite)};
    EXPECT_EQ(opened_, expected);
}

TEST_F(AboutBox, TextsAreDrawnInsideTheirBandsOverThePicture)
{
    // Both pictures are brought to one format, so that equal colours compare as equal pixel
    // values.
    const QImage plain = QImage(":/about.png").convertToFormat(QImage::Format_RGB32);
    const QImage shown = box_.picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // The loops below read 200 x 200 pixels, so another size has to stop the test here.
    ASSERT_EQ(shown.size(), QSize(200, 200));
    ASSERT_EQ(plain.size(), shown.size());

    // The first band holds text only; the other two are the click areas of the mail and web links.
    const QRect bands[] = {{0, 95, 200, 15}, {34, 128, 129, 13}, {4, 155, 192, 17}};
    int changedInBand[3] = {};
    int changedElsewhere = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (plain.pixel(x, y) == shown.pixel(x, y))
                continue;
            // A changed pixel outside all three bands means that a text runs over its edge.
            bool inBand = false;
            for (int band = 0; band < 3; ++band)
                if (bands[band].contains(x, y)) {
                    ++changedInBand[band];
                    inBand = true;
                }
            changedElsewhere += inBand ? 0 : 1;
        }
    for (int band = 0; band < 3; ++band)
        EXPECT_GT(changedInBand[band], 20) << "band " << band << " has no text";
    EXPECT_EQ(changedElsewhere, 0) << "a text does not fit its band";
}

TEST(WebSiteUrl, RussianPageOnlyForTheRussianFileInAnyCase)
{
    // Folder and file name must match as a whole, in any case. Another folder, a forward slash or
    // a further ending gives the general site.
    const std::pair<const char*, const char*> cases[] = {
        {"Languages\\Russian.lng", build::WebSiteRussian}, {"LANGUAGES\\russian.LNG", build::WebSiteRussian},
        {"languages\\English.lng", build::WebSite},        {"Other\\Russian.lng", build::WebSite},
        {"Languages/Russian.lng", build::WebSite},         {"Languages\\Russian.lng.bak", build::WebSite},
    };
    for (const auto& [langFile, site] : cases)
        EXPECT_EQ(webSiteUrl(langFile), page(site)) << langFile;
}

TEST(HelpUrl, PrefersTheCompiledHelpBesideTheProgram)
{
    const QTemporaryDir dataDir;
    ASSERT_TRUE(dataDir.isValid());
    const QDir folder(dataDir.path());

    // Without the .chm file the .html address comes back, even though no such file exists in this
    // folder.
    EXPECT_EQ(helpUrl(dataDir.path()), QUrl::fromLocalFile(folder.filePath("Quintora.html")));

    QFile chm(folder.filePath("Quintora.chm"));
    // An empty file is enough, as only its presence decides.
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    EXPECT_EQ(helpUrl(dataDir.path()), QUrl::fromLocalFile(folder.filePath("Quintora.chm")));
}

} // namespace
} // namespace quintora::test
