// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three menu titles fit their strip in every shipped language, frame style and size.
#include <gtest/gtest.h>

#include "ShippedTexts.h"
#include "files/TextKeys.h"
#include "ui/drawn/FittedFont.h"
#include "ui/frame/FrameLayout.h"
#include "ui/frame/WindowBackground.h"

namespace quintora::test {
namespace {

// Lays out and paints the window background for every combination of shipped language, frame style
// and board size from 5 to 35, then checks where the three titles ended up. computeFrameLayout
// gives the window size and tab offset, and paintWindowBackground returns the chosen font and the
// title areas. Titles may shrink to fit, but not below the smallest text size, and they must stay
// in order without overlapping.
TEST(TitleFit, TitlesAreNeverCutOffInAnyLanguage)
{
    const auto languages = shippedLanguages();
    // Guards against a pass with nothing tested, as an empty list of languages would skip the
    // loop.
    ASSERT_GE(languages.size(), 5u);
    for (const auto& [name, texts] : languages) {
        const std::array<QString, 3> titles{QString::fromStdString(texts.lookup(TextKey::GameMenu)),
                                            QString::fromStdString(texts.lookup(TextKey::OptionsMenu)),
                                            QString::fromStdString(texts.lookup(TextKey::HelpMenu))};
        // Three styles and 31 sizes make 93 windows for each language.
        for (const FrameStyle style : {FrameStyle::Square, FrameStyle::Round, FrameStyle::Classic})
            for (int32_t size = 5; size <= 35; ++size) {
                const FrameLayout layout = computeFrameLayout(style, size, topBandFor(size));
                const WindowBackground painted = paintWindowBackground(QSize(layout.width, layout.height), QImage(),
                                                                       titles, layout.tabOffset, style, size);
                // The strip ends before the drawn buttons, or as far from the right edge
                // as it starts from the left one (the square frame's corner is round).
                const int stripEnd =
                    painted.hasCaptionButtons ? painted.minimiseArea.left() : layout.width - layout.tabOffset - 5;
                EXPECT_GE(painted.titleFont.pixelSize(), SmallestTextPixels)
                    << name.toStdString() << " " << static_cast<int>(style) << " " << size;
                for (std::size_t i = 0; i < titles.size(); ++i) {
                    const QRect area = painted.titleAreas[i];
                    SCOPED_TRACE(name.toStdString() + " " + std::to_string(static_cast<int>(style)) + " "
                                 + std::to_string(size) + " title " + std::to_string(i));
                    EXPECT_GT(area.width(), 0);
                    EXPECT_GE(area.left(), layout.tabOffset + 5);
                    // left() + width() is the first column after the title, so a title may touch
                    // the end of the strip but not cross it.
                    EXPECT_LE(area.left() + area.width(), stripEnd);
                    if (i > 0) {
                        // QRect::right() is the last column inside the area, so the next title may
                        // start at the very next one.
                        EXPECT_GT(area.left(), painted.titleAreas[i - 1].right());
                    }
                }
            }
    }
}

TEST(TitleFit, TitlesThatFitKeepTheirFullSize)
{
    const FrameLayout layout = computeFrameLayout(FrameStyle::Classic, 20, topBandFor(20));
    const WindowBackground painted = paintWindowBackground(QSize(layout.width, layout.height), QImage(),
                                                           {"Game", "Options", "Help"}, 0, FrameStyle::Classic, 20);
    // Titles squeezed into this window would get other areas than the roomy size 20 window gives
    // them, so equal areas show that no shrinking took place.
    const WindowBackground narrow =
        paintWindowBackground(QSize(166, 183), QImage(), {"Game", "Options", "Help"}, 0, FrameStyle::Classic, 5);
    EXPECT_EQ(painted.titleAreas, narrow.titleAreas) << "the English titles fit even the narrowest window";
}

} // namespace
} // namespace quintora::test
