// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MusicPlayer.h"
#include "MediaTestSupport.h"
#include "media/AudioDevice.h"
#include "media/MusicSwitches.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace quintora::test {
namespace {

// One way for opening to fail. A missing `musicFile` still passes a path, but to a file that does
// not exist, while an empty QByteArray creates an empty file.
struct OpenFailure {
    const char* name;
    const char* driver;
    const char* soundFont;               // nullptr: the system's font
    std::optional<QByteArray> musicFile; // none: no file at all
};

class MusicPlayerOpenFailure : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(MusicPlayerOpenFailure, PlayerStaysClosedAndMusicSwitchOnlyFlips)
{
    const OpenFailure& c = GetParam();
    QTemporaryDir dir;
    const QString music = fileIn(dir, "music.mid", c.musicFile);
    useAudioDriver(c.driver);
    AudioDevice device;
    MusicPlayer player(device, c.soundFont != nullptr ? c.soundFont : defaultSoundFont());
    // The wait must come before open(): while the device is still opening, open() succeeds even
    // with a driver that does not exist, as the MusicPlayerDevice test shows.
    ASSERT_TRUE(settles(device));

    EXPECT_FALSE(player.open(music));
    EXPECT_FALSE(player.isOpen());

    Settings settings;
    // The setting goes from 0 to 1 and back although the player has nothing to play.
    toggleMusic(settings, player);
    EXPECT_EQ(settings.musicOn, 1);
    EXPECT_FALSE(player.isLoading());
    EXPECT_FALSE(player.isPlaying());
    toggleMusic(settings, player);
    EXPECT_EQ(settings.musicOn, 0);
}

// Each row spoils one thing and keeps the rest usable. ShortPiece.left(9) ends inside the 14-byte
// header; chopped(4) removes the end-of-track event while the track length still announces 15
// bytes.
INSTANTIATE_TEST_SUITE_P(, MusicPlayerOpenFailure,
                         ::testing::Values(OpenFailure{"NoAudioDevice", "no-such-driver", nullptr, ShortPiece},
                                           OpenFailure{"NoSoundFont", "dummy", "/no/such/font.sf2", ShortPiece},
                                           OpenFailure{"NoMusicFile", "dummy", nullptr, std::nullopt},
                                           OpenFailure{"EmptyMusicFile", "dummy", nullptr, QByteArray()},
                                           OpenFailure{"NotMidi", "dummy", nullptr,
                                                       QByteArray("this is not a MIDI file\n")},
                                           OpenFailure{"CutOffHeader", "dummy", nullptr, ShortPiece.left(9)},
                                           OpenFailure{"TrackCutShort", "dummy", nullptr, ShortPiece.chopped(4)}),
                         CaseName());

TEST(MusicPlayerDevice, DeviceFoundMissingAfterOpenClosesThePlayerAndSaysSo)
{
    QTemporaryDir dir;
    useAudioDriver("no-such-driver");
    AudioDevice device;
    MusicPlayer player(device);
    QSignalSpy unavailable(&player, &MusicPlayer::unavailable);
    ASSERT_TRUE(device.isOpening());

    // Succeeds because nobody knows yet that the device is missing. That is found out in the event
    // loop run by the wait below, and the player closes itself then.
    EXPECT_TRUE(player.open(writeFile(dir.filePath("short.mid"), ShortPiece)));
    ASSERT_TRUE(unavailable.wait(10000));
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isLoading());
}

// A player on the short piece, its end connected to restartMusicAtEnd as the window connects it.
class MusicPlayerTest : public ::testing::Test {
protected:
    // Wait: the device has opened; DoNotWait: it is still opening.
    enum class Load { Wait, DoNotWait };

    // The order matters. The driver is set before the device is made, and restartMusicAtEnd is
    // connected before the spy, so slots running in connection order have it done by the time the
    // spy counts the signal. A failed ASSERT leaves only this function, not the test that called
    // it.
    void start(const char* driver, Load load = Load::Wait)
    {
        useAudioDriver(driver);
        device = std::make_unique<AudioDevice>();
        player = std::make_unique<MusicPlayer>(*device);
        ASSERT_TRUE(player->open(writeFile(dir.filePath("short.mid"), ShortPiece)));
        QObject::connect(player.get(), &MusicPlayer::finished, [this] { restartMusicAtEnd(settings, *player); });
        notifications = std::make_unique<QSignalSpy>(player.get(), &MusicPlayer::finished);
        if (load == Load::Wait) {
            ASSERT_TRUE(settles(*device));
        }
    }

    // Switches the music on as the menu does and waits for the synthesiser to load.
    void switchMusicOn()
    {
        toggleMusic(settings, *player);
        ASSERT_TRUE(finishesLoading(*player));
        ASSERT_TRUE(player->isPlaying());
    }

    // Waits for the next notification (restartMusicAtEnd has run when this returns true).
    bool nextNotification(int timeoutMs = 10000) { return notifications->wait(timeoutMs); }

    // Members are destroyed from the last to the first, so the spy and the player go before the
    // device and the settings they use.
    QTemporaryDir dir;
    Settings settings;
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<MusicPlayer> player;
    std::unique_ptr<QSignalSpy> notifications;
};

TEST_F(MusicPlayerTest, PieceStartsAgainFromItsBeginningEachTimeItEndsWhileMusicIsOn)
{
    // The disk driver renders without delay, so the piece reaches its end quickly.
    start("disk");
    switchMusicOn();

    for (int end = 0; end < 2; ++end) {
        ASSERT_TRUE(nextNotification());
        EXPECT_TRUE(player->isPlaying()) << "after end " << end;
        // The note alone lasts 250 ms, so a position below 200 right after an end shows that the
        // piece went back to its beginning.
        EXPECT_LT(player->position(), 200) << "after end " << end;
    }
}

TEST_F(MusicPlayerTest, EndOfPieceAfterMusicWasTurnedOffStartsNothing)
{
    start("disk");
    switchMusicOn();
    // Closing the window turns the switch off without stopping the player.
    settings.musicOn = 0;

    ASSERT_TRUE(nextNotification());
    EXPECT_FALSE(player->isPlaying());
    // restartMusicAtEnd leaves the player where the piece ended when the switch is off, without a
    // rewind.
    EXPECT_NE(player->position(), 0);
}

TEST_F(MusicPlayerTest, SwitchingMusicOffStopsItForGood)
{
    start("disk");
    switchMusicOn();
    toggleMusic(settings, *player);

    EXPECT_EQ(settings.musicOn, 0);
    // Stopping also sends `finished`. The switch is already off when it arrives, so
    // restartMusicAtEnd starts nothing and no second notification may follow.
    ASSERT_TRUE(nextNotification()); // the stop's own notification
    EXPECT_FALSE(nextNotification(300));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MusicPlayerTest, SwitchingMusicOffAndOnStartsThePieceFromItsBeginning)
{
    start("dummy");
    switchMusicOn();
    QTest::qWait(300);
    // Gets well into the piece first, so that a position below 50 after the two clicks can only
    // come from a new start.
    ASSERT_GE(player->position(), 250);

    // No event loop runs between the clicks, so the music is on again before anything queued by
    // the stop could be delivered.
    toggleMusic(settings, *player);
    toggleMusic(settings, *player);
    EXPECT_EQ(settings.musicOn, 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->position(), 50);

    // The stop inside the two clicks must not reach restartMusicAtEnd as the end of the new
    // start, or the piece would begin yet again.
    EXPECT_FALSE(nextNotification(300));
    EXPECT_TRUE(player->isPlaying());
}

// A restart needs both the switch on and a position past the beginning. A player rewound to 0
// stays stopped even with the music on.
struct NotifyCase {
    const char* name;
    int musicOn;
    bool rewound; // else stopped a little way into the piece
    bool startsAgain;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one from MusicPlayerTest.
class RestartMusicAtEndTest : public MusicPlayerTest, public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(RestartMusicAtEndTest, RestartsOnlyWhenMusicIsOnAndPieceIsNotAtItsBeginning)
{
    const NotifyCase& c = GetParam();
    start("dummy");
    // Calls play() directly, which leaves the switch off, so the notification from the stop below
    // cannot restart the piece through the connected slot.
    player->play();
    ASSERT_TRUE(finishesLoading(*player));
    QTest::qWait(30);
    player->stop();
    if (c.rewound)
        player->rewind();
    // Set only after the stop, and no event loop runs from here on: what happens next comes from
    // the direct call to restartMusicAtEnd.
    settings.musicOn = c.musicOn;
    const auto before = player->position();

    restartMusicAtEnd(settings, *player);

    EXPECT_EQ(player->isPlaying(), c.startsAgain);
    if (c.startsAgain)
        EXPECT_LT(player->position(), before);
    else
        EXPECT_EQ(player->position(), before);
}

INSTANTIATE_TEST_SUITE_P(, RestartMusicAtEndTest,
                         ::testing::Values(NotifyCase{"MusicOnStoppedMidPiece", 1, false, true},
                                           NotifyCase{"MusicOnAtBeginning", 1, true, false},
                                           NotifyCase{"MusicOffStoppedMidPiece", 0, false, false}),
                         CaseName());

TEST_F(MusicPlayerTest, PieceAskedForWhileLoadingStartsOnceLoaded)
{
    start("dummy", Load::DoNotWait);
    // isLoading() is already true before any music is asked for, because it also covers the time
    // the device takes to open.
    ASSERT_TRUE(player->isLoading());
    toggleMusic(settings, *player);
    EXPECT_EQ(player->position(), 0);

    ASSERT_TRUE(finishesLoading(*player));
    EXPECT_TRUE(player->isOpen());
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(MusicPlayerTest, MusicSwitchedOffWhileLoadingStaysSilentOnceLoaded)
{
    start("dummy", Load::DoNotWait);
    toggleMusic(settings, *player);
    toggleMusic(settings, *player);

    ASSERT_TRUE(finishesLoading(*player));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->position(), 0);
    // Nothing was started, so there is no end or stop to report either.
    EXPECT_EQ(notifications->count(), 0);
}

TEST_F(MusicPlayerTest, ClosingWhileLoadingLeavesNothingBehind)
{
    start("dummy", Load::DoNotWait);
    toggleMusic(settings, *player);
    player->close();

    EXPECT_FALSE(player->isOpen());
    EXPECT_FALSE(player->isLoading());
    // The wait runs the event loop, which gives a load finishing late the chance to show itself.
    EXPECT_FALSE(nextNotification(300));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MusicPlayerTest, ClosingWhileTheSynthesiserLoadsLeavesNothingBehind)
{
    start("dummy");
    toggleMusic(settings, *player);
    // The device is ready here, so this is the second stage of loading: the synthesiser, which
    // starts to load only when music is asked for.
    ASSERT_TRUE(player->isLoading());
    player->close();

    EXPECT_FALSE(player->isLoading());
    EXPECT_FALSE(nextNotification(300));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MusicPlayerTest, ClosingStopsTheMusicAndDropsNotificationsOnTheirWay)
{
    start("dummy");
    switchMusicOn();
    player->close();

    EXPECT_FALSE(player->isOpen());
    EXPECT_FALSE(player->isPlaying());
    // Unlike a stop through the switch, closing must not let a notification through.
    EXPECT_FALSE(nextNotification(300));
    // A closed player ignores the switch.
    toggleMusic(settings, *player);
    // The second click leaves the setting on again, and the closed player must still stay silent.
    toggleMusic(settings, *player);
    EXPECT_FALSE(player->isPlaying());
}

} // namespace
} // namespace quintora::test
