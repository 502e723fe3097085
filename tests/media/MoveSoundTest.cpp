// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MoveSound.h"
#include "MediaTestSupport.h"
#include "media/AudioDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace quintora::test {
namespace {

// One reason why the wave cannot be played. MoveSound must then call its beep callback once for
// each play().
struct BeepCase {
    const char* name;
    const char* driver;
    std::optional<QByteArray> waveFile; // none: no file
};

class MoveSoundBeeps : public ::testing::TestWithParam<BeepCase> {};

TEST_P(MoveSoundBeeps, OnEveryMove)
{
    const BeepCase& c = GetParam();
    QTemporaryDir dir;
    const QString wave = fileIn(dir, "open.wav", c.waveFile);
    useAudioDriver(c.driver);
    AudioDevice device;
    int beeps = 0;
    MoveSound sound(device, wave, [&beeps] { ++beeps; });
    // Lets the device settle first, so the beeps come from the fault in this case and not from a
    // device that is still opening.
    ASSERT_TRUE(settles(device));

    sound.play();
    sound.play();

    EXPECT_EQ(beeps, 2);
}

QByteArray committedMoveSound()
{
    QFile file(dataFile("open.wav"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The last case has the real sound file, which leaves the missing driver as the only cause of its
// beeps.
INSTANTIATE_TEST_SUITE_P(, MoveSoundBeeps,
                         ::testing::Values(BeepCase{"NoSoundFile", "dummy", std::nullopt},
                                           BeepCase{"NotAWaveFile", "dummy", "RIFF....WAVEjunk"},
                                           BeepCase{"NoAudioDevice", "no-such-driver", committedMoveSound()}),
                         CaseName());

TEST(MoveSound, BeepsWhileTheDeviceIsStillOpening)
{
    useAudioDriver("dummy");
    AudioDevice device;
    int beeps = 0;
    MoveSound sound(device, dataFile("open.wav"), [&beeps] { ++beeps; });
    // No event loop has run since the device was made, so it is still opening when play() is
    // called.
    ASSERT_TRUE(device.isOpening());

    sound.play();
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(sound.isPlaying());
}

TEST(MoveSound, NextMoveCutsOffTheSoundStillPlaying)
{
    useAudioDriver("dummy");
    AudioDevice device;
    int beeps = 0;
    MoveSound sound(device, dataFile("open.wav"), [&beeps] { ++beeps; });
    ASSERT_TRUE(settles(device));

    sound.play();
    ASSERT_TRUE(sound.isPlaying());
    // These calls arrive while the first sound plays. They must start the sound again and not
    // treat the busy player as a failure, which would raise the beep count.
    sound.play();
    sound.play();

    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(beeps, 0);
}

} // namespace
} // namespace quintora::test
