// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every shipped language shows in each font the game draws texts in, through
// the fonts Qt falls back to as it paints: no character turns into an empty box.
#include "ShippedTexts.h"
#include "core/Random.h"
#include "ui/dialogs/ClosingScreen.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/frame/WindowBackground.h"

#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quintora::test {
namespace {

// True when Qt, laying text out in font as it paints it, finds a glyph for every character
// in the font or in one it falls back to; glyph 0 is the empty box of a font that has none.
bool drawsEveryCharacter(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0u))
            return false;
    return true;
}

// The characters of text that have no glyph on their own, to name them in a failure.
QString missingCharacters(const QFont& font, const QString& text)
{
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!drawsEveryCharacter(font, character))
            missing += character + QStringLiteral(" (U+") + QString::number(c, 16).toUpper() + QStringLiteral(") ");
    }
    return missing;
}

// The fonts the game draws interface texts in, taken from the parts that draw them.
std::map<std::string, QFont> gameFonts()
{
    QWidget main;
    Random random(1);
    QTemporaryDir noBanners;
    ClosingScreen closing(noBanners.path() + '/', random, &main);
    const std::array<int32_t, 4> stats{};
    StatisticsDialog statistics(
        stats, [](const char*) { return QString(); }, &main);
    const WindowBackground background =
        paintWindowBackground(QSize(250, 60), QImage(), {"Game", "Options", "Help"}, 0, FrameStyle::Classic, 10);
    return {
        {"menu titles", background.titleFont},
        {"menus", QMenu().font()},
        {"statistics", statistics.grid->font()},
        {"closing screen", closing.closingLine()->font()},
    };
}

TEST(Glyphs, TheCheckFindsACharacterThatNoFontHas)
{
    const QString unassigned = QString::fromUcs4(U"\U0010FFFD");
    for (const auto& [part, font] : gameFonts()) {
        EXPECT_TRUE(drawsEveryCharacter(font, QStringLiteral("Game"))) << part;
        EXPECT_FALSE(drawsEveryCharacter(font, QStringLiteral("Game ") + unassigned)) << part;
    }
}

TEST(Glyphs, EveryTextOfEveryLanguageHasItsGlyphsInEveryFontOfTheGame)
{
    const auto languages = shippedLanguages();
    ASSERT_GE(languages.size(), 11u);
    const auto fonts = gameFonts();
    for (const auto& [file, texts] : languages) {
        // The menu lists the language under its file's name.
        QStringList shown{file.chopped(4)};
        for (const std::string& line : texts.lines()) {
            const std::size_t eq = line.find('=');
            if (eq != std::string::npos)
                shown << QString::fromStdString(line.substr(eq + 1)).remove(QLatin1Char('&'));
        }
        for (const auto& [part, font] : fonts)
            for (const QString& text : shown)
                EXPECT_TRUE(drawsEveryCharacter(font, text))
                    << file.toStdString() << ", " << part << " (" << font.family().toStdString() << "): \""
                    << text.toStdString() << "\" lacks " << missingCharacters(font, text).toStdString();
    }
}

} // namespace
} // namespace quintora::test
