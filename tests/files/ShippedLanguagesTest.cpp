// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/DataPaths.h"
#include "files/LanguageFile.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>
#include <string>

namespace quintora {
namespace {

const QString LanguagesDir = QStringLiteral(QUINTORA_DATA_DIR "/Languages");

std::string keyOf(int n) { return "s" + std::to_string(n); }

// The accelerator letter of a caption ("E&xit" gives 'x'), folded to lower case; 0 without one.
QChar accelerator(const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    const qsizetype amp = text.indexOf('&');
    return amp >= 0 && amp + 1 < text.size() ? text[amp + 1].toLower() : QChar();
}

TEST(ShippedLanguages, TheFiveLanguagesAreListed)
{
    const LanguageMenuNames found = findLanguageNames(QStringLiteral(QUINTORA_DATA_DIR));
    const QStringList expected = {"Deutsch", "English", "Espa\u00f1ol", "Fran\u00e7ais", "Russian"};
    EXPECT_EQ(found.names, expected);
}

TEST(ShippedLanguages, EveryFileIsCompleteUtf8WithoutMarks)
{
    const QStringList files = QDir(LanguagesDir).entryList({"*.lng"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(LanguagesDir).filePath(name);
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "byte order mark";
        EXPECT_TRUE(QString::fromUtf8(bytes).toUtf8() == bytes) << "not UTF-8";

        Texts texts;
        TextsLoadReport report;
        ASSERT_TRUE(texts.loadFromFile(QFileInfo(path).filesystemFilePath(), &report)) << report.systemError;
        for (int n = 1; n <= 57; ++n) {
            if (n == 25)
                continue;
            const std::string value = texts.lookup(keyOf(n));
            EXPECT_FALSE(value.empty()) << keyOf(n) << " missing or empty";
            EXPECT_EQ(value.find_first_of("\t"), std::string::npos) << keyOf(n);
            EXPECT_EQ(value, std::string(QString::fromStdString(value).trimmed().toStdString()))
                << keyOf(n) << " has spaces at an end";
        }
        // Titles are drawn, not shown in a menu: an "&" there would be drawn as it stands.
        for (int n : {1, 4, 8, 23, 24, 26, 31, 32, 33, 34, 35})
            EXPECT_EQ(texts.lookup(keyOf(n)).find('&'), std::string::npos) << keyOf(n);
        // Screen readers read the spoken texts as they stand; the place of a cell goes into %1.
        for (int n = 39; n <= 50; ++n) {
            const std::string value = texts.lookup(keyOf(n));
            EXPECT_EQ(value.find('&'), std::string::npos) << keyOf(n);
            const bool takesCell = n == 42 || n == 46 || n == 48;
            EXPECT_EQ(value.find("%1") != std::string::npos, takesCell) << keyOf(n);
        }
        // The messages about files: the file's name goes into %1, a reason or a size into %2.
        const std::map<int, std::vector<std::string>> placeholders = {
            {51, {}}, {52, {}}, {53, {"%1"}}, {54, {}}, {55, {"%1", "%2"}}, {56, {"%1", "%2"}}, {57, {}}};
        for (const auto& [n, wanted] : placeholders) {
            const std::string value = texts.lookup(keyOf(n));
            for (const char* mark : {"%1", "%2"}) {
                const bool wants = std::find(wanted.begin(), wanted.end(), mark) != wanted.end();
                EXPECT_EQ(value.find(mark) != std::string::npos, wants) << keyOf(n) << " " << mark;
            }
        }
    }
}

TEST(ShippedLanguages, AcceleratorsAreUniqueWithinEachMenu)
{
    const std::map<std::string, std::vector<int>> menus = {
        {"game menu", {2, 36, 37, 27, 28, 29, 30, 3}},
        {"options menu", {5, 17, 15, 6, 7, 18, 22}},
        {"help menu", {9, 16, 10}},
        {"frame submenu", {19, 20, 21}},
        {"skill submenu", {11, 12, 13, 38}},
    };
    for (const QString& name : QDir(LanguagesDir).entryList({"*.lng"}, QDir::Files)) {
        Texts texts;
        ASSERT_TRUE(texts.loadFromFile(QFileInfo(QDir(LanguagesDir).filePath(name)).filesystemFilePath()));
        for (const auto& [menu, keys] : menus) {
            QSet<QChar> seen;
            for (int n : keys) {
                const QChar letter = accelerator(texts.lookup(keyOf(n)));
                SCOPED_TRACE(name.toStdString() + ", " + menu + ", " + keyOf(n));
                ASSERT_FALSE(letter.isNull()) << "no accelerator";
                EXPECT_FALSE(seen.contains(letter)) << "accelerator used twice";
                seen.insert(letter);
            }
        }
    }
}

} // namespace
} // namespace quintora
