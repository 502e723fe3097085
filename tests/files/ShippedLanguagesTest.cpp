// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPrinters.h"
#include "files/DataPaths.h"
#include "files/LanguageFile.h"
#include "files/TextKeys.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quintora::test {
namespace {

// Checks the language files that ship in the data directory against each other and against the
// keys the program looks up. The first test fixes the list of names and ties each name to a file.
// The second takes the numbered keys of the English file as the measure and holds every file to
// them, first as raw bytes and then as loaded texts. The third reads the menu captions and
// compares their accelerators menu by menu. The tests only read the files, so they can run in any
// order.
const QString LanguagesDir = QStringLiteral(QUINTORA_DATA_DIR "/Languages");

// Loads one file of the folder by its bare name. A failed load is reported but still returns the
// texts, so the caller goes on with whatever was read.
Texts load(const QString& name)
{
    Texts texts;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which only a void function
    // allows.
    EXPECT_TRUE(texts.loadFromFile(QFileInfo(QDir(LanguagesDir).filePath(name)).filesystemFilePath()))
        << name.toStdString();
    return texts;
}

// The keys of the English file ("s1", "s2"...), in file order: every language must have them.
std::vector<std::string> englishKeys()
{
    std::vector<std::string> keys;
    const Texts english = load(QStringLiteral("English.lng"));
    for (const std::string& line : english.lines()) {
        // Without a '=' find gives npos and the key becomes the whole line, which the size
        // comparison below then rejects. "s12=Undo" gives "s12", while "s=Undo" fails for want of
        // a digit and "S1=Undo" for its capital.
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
    // The search runs on UTF-16 and not on the UTF-8 bytes, so a Cyrillic or accented letter after
    // the '&' comes out as one QChar. Only the first '&' counts.
    const qsizetype amp = text.indexOf('&');
    // A '&' at the very end has no letter behind it and gives the null QChar, the same as a
    // caption without one.
    return amp >= 0 && amp + 1 < text.size() ? text[amp + 1].toLower() : QChar();
}

TEST(ShippedLanguages, TheElevenLanguagesAreListedUnderTheirOwnNamesInByteOrder)
{
    // The search is given the data directory itself, not its Languages folder.
    const LanguageMenuNames found = findLanguageNames(QStringLiteral(QUINTORA_DATA_DIR));
    // The order is by code, not by any alphabet: U+010C sorts behind the plain "T" of the
    // Vietnamese name, and U+65E5, U+7B80 and U+D55C follow in that order. A new language goes in
    // at its place by this rule, because the comparison below checks the order too.
    const QStringList expected = {"Deutsch",
                                  "English",
                                  "Espa\u00f1ol",
                                  "Fran\u00e7ais",
                                  "Polski",
                                  "Russian",
                                  "Ti\u1ebfng Vi\u1ec7t",
                                  "\u010ce\u0161tina",
                                  "\u65e5\u672c\u8a9e",
                                  "\u7b80\u4f53\u4e2d\u6587",
                                  "\ud55c\uad6d\uc5b4"};
    EXPECT_EQ(found.names, expected);
    // Each name is its file's name as written (composed, as Debian and Windows keep it), so a
    // language chosen from the menu finds its file on a file system that tells case apart.
    for (const QString& name : found.names) {
        // A decomposed name, such as "n" followed by a combining tilde, looks the same on screen
        // but is a different string and fails here.
        EXPECT_EQ(name, name.normalized(QString::NormalizationForm_C));
        EXPECT_TRUE(QFileInfo::exists(QDir(LanguagesDir).filePath(name + ".lng"))) << name.toStdString();
    }
}

TEST(ShippedLanguages, EveryFileIsCompleteUtf8WithoutMarks)
{
    const QStringList files = QDir(LanguagesDir).entryList({"*.lng"}, QDir::Files);
    // Fatal, because a wrong folder would give an empty list and the loop below would then pass
    // without checking a file. A new language changes this count as well as the list of names
    // above.
    ASSERT_EQ(files.size(), 11);
    const std::vector<std::string> keys = englishKeys();
    // Guards the key loop in the same way: if the English file failed to load or lost its
    // numbering, there would be few or no keys to ask the other files for.
    ASSERT_GE(keys.size(), 49u);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(LanguagesDir).filePath(name);
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        // The bytes are read apart from Texts, since loading may convert or drop what the next two
        // checks look for.
        const QByteArray bytes = raw.readAll();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "byte order mark";
        // Decoding replaces each malformed sequence with U+FFFD, so the bytes written back differ.
        // A lone Latin-1 E9, for example, comes back as EF BF BD.
        EXPECT_TRUE(QString::fromUtf8(bytes).toUtf8() == bytes) << "not UTF-8";

        Texts texts;
        TextsLoadReport report;
        ASSERT_TRUE(texts.loadFromFile(QFileInfo(path).filesystemFilePath(), &report)) << report.systemError;
        for (const std::string& key : keys) {
            const std::string value = texts.lookup(key);
            EXPECT_FALSE(value.empty()) << key << " missing or empty";
            // Trimming finds white space only at the ends, so a tab in the middle of a text needs
            // this check of its own.
            EXPECT_EQ(value.find_first_of("\t"), std::string::npos) << key;
            // QString trims by Unicode, so the wide ideographic space U+3000 at an end is caught
            // as well as the plain one.
            EXPECT_EQ(value, std::string(QString::fromStdString(value).trimmed().toStdString()))
                << key << " has spaces at an end";
        }
        // Titles are drawn, not shown in a menu: an "&" there would be drawn as it stands.
        for (const char* key : {TextKey::GameMenu, TextKey::OptionsMenu, TextKey::HelpMenu, TextKey::ThankYou,
                                TextKey::ComeBackSoon, TextKey::Goodbye, TextKey::GamesFinished, TextKey::YouWon,
                                TextKey::ComputerWon, TextKey::Drawn, TextKey::SavedGames})
            EXPECT_EQ(texts.lookup(key).find('&'), std::string::npos) << key;
        // Screen readers read the spoken texts as they stand; the place of a cell goes into %1.
        const std::pair<const char*, bool> spoken[] = {
            {TextKey::YourStone, false},      {TextKey::ComputersStone, false}, {TextKey::EmptyCell, false},
            {TextKey::ComputerPlayed, true},  {TextKey::YouWinByFive, false},   {TextKey::ComputerWinsByFive, false},
            {TextKey::BoardFullDraw, false},  {TextKey::HintAt, true},          {TextKey::Board, false},
            {TextKey::MoveNumber, true},      {TextKey::Close, false},          {TextKey::Minimise, false},
            {TextKey::NewGameStarted, false}, {TextKey::CellTaken, true},       {TextKey::GameIsOver, false},
            {TextKey::TurnTakenBack, false},  {TextKey::TurnReplayed, false},   {TextKey::WindowMinimised, false}};
        // The check works both ways: a text that lacks its %1 would lose the cell, and a stray %1
        // where nothing is filled in would stay in the sentence.
        for (const auto& [key, takesCell] : spoken) {
            const std::string value = texts.lookup(key);
            EXPECT_EQ(value.find('&'), std::string::npos) << key;
            EXPECT_EQ(value.find("%1") != std::string::npos, takesCell) << key;
        }
        // The review's sentences are spoken too: the better cell goes into %1, the counts of
        // the progress and of the mistakes into %1 to %3, the file and the line into %1 and %2.
        const std::pair<const char*, int> reviewArguments[] = {{TextKey::YouMissedWinByFours, 1},
                                                               {TextKey::YouMissedWinByThreesAndFours, 1},
                                                               {TextKey::YouLetComputerWin, 1},
                                                               {TextKey::ComputerMissedWinByFours, 1},
                                                               {TextKey::ComputerMissedWinByThreesAndFours, 1},
                                                               {TextKey::ComputerLetYouWin, 1},
                                                               {TextKey::ReviewProgress, 2},
                                                               {TextKey::ReviewFoundNothing, 0},
                                                               {TextKey::MistakeHeading, 3},
                                                               {TextKey::RecordBoardUnreadable, 2},
                                                               {TextKey::RecordMoveUnreadable, 2},
                                                               {TextKey::RecordGoesOnAfterFive, 2}};
        for (const auto& [key, count] : reviewArguments) {
            const std::string value = texts.lookup(key);
            EXPECT_EQ(value.find('&'), std::string::npos) << key;
            // The marks must run from %1 up to the count without a gap. With a count of 2, %1 and
            // %2 must be there and %3 must not; with 0, none of the three may appear.
            for (int argument = 1; argument <= 3; ++argument)
                EXPECT_EQ(value.find("%" + std::to_string(argument)) != std::string::npos, argument <= count)
                    << key << " %" << argument;
        }
        // The messages about files: the file's name goes into %1, a reason or a size into %2.
        const std::pair<const char*, std::vector<std::string>> placeholders[] = {
            {TextKey::NotRegularFile, {}},
            {TextKey::OutsideLanguagesFolder, {}},
            {TextKey::ReplaceExisting, {"%1"}},
            {TextKey::Replace, {}},
            {TextKey::SettingsNotWritten, {"%1", "%2"}},
            {TextKey::LanguageLinesCut, {"%1", "%2"}},
            {TextKey::Cancel, {}}};
        for (const auto& [key, wanted] : placeholders) {
            const std::string value = texts.lookup(key);
            // Each mark has to be present exactly when it is listed: ReplaceExisting must hold %1
            // and must not hold %2. Unlike the two groups above, these texts are not checked for
            // '&'.
            for (const char* mark : {"%1", "%2"}) {
                const bool wants = std::find(wanted.begin(), wanted.end(), mark) != wanted.end();
                EXPECT_EQ(value.find(mark) != std::string::npos, wants) << key << " " << mark;
            }
        }
    }
}

TEST(ShippedLanguages, AcceleratorsAreUniqueWithinEachMenu)
{
    // Each entry holds the captions that are open together. A caption added to a menu has to be
    // added here too, or a clash with it goes unnoticed.
    const std::map<std::string, std::vector<const char*>> menus = {
        {"game menu",
         {TextKey::NewGame, TextKey::SaveGame, TextKey::LoadGame, TextKey::SaveRecord, TextKey::Undo, TextKey::Redo,
          TextKey::Hint, TextKey::Review, TextKey::Statistics, TextKey::Exit}},
        {"options menu",
         {TextKey::Language, TextKey::WindowFrame, TextKey::BoardSize, TextKey::Skin, TextKey::Difficulty,
          TextKey::Music, TextKey::Sound}},
        {"help menu", {TextKey::Help, TextKey::WebSite, TextKey::About}},
        {"frame submenu", {TextKey::StandardWindow, TextKey::RoundedRectangle, TextKey::RoundWindow}},
        {"skill submenu", {TextKey::Beginner, TextKey::Amateur, TextKey::Expert, TextKey::Master}},
    };
    for (const QString& name : QDir(LanguagesDir).entryList({"*.lng"}, QDir::Files)) {
        const Texts texts = load(name);
        for (const auto& [menu, keys] : menus) {
            // Starts afresh for every menu, so the same letter may serve in two menus of one
            // language.
            QSet<QChar> seen;
            for (const char* key : keys) {
                const std::string caption = texts.lookup(key);
                const QChar letter = accelerator(caption);
                SCOPED_TRACE(name.toStdString() + ", " + menu + ", " + key);
                // Fatal, so the first caption without an accelerator ends the whole test, while a
                // letter used twice is reported and the loop goes on.
                ASSERT_FALSE(letter.isNull()) << "no accelerator";
                // The letters are already folded to lower case, so "E&xit" and "Ma&X" would clash
                // on 'x'.
                EXPECT_FALSE(seen.contains(letter)) << "accelerator used twice";
                seen.insert(letter);
                // A key that types it: scripts without letter case (Chinese, Japanese, Korean)
                // carry a Latin capital in brackets instead, "新游戏(&N)".
                EXPECT_NE(letter.toUpper(), letter.toLower()) << "accelerator is no letter with a case";
                // Positions here are bytes. In "新游戏(&N)" the three characters take nine bytes, so
                // the bracket is at 9, the 'N' at 11 and the ')' at 12 of 13 bytes. Captions
                // without "(&" skip the check.
                const std::size_t bracket = caption.find("(&");
                if (bracket != std::string::npos) {
                    // The size is compared first, so a caption that breaks off after "(&" fails
                    // the check before its missing bytes are read.
                    EXPECT_TRUE(caption.size() > bracket + 3 && caption[bracket + 2] >= 'A'
                                && caption[bracket + 2] <= 'Z' && caption[bracket + 3] == ')')
                        << caption;
                }
            }
        }
    }
}

} // namespace
} // namespace quintora::test
