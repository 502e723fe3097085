// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/LanguageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifdef __unix__
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quintora::test {
namespace {

// The view carries its own length, so a std::string with a zero byte in it arrives whole, while a
// plain literal would end at its first zero. The result of the load is not looked at here; a load
// that went wrong shows in the lookups or lines the caller compares.
Texts loadedTexts(std::string_view bytes)
{
    Texts texts;
    texts.loadFromBytes(bytes);
    return texts;
}

// A missing key, a present but empty one and a line without "=" all look up as an empty text, so
// these cases cannot tell them apart. The empty key is an ordinary key: it finds "=orphan", since
// nothing stands before that "=".
TEST(LanguageFileLookup, KeyValueRules)
{
    const Texts texts = loadedTexts("S2=New game\r\n"
                                    "s3=a=b\r\n"
                                    "s4=\r\n"
                                    "s5=first\r\n"
                                    "s5=second\r\n"
                                    "s6 = spaced \r\n"
                                    "a comment without equals sign\r\n"
                                    "s7\r\n"
                                    "=orphan\r\n"
                                    "s8=  keep  spaces  \r\n");
    struct Case {
        const char* key;
        const char* expected;
    } const cases[] = {
        {"s2", "New game"}, // key compared without case
        {"S2", "New game"},
        {"s3", "a=b"},   // only the first "=" separates
        {"s4", ""},      // present but empty
        {"s5", "first"}, // the first of two lines wins
        {"s6", ""},      // "s6 " is another key: nothing is trimmed
        {"s6 ", " spaced "},
        {"s7", ""}, // a line without "=" matches no key
        {"s1", ""}, // missing key
        {"", "orphan"},
        {"s8", "  keep  spaces  "},
        {"a comment without equals sign", ""},
    };
    // The key goes into the failure message in quotes because "s6" and "s6 " differ only by a
    // trailing space.
    for (const Case& c : cases)
        EXPECT_EQ(texts.lookup(c.key), c.expected) << "key \"" << c.key << '"';
}

TEST(LanguageFileLookup, CaseFoldingIsAsciiOnly)
{
    // "É" and "é" differ; letter case is folded for A-Z only.
    const Texts texts = loadedTexts("\xC3\x89t\xC3\xA9=summer\nKEY=value\n");
    // Only the first letter differs, C3 89 in the file against C3 A9 here, and bytes above 7F are
    // compared as they are, so the key is not found.
    EXPECT_EQ(texts.lookup("\xC3\xA9t\xC3\xA9"), "");
    // The T is folded to match the file's t while the bytes on both sides of it match exactly, so
    // folding still works within a key that holds non-ASCII letters.
    EXPECT_EQ(texts.lookup("\xC3\x89T\xC3\xA9"), "summer");
    EXPECT_EQ(texts.lookup("key"), "value");
}

TEST(LanguageFileFormat, LineEnds)
{
    struct Case {
        const char* name;
        // A std::string and not a const char*, because the last two cases hold a zero byte. Their
        // lengths are given by hand and count it: "a=1\nb=2" is 7 bytes, the zero makes 8 and
        // "\nc=3\n" brings it to 13.
        std::string bytes;
        std::vector<std::string> lines;
    } const cases[] = {
        {"LF", "a=1\nb=2\n", {"a=1", "b=2"}},
        {"CR", "a=1\rb=2\r", {"a=1", "b=2"}},
        {"CRLF", "a=1\r\nb=2\r\n", {"a=1", "b=2"}},
        {"mixed", "a=1\rb=2\nc=3\r\nd=4", {"a=1", "b=2", "c=3", "d=4"}},
        {"LF CR is two ends", "a=1\n\rb=2", {"a=1", "", "b=2"}},
        {"CR CR LF", "a=1\r\r\nb=2", {"a=1", "", "b=2"}},
        {"empty lines count", "\n\na=1\n\n", {"", "", "a=1", ""}},
        {"no final line end", "a=1\nb=2", {"a=1", "b=2"}},
        {"lone final CR", "a=1\r", {"a=1"}},
        {"empty file", "", {}},
        {"byte 0 ends the text", std::string("a=1\nb=2\0\nc=3\n", 13), {"a=1", "b=2"}},
        {"byte 0 first", std::string("\0a=1\n", 5), {}},
    };
    // Comparing whole vectors also checks the number of lines: a line end closes a line and does
    // not open another, so "a=1\nb=2\n" gives two lines and not a third empty one.
    for (const Case& c : cases)
        EXPECT_EQ(loadedTexts(c.bytes).lines(), c.lines) << c.name;
}

// The zero ends the whole text and not just its line, so s3 is gone too although it starts after a
// proper line end. The length 23 is 7 bytes for "s1=Game", 1 for the zero, 7 for "s2=New\n" and 8
// for "s3=Exit\n".
TEST(LanguageFileFormat, ByteZeroHidesLaterKeys)
{
    const Texts texts = loadedTexts(std::string("s1=Game\0s2=New\ns3=Exit\n", 23));
    EXPECT_EQ(texts.lookup("s1"), "Game");
    EXPECT_EQ(texts.lookup("s2"), "");
    EXPECT_EQ(texts.lookup("s3"), "");
}

TEST(LanguageFileFormat, CharacterSets)
{
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: without the split, "\xA7" and the "a" of "ais" would be read as one number. In the
    // Latin-1 cases each byte from 80 up turns into two, so E7 becomes C3 A7 and 80 becomes C2 80.
    struct Case {
        const char* name;
        std::string bytes;
        std::string expectedValue;
    } const cases[] = {
        {"UTF-8 kept",
         "s1=Fran\xC3\xA7"
         "ais",
         "Fran\xC3\xA7"
         "ais"},
        {"Cyrillic UTF-8 kept", "s1=\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0"},
        {"Latin-1 converted",
         "s1=Fran\xE7"
         "ais",
         "Fran\xC3\xA7"
         "ais"},
        {"Latin-1 high bytes", "s1=\xFF\xA0\x80", "\xC3\xBF\xC2\xA0\xC2\x80"},
        // One stray byte makes the whole file Latin-1, including bytes that looked like UTF-8.
        {"mixed falls back to Latin-1", "s1=\xC3\xA7\xE7", "\xC3\x83\xC2\xA7\xC3\xA7"},
        {"overlong form is not UTF-8", "s1=\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate is not UTF-8", "s1=\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"truncated sequence is not UTF-8", "s1=\xE2\x82", "\xC3\xA2\xC2\x82"},
        {"four-byte UTF-8 kept", "s1=\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2"},
        {"UTF-8 byte order mark dropped", "\xEF\xBB\xBFs1=Game", "Game"},
    };
    // With the byte order mark case the lookup itself is the check: if the mark stayed, the key
    // would be EF BB BF followed by "s1" and the lookup would give an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(loadedTexts(c.bytes).lookup("s1"), c.expectedValue) << c.name;
}

// Gives each test an empty folder of its own, which write() fills and TearDown removes.
class LanguageFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path()
               / ("quintora-lng-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                  + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name is built from the seed and the test name, so it can be the same in
        // another run. A run ended by a signal never reaches TearDown, and its leftovers must not
        // mix with the new files.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Returns the full path so that a call can stand directly inside loadFromFile().
    std::filesystem::path write(const std::string& name, const std::string& bytes)
    {
        const auto path = dir_ / name;
        // Binary mode keeps "\r\n" and zero bytes as given on every platform. The stream is a
        // temporary, so it is flushed and closed at the end of this statement, before a caller
        // reads the file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(LanguageFileOnDisk, LoadReplacesAllLines)
{
    Texts texts;
    ASSERT_TRUE(texts.loadFromFile(write("a.lng", "s1=One\r\ns2=Two\r\n")));
    // The second file has no s2, so an s2 found afterwards could only come from the first.
    ASSERT_TRUE(texts.loadFromFile(write("b.lng", "s1=Uno")));
    EXPECT_EQ(texts.lookup("s1"), "Uno");
    EXPECT_EQ(texts.lookup("s2"), "") << "lines of the earlier file must not survive";
}

TEST_F(LanguageFileOnDisk, FailedLoadKeepsTextsAndNamesTheProblem)
{
    Texts texts;
    ASSERT_TRUE(texts.loadFromFile(write("good.lng", "s1=Game\n")));

    // One byte over the limit and without a zero byte, which would end the text early and let the
    // file through, as ByteZeroMakesAHugeFileReadable shows.
    std::string tooBig(MaxLanguageFileBytes + 1, 'x');
    const std::filesystem::path failing[] = {dir_ / "missing.lng", write("big.lng", tooBig)};
    for (const auto& path : failing) {
        // A new report for each path, so that a text left by the previous failure cannot pass for
        // this one's.
        TextsLoadReport report;
        EXPECT_FALSE(texts.loadFromFile(path, &report)) << path;
        EXPECT_FALSE(report.systemError.empty()) << path;
        EXPECT_EQ(texts.lookup("s1"), "Game") << path;
    }
}

#ifdef __unix__
// A FIFO with no writer would block the reader for ever, before the window ever shows.
TEST_F(LanguageFileOnDisk, FifoDeviceOrFolderIsRefusedAtOnce)
{
    // A FIFO that blocked would hold the test up: the alarm ends it instead.
    constexpr unsigned WatchdogSeconds = 2;
    ::alarm(WatchdogSeconds);
    Texts texts;
    // A good load comes first so that each refusal below has texts it could damage.
    ASSERT_TRUE(texts.loadFromFile(write("good.lng", "s1=Game\n")));
    ASSERT_EQ(::mkfifo((dir_ / "fifo.lng").c_str(), 0600), 0);
    std::filesystem::create_directories(dir_ / "folder.lng");
    // /dev/zero never comes to an end, so reading it would not return. Going through a link also
    // shows that the kind of the target counts, not that of the directory entry.
    std::filesystem::create_symlink("/dev/zero", dir_ / "device.lng");
    for (const char* name : {"fifo.lng", "folder.lng", "device.lng"}) {
        TextsLoadReport report;
        EXPECT_FALSE(texts.loadFromFile(dir_ / name, &report)) << name;
        EXPECT_TRUE(report.notRegularFile) << name;
        EXPECT_EQ(texts.lookup("s1"), "Game") << name;
    }
    ::alarm(0);
}
#endif

TEST_F(LanguageFileOnDisk, OverlongLinesAreCutAtACharacterAndCounted)
{
    struct Case {
        const char* name;
        std::string line;
        std::size_t kept; // bytes of the line's text kept
        // Counts lines and not bytes: the line of nearly a mebibyte still gives 1.
        std::size_t cut;
    };
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const Case cases[] = {
        {"at the limit", std::string(MaxLanguageLineBytes, 'a'), MaxLanguageLineBytes, 0},
        {"one byte over", std::string(MaxLanguageLineBytes + 1, 'a'), MaxLanguageLineBytes, 1},
        {"a mebibyte", std::string(1024 * 1024 - 10, 'a'), MaxLanguageLineBytes, 1},
        {"a character across the limit", std::string(MaxLanguageLineBytes - 1, 'a') + euro, MaxLanguageLineBytes - 1,
         1},
    };
    // In the last case the three-byte character begins on the last byte within the limit. Keeping
    // that byte alone would leave broken UTF-8, so the whole character goes and the line ends one
    // byte short of the limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts texts;
        TextsLoadReport report;
        // "s1=" takes the place of the first three characters, so the line keeps the length the
        // case gives and the limit is seen to count the key and "=" as well as the value.
        ASSERT_TRUE(texts.loadFromFile(write("long.lng", "s1=" + c.line.substr(3) + "\ns2=Next\n"), &report));
        EXPECT_EQ(report.cutLines, c.cut);
        EXPECT_EQ(texts.lines()[0].size(), c.kept);
        // The rest of a cut line must be skipped up to its line end; otherwise the remainder would
        // be taken for a line and s2 could be lost.
        EXPECT_EQ(texts.lookup("s2"), "Next");
    }
}

TEST_F(LanguageFileOnDisk, ByteZeroMakesAHugeFileReadable)
{
    std::string bytes = "s1=Game\n";
    // Added as a character, since a zero inside a literal would end the string there.
    bytes += '\0';
    // More than twice the size limit in all, yet the load must succeed: only the bytes before the
    // zero count towards the limit.
    bytes.append(MaxLanguageFileBytes * 2, 'x');
    Texts texts;
    ASSERT_TRUE(texts.loadFromFile(write("padded.lng", bytes)));
    EXPECT_EQ(texts.lines(), std::vector<std::string>{"s1=Game"});
}

TEST_F(LanguageFileOnDisk, NonAsciiFileName)
{
    Texts texts;
    EXPECT_TRUE(texts.loadFromFile(write("Fran\xC3\xA7"
                                         "ais.lng",
                                         "s1=Jeu")));
    EXPECT_EQ(texts.lookup("s1"), "Jeu");
}

TEST(LanguageNames, LanguageNameOf)
{
    // A word starts after a space or at the beginning, and only its first character may become a
    // capital: in "2nd" that is the digit, so the n stays small. A non-ASCII letter does not start
    // a new word either, so the A after the cedilla letter in the all-capitals name becomes small.
    struct Case {
        const char* fileName;
        const char* expected;
    } const cases[] = {
        {"ENGLISH.LNG", "English"},
        {"english.lng", "English"},
        {"deutsch.lng", "Deutsch"},
        {"Fran\xC3\xA7"
         "ais.lng",
         "Fran\xC3\xA7"
         "ais"},
        {"FRAN\xC3\x87"
         "AIS.LNG",
         "Fran\xC3\x87"
         "ais"}, // only A-Z change case
        {"\xC3\xA9"
         "cole.lng",
         "\xC3\xA9"
         "cole"},                                                                     // a non-ASCII first letter stays
        {"Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t.lng", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"}, // each word keeps its capital
        {"tieng viet.lng", "Tieng Viet"},
        {"EN  GB.lng", "En  Gb"},
        {" x.lng", " X"},
        {"Polski.lng", "Polski"},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.lng", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}, // no letter case at all
        {"2nd.lng", "2nd"},
        {"x.lng", "X"},
        {".lng", ""},
        {"lng", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageNameOf(c.fileName), c.expected) << c.fileName;
}

// Every ampersand goes, a doubled one included, so "&&" does not stand for a literal "&" and the
// spaces around it both remain.
TEST(LanguageNames, RemoveAmpersands)
{
    struct Case {
        std::string in;
        const char* out;
    } const cases[] = {
        {"&New game", "New game"},
        {"S&tatistics && more&", "Statistics  more"},
        {"&&&", ""},
        {"plain", "plain"},
        {"", ""},
    };
    // The loop copies each case because removeAmpersands() changes its argument in place and the
    // table is const.
    for (Case c : cases) {
        removeAmpersands(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(LanguageNames, WithoutAccelerator)
{
    // Unlike removeAmpersands(), which would turn "(&T)" into "(T)", this takes the brackets away
    // together with a single marked letter. The text is not searched again after a removal:
    // "((&A))" loses "(&A)" and the outer pair stays as "()".
    struct Case {
        const char* caption;
        const char* expected;
    } const cases[] = {
        {"S&tatistics", "Statistics"},
        {"&About Quintora", "About Quintora"},
        {"\xE6\x88\x98\xE7\xBB\xA9(&T)", "\xE6\x88\x98\xE7\xBB\xA9"}, // the bracketed letter goes
        {"Quintora \xE3\x81\xAB\xE3\x81\xA4\xE3\x81\x84\xE3\x81\xA6(&A)",
         "Quintora \xE3\x81\xAB\xE3\x81\xA4\xE3\x81\x84\xE3\x81\xA6"},
        {"Save(&S)...", "Save..."},
        {"(&A)(&B)x", "x"},
        {"((&A))", "()"},
        {"Rock (&& roll)", "Rock ( roll)"}, // no letter in the brackets: only the marks go
        {"(&AB)", "(AB)"},
        {"(&\xC3\xA9)", "(\xC3\xA9)"}, // only a one-byte letter is a bracketed mark
        {"(&", "("},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutAccelerator(c.caption), c.expected) << c.caption;
}

} // namespace
} // namespace quintora::test
