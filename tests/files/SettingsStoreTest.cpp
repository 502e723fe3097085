// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/SettingsStore.h"
#include "QtPrinters.h"
#include "EnumPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace quintora {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QString storePath() const { return dir_.filePath("Quintora.conf"); }

    void writeStoreText(const QByteArray& text) const
    {
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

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
        return saveSettings(store, *state_, settings_);
    }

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
    }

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
    const std::string lang = "languages\\Fran\xC3\xA7" "ais, \"x\"=y.lng";
    setAll(-3, lang);
    ASSERT_TRUE(save());
    setAll(100, "changed");
    ASSERT_TRUE(load());
    expectAll(-3, lang);

    // Closing writes all eleven values and nothing else.
    QSettings store(storePath(), QSettings::NativeFormat);
    QStringList keys = store.childKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"Form", "Lang", "Music", "Size", "Skill", "Skin", "Sound", "s0", "s1", "s2", "s3"}));
}

TEST_F(SettingsStoreTest, NamesMatchInAnyCaseAndAreRewrittenInTheirOwnSpelling)
{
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
    for (const char* present : {"s0=41", "Skill=3", "Size=20", "Other=kept"})
        EXPECT_TRUE(text.contains(present)) << present << " missing:\n" << text.toStdString();
}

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
    writeStoreText("[General]\n"
                   "Skill=abc\n"
                   "Size=\n"
                   "Skin=1.5\n"
                   "Form=4294967296\n"
                   "Music=true\n"
                   "Lang=a, b\n"        // a list, not one string
                   "Sound=-7\n"         // of the right kind: the first show judges its range
                   "s0=0x10\n"
                   "s1=2147483647\n"
                   "s2=-2147483648\n"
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
    EXPECT_EQ(state_->stats, (std::array<int32_t, 4>{0, 2147483647, -2147483647 - 1, 0}));
}

TEST_F(SettingsStoreTest, UnreadableStoreReadsNothingAndWritesNothing)
{
    ASSERT_TRUE(QDir().mkpath(storePath())); // a folder where the file should be
    setAll(7, "Languages\\Mine.lng");
    EXPECT_FALSE(load());
    expectAll(7, "Languages\\Mine.lng");
    EXPECT_FALSE(save());
    EXPECT_TRUE(QFileInfo(storePath()).isDir());
}

TEST_F(SettingsStoreTest, UnwritableStoreReportsFailure)
{
    writeStoreText("[General]\nSkill=3\n");
    // Below a plain file no folder can be made, whatever the user's rights.
    QSettings store(storePath() + "/sub/Quintora.conf", QSettings::NativeFormat);
    EXPECT_FALSE(saveSettings(store, *state_, settings_));
    EXPECT_EQ(storeText(), "[General]\nSkill=3\n");
}

TEST_F(SettingsStoreTest, DamagedStoreIsReadAsFarAsPossibleAndRepaired)
{
    writeStoreText("[General\nSkill=3\n\x01garbage\nSize=12\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(state_->boardSize, 12);
    setAll(0, "Languages\\English.lng");
    EXPECT_TRUE(save());
    setAll(40, "x");
    ASSERT_TRUE(load());
    expectAll(0, "Languages\\English.lng");
}

TEST(UserSettings, LiveInTheMakersFolder)
{
    const std::unique_ptr<QSettings> store = openUserSettings();
    EXPECT_TRUE(store->fileName().endsWith("/Orlenda/Quintora.conf")) << store->fileName().toStdString();
}

} // namespace
} // namespace quintora
