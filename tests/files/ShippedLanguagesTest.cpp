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
#include <vector>

namespace quintora {
namespace {

const QString LanguagesDir = QStringLiteral(QUINTORA_DATA_DIR "/Languages");

std::string keyOf(int n) { return "s" + std::to_string(n); }

Texts load(const QString& name)
{
    Texts texts;
    EXPECT_TRUE(texts.loadFromFile(QFileInfo(QDir(LanguagesDir).filePath(name)).filesystemFilePath())) << name.toStdString();
    return texts;
}

// The keys of the English file ("s1", "s2"...), in file order: every language must have them.
std::vector<std::string> englishKeys()
{
    std::vector<std::string> keys;
    const Texts english = load(QStringLiteral("English.lng"));
    for (const std::string& line : english.lines()) {
        const std::string key = line.substr(0, line.find('='));
        if (key.size() > 1 && key.size() < line.size() && key[0] == 's'
            && key.find_first_not_of("0123456789", 1) == std::string::npos)
            keys.push_back(key);
    }
    return keys;
}

// The accelerator letter of a caption ("E&xit" gives 'x'), folded to lower case; 0 without one.
QChar accelerator(const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    const qsizetype amp = text.indexOf('&');
    return amp >= 0 && amp + 1 < text.size() ? text[amp + 1].toLower() : QChar();
}

TEST(ShippedLanguages, TheElevenLanguagesAreListedUnderTheirOwnNamesInByteOrder)
{
    const LanguageMenuNames found = findLanguageNames(QStringLiteral(QUINTORA_DATA_DIR));
    const QStringList expected = {"Deutsch", "English", "Espa\u00f1ol", "Fran\u00e7ais", "Polski", "Russian",
                                  "Ti\u1ebfng Vi\u1ec7t", "\u010ce\u0161tina", "\u65e5\u672c\u8a9e",
                                  "\u7b80\u4f53\u4e2d\u6587", "\ud55c\uad6d\uc5b4"};
    EXPECT_EQ(found.names, expected);
    // Each name is its file's name as written (composed, as Debian and Windows keep it), so a
    // language chosen from the menu finds its file on a file system that tells case apart.
    for (const QString& name : found.names) {
        EXPECT_EQ(name, name.normalized(QString::NormalizationForm_C));
        EXPECT_TRUE(QFileInfo::exists(QDir(LanguagesDir).filePath(name + ".lng"))) << name.toStdString();
    }
}

TEST(ShippedLanguages, EveryFileIsCompleteUtf8WithoutMarks)
{
    const QStringList files = QDir(LanguagesDir).entryList({"*.lng"}, QDir::Files);
    ASSERT_EQ(files.size(), 11);
    const std::vector<std::string> keys = englishKeys();
    ASSERT_GE(keys.size(), 49u);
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
        for (const std::string& key : keys) {
            const std::string value = texts.lookup(key);
            EXPECT_FALSE(value.empty()) << key << " missing or empty";
            EXPECT_EQ(value.find_first_of("\t"), std::string::npos) << key;
            EXPECT_EQ(value, std::string(QString::fromStdString(value).trimmed().toStdString()))
                << key << " has spaces at an end";
        }
        // Titles are drawn, not shown in a menu: an "&" there would be drawn as it stands.
        for (int n : {1, 4, 8, 23, 24, 26, 31, 32, 33, 34, 35})
            EXPECT_EQ(texts.lookup(keyOf(n)).find('&'), std::string::npos) << keyOf(n);
        // Screen readers read the spoken texts as they stand; the place of a cell goes into %1.
        for (int n : {39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 61, 62, 63, 64, 65, 66}) {
            const std::string value = texts.lookup(keyOf(n));
            EXPECT_EQ(value.find('&'), std::string::npos) << keyOf(n);
            const bool takesCell = n == 42 || n == 46 || n == 48 || n == 62;
            EXPECT_EQ(value.find("%1") != std::string::npos, takesCell) << keyOf(n);
        }
        // The review's sentences are spoken too: the better cell goes into %1, the counts of
        // the progress and of the mistakes into %1 to %3, the file and the line into %1 and %2.
        const std::map<int, int> reviewArguments = {{83, 1}, {84, 1}, {85, 1}, {86, 1}, {87, 1}, {88, 1}, {89, 2},
                                                    {90, 0}, {91, 3}, {93, 2}, {94, 2}, {95, 2}};
        for (const auto& [n, count] : reviewArguments) {
            const std::string value = texts.lookup(keyOf(n));
            EXPECT_EQ(value.find('&'), std::string::npos) << keyOf(n);
            for (int argument = 1; argument <= 3; ++argument)
                EXPECT_EQ(value.find("%" + std::to_string(argument)) != std::string::npos, argument <= count)
                    << keyOf(n) << " %" << argument;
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
        {"game menu", {2, 36, 37, 82, 27, 28, 29, 81, 30, 3}},
        {"options menu", {5, 17, 15, 6, 7, 18, 22}},
        {"help menu", {9, 16, 10}},
        {"frame submenu", {19, 20, 21}},
        {"skill submenu", {11, 12, 13, 38}},
    };
    for (const QString& name : QDir(LanguagesDir).entryList({"*.lng"}, QDir::Files)) {
        const Texts texts = load(name);
        for (const auto& [menu, keys] : menus) {
            QSet<QChar> seen;
            for (int n : keys) {
                const std::string caption = texts.lookup(keyOf(n));
                const QChar letter = accelerator(caption);
                SCOPED_TRACE(name.toStdString() + ", " + menu + ", " + keyOf(n));
                ASSERT_FALSE(letter.isNull()) << "no accelerator";
                EXPECT_FALSE(seen.contains(letter)) << "accelerator used twice";
                seen.insert(letter);
                // A key that types it: scripts without letter case (Chinese, Japanese, Korean)
                // carry a Latin capital in brackets instead, "新游戏(&N)".
                EXPECT_NE(letter.toUpper(), letter.toLower()) << "accelerator is no letter with a case";
                const std::size_t bracket = caption.find("(&");
                if (bracket != std::string::npos) {
                    EXPECT_TRUE(caption.size() > bracket + 3 && caption[bracket + 2] >= 'A' && caption[bracket + 2] <= 'Z'
                                && caption[bracket + 3] == ')') << caption;
                }
            }
        }
    }
}

} // namespace
} // namespace quintora
