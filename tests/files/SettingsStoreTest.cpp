// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/SettingsStore.h"
#include "EnumPrinters.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace quintora::test {
namespace {

// Plays starts and closings of the program on a store file in a temporary folder. load() and
// save() each open their own QSettings, so values travel from one to the other through the store,
// while state_ and settings_ are the program's memory.
class SettingsStoreTest : public ::testing::Test {
protected:
    QString storePath() const { return dir_.filePath("Quintora.conf"); }

    // Replaces the whole file. A failed ASSERT leaves only this function, not the test that called
    // it.
    void writeStoreText(const QByteArray& text) const
    {
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A file that cannot be opened reads as an empty text.
    QString storeText() const
    {
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Loads from a fresh QSettings over the file, as the next start of the program would.
    bool load()
    {
        QSettings store(storePath(), QSettings::NativeFormat);
        return loadSettings(store, *state_, settings_);
    }

    bool save()
    {
        QSettings store(storePath(), QSettings::NativeFormat);
        return saveSettings(store, *state_, settings_).ok;
    }

    // Each value gets its own number, so two fields swapped on the way to or from the store would
    // show. The numbers need not be valid settings, since the store keeps whole numbers without
    // judging their range.
    void setAll(int32_t base, const std::string& lang)
    {
        settings_.skillLevel = base + 1;
        state_->boardSize = base + 2;
        settings_.skinIndex = base + 3;
        settings_.frameStyle = static_cast<FrameStyle>(base + 4);
        settings_.musicOn = base + 5;
        settings_.soundOn = base + 6;
        settings_.languageFile = lang;
        state_->stats = {base + 7, base + 8, base + 9, base + 10};
        // As if this run counted them all, so that they reach a store that holds none.
        state_->countedThisRun = state_->stats;
    }

    // Takes the same base as setAll() and expects the same numbers; the two must be changed
    // together.
    void expectAll(int32_t base, const std::string& lang) const
    {
        EXPECT_EQ(settings_.skillLevel, base + 1);
        EXPECT_EQ(state_->boardSize, base + 2);
        EXPECT_EQ(settings_.skinIndex, base + 3);
        EXPECT_EQ(static_cast<int32_t>(settings_.frameStyle), base + 4);
        EXPECT_EQ(settings_.musicOn, base + 5);
        EXPECT_EQ(settings_.soundOn, base + 6);
        EXPECT_EQ(settings_.languageFile, lang);
        EXPECT_EQ(state_->stats, (std::array<int32_t, 4>{base + 7, base + 8, base + 9, base + 10}));
    }

    QTemporaryDir dir_;
    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    Settings settings_;
};

TEST_F(SettingsStoreTest, EmptyStoreGivesDefaults)
{
    // Values far from the defaults come first, so that a load that left them alone would fail the
    // test. A missing store file counts as a successful load.
    setAll(50, "Languages\\Other.lng");
    ASSERT_TRUE(load());
    EXPECT_EQ(settings_.skillLevel, 2);
    EXPECT_EQ(state_->boardSize, 10);
    EXPECT_EQ(settings_.skinIndex, 6);
    EXPECT_EQ(settings_.languageFile, "Languages\\English.lng");
    EXPECT_EQ(settings_.frameStyle, FrameStyle::Round);
    EXPECT_EQ(settings_.musicOn, 1);
    EXPECT_EQ(settings_.soundOn, 1);
    EXPECT_EQ(state_->stats, (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(SettingsStoreTest, SavedValuesComeBackAtTheNextStart)
{
    // The comma, quotes, equals sign, backslash and non-ASCII letter need care in an INI file,
    // where a bare comma, for one, would split the value into a list.
    const std::string lang = "languages\\Fran\xC3\xA7"
                             "ais, \"x\"=y.lng";
    // With a base of -3 the skill is -2 and the size -1, which shows that negative settings
    // survive. The counters run from 4 to 7: they have to stay at 0 or above, as a load does not
    // accept a negative count.
    setAll(-3, lang);
    ASSERT_TRUE(save());
    // Overwrites everything in memory, so the values checked next can only come from the store.
    setAll(100, "changed");
    ASSERT_TRUE(load());
    expectAll(-3, lang);

    // Closing writes all eleven values and nothing else.
    QSettings store(storePath(), QSettings::NativeFormat);
    QStringList keys = store.childKeys();
    // Sorted so that the test does not depend on the order in which the store lists its keys.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"Form", "Lang", "Music", "Size", "Skill", "Skin", "Sound", "s0", "s1", "s2", "s3"}));
}

TEST_F(SettingsStoreTest, NamesMatchInAnyCaseAndAreRewrittenInTheirOwnSpelling)
{
    // Four backslashes in the source are two in the file, which the INI format reads as one.
    writeStoreText("[General]\n"
                   "S0=41\n"
                   "SKILL=3\n"
                   "lang=Languages\\\\Deutsch.lng\n"
                   "sIzE=20\n"
                   "Other=kept\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(state_->stats[0], 41);
    EXPECT_EQ(settings_.skillLevel, 3);
    EXPECT_EQ(settings_.languageFile, "Languages\\Deutsch.lng");
    EXPECT_EQ(state_->boardSize, 20);

    ASSERT_TRUE(save());
    const QString text = storeText();
    for (const char* gone : {"S0=", "SKILL=", "lang=", "sIzE="})
        EXPECT_FALSE(text.contains(gone)) << gone << " left a second copy:\n" << text.toStdString();
    // s0 stays 41 because a save adds the games counted in this run, here none, to the stored
    // counter. Adding the loaded stats instead would give 82. A key the program does not know,
    // Other, is left as it was.
    for (const char* present : {"s0=41", "Skill=3", "Size=20", "Other=kept"})
        EXPECT_TRUE(text.contains(present)) << present << " missing:\n" << text.toStdString();
}

// With both spellings present the exact one gives the value, 2 and not 1; S1 has no exact rival
// and is used as it is. After a save one entry of each is left, so the next start has no choice to
// make.
TEST_F(SettingsStoreTest, ExactSpellingWinsOverAnotherCase)
{
    writeStoreText("[General]\nS0=1\ns0=2\nS1=3\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(state_->stats[0], 2);
    EXPECT_EQ(state_->stats[1], 3);
    ASSERT_TRUE(save());
    QSettings store(storePath(), QSettings::NativeFormat);
    EXPECT_EQ(store.childKeys().filter("s0", Qt::CaseInsensitive), QStringList{"s0"});
    EXPECT_EQ(store.childKeys().filter("s1", Qt::CaseInsensitive), QStringList{"s1"});
}

TEST_F(SettingsStoreTest, ValuesOfTheWrongKindGetTheirDefaults)
{
    // The numbers test the edges of 32 bits: 4294967296 is 2^32 and would turn into 0 if its upper
    // bits were dropped, 2147483647 is the largest value that fits, and 2147483648 is one too many
    // and gives the default.
    writeStoreText("[General]\n"
                   "Skill=abc\n"
                   "Size=\n"
                   "Skin=1.5\n"
                   "Form=4294967296\n"
                   "Music=true\n"
                   "Lang=a, b\n" // a list, not one string
                   "Sound=-7\n"  // of the right kind: the first show judges its range
                   "s0=0x10\n"
                   "s1=2147483647\n"
                   "s2=-2147483648\n" // no count of games is below 0
                   "s3=2147483648\n");
    setAll(50, "x");
    ASSERT_TRUE(load());
    EXPECT_EQ(settings_.skillLevel, 2);
    EXPECT_EQ(state_->boardSize, 10);
    EXPECT_EQ(settings_.skinIndex, 6);
    EXPECT_EQ(settings_.frameStyle, FrameStyle::Round);
    EXPECT_EQ(settings_.musicOn, 1);
    EXPECT_EQ(settings_.languageFile, "Languages\\English.lng");
    EXPECT_EQ(settings_.soundOn, -7);
    EXPECT_EQ(state_->stats, (std::array<int32_t, 4>{0, 2147483647, 0, 0}));
}

// Two runs of the game at once: each adds what it counted to the counters stored when it
// closes, so neither overwrites the games of the other.
TEST_F(SettingsStoreTest, ClosingAddsThisRunsCountsToTheCountersStoredByThen)
{
    using Counts = std::array<int32_t, 4>;
    constexpr int32_t Most = 2147483647;
    // In the first case this run read s0=5, the other run raised it to 7 and this run counted one
    // game, so 8 must be stored. Adding to the value read at the start would give 6 and lose the
    // other run's two games.
    struct Case {
        const char* name;
        QByteArray atStart;   // the store as this run found it
        QByteArray byClosing; // the store as another run left it meanwhile; empty when none did
        Counts counted;       // this run's games
        Counts stored;        // the counters after this run closed
    };
    // A stored value below 0 is taken as 0 before adding, so -9 and two games give 2 and not -7.
    // At the top the sum stops: 2147483646 and two games give 2147483647.
    const Case cases[] = {
        {"another run added two games",
         "s0=5\ns1=2\ns2=2\ns3=1\n",
         "s0=7\ns1=2\ns2=4\ns3=1\n",
         {1, 1, 0, 0},
         {8, 3, 4, 1}},
        {"no other run", "s0=5\ns1=2\ns2=2\ns3=1\n", "", {2, 0, 1, 1}, {7, 2, 3, 2}},
        {"nothing stored before", "", "", {1, 0, 0, 1}, {1, 0, 0, 1}},
        {"the other run made the store", "", "s0=3\ns1=3\n", {1, 0, 1, 0}, {4, 3, 1, 0}},
        {"counters below 0 count from 0", "s0=-4\ns1=-4\n", "s0=-9\ns2=-1\n", {2, 1, 1, 0}, {2, 1, 1, 0}},
        {"no wrap at the maximum", "", "s0=2147483647\ns1=2147483646\n", {2, 2, 0, 0}, {Most, Most, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so nothing stored by the case before it is counted.
        QFile::remove(storePath());
        if (!c.atStart.isEmpty())
            writeStoreText("[General]\n" + c.atStart);
        // One store object stays open from the load to the save, as in a running program. With
        // load() and save() a fresh object would be opened for the closing, and a change made in
        // between would not be put to the test.
        QSettings store(storePath(), QSettings::NativeFormat);
        ASSERT_TRUE(loadSettings(store, *state_, settings_));
        if (!c.byClosing.isEmpty()) {
            writeStoreText("[General]\nSkill=1\n" + c.byClosing);
            // A later time than this run's read, as the other run's write would have.
            QFile file(storePath());
            // ReadWrite keeps the text just written; WriteOnly would empty the file.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
        }
        // Set after the load, as games are counted between start and closing.
        state_->countedThisRun = c.counted;

        ASSERT_TRUE(saveSettings(store, *state_, settings_).ok);
        Counts stored{};
        QSettings next(storePath(), QSettings::NativeFormat);
        // A key that is not stored reads as 0.
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i] = next.value(QStringLiteral("s%1").arg(i)).toInt();
        EXPECT_EQ(stored, c.stored);
    }
}

TEST_F(SettingsStoreTest, UnreadableStoreReadsNothingAndWritesNothing)
{
    ASSERT_TRUE(QDir().mkpath(storePath())); // a folder where the file should be
    // Values that are not the defaults, so the check after the failed load shows that it neither
    // read anything nor fell back to defaults.
    setAll(7, "Languages\\Mine.lng");
    EXPECT_FALSE(load());
    expectAll(7, "Languages\\Mine.lng");
    EXPECT_FALSE(save());
    // The failed save must not have put a file in place of the folder.
    EXPECT_TRUE(QFileInfo(storePath()).isDir());
}

TEST_F(SettingsStoreTest, UnwritableStoreReportsFailure)
{
    // This plain file is what stands in the way: the path below treats it as a folder, which the
    // system refuses with ENOTDIR.
    writeStoreText("[General]\nSkill=3\n");
    // Below a plain file no folder can be made, whatever the user's rights.
    QSettings store(storePath() + "/sub/Quintora.conf", QSettings::NativeFormat);
    const StoreWrite written = saveSettings(store, *state_, settings_);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason, "Not a directory") << "the system's reason";
    // The file in the way must come through the failed save unchanged.
    EXPECT_EQ(storeText(), "[General]\nSkill=3\n");
}

TEST_F(SettingsStoreTest, DamagedStoreIsReadAsFarAsPossibleAndRepaired)
{
    // Both the section header, which lacks its bracket, and a line in the middle are damaged. Only
    // Size, which follows the damage, is checked after the load.
    writeStoreText("[General\nSkill=3\n\x01garbage\nSize=12\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(state_->boardSize, 12);
    setAll(0, "Languages\\English.lng");
    EXPECT_TRUE(save());
    // Scrambles the memory again, so the second load proves that the saved file can be read in
    // full.
    setAll(40, "x");
    ASSERT_TRUE(load());
    expectAll(0, "Languages\\English.lng");
}

TEST(UserSettings, LiveInTheMakersFolder)
{
    const std::unique_ptr<QSettings> store = openUserSettings();
    // Only the end of the path is compared, because its beginning depends on the user's
    // configuration folder. The test asks for the name and changes no value, since this is the
    // user's own store and not one in a temporary folder.
    EXPECT_TRUE(store->fileName().endsWith("/Orlenda/Quintora.conf")) << store->fileName().toStdString();
}

} // namespace
} // namespace quintora::test
