// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The disk audio driver records what would reach the speakers, which proves the music
// and the move sound are actually heard.
#include "MediaTestSupport.h"
#include "media/AudioDevice.h"
#include "media/MoveSound.h"
#include "media/MusicPlayer.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

// Largest sample magnitude in a recording of raw 16-bit samples; silence gives 0.
int peakOf(const QString& recording)
{
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    int peak = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, bytes.constData() + i, 2);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Records what `play` sends to the device for a while, with the device closed again
// before the recording is read.
int recordedPeak(const std::function<void(const AudioDevice&)>& play)
{
    QTemporaryDir dir;
    const QString recording = dir.filePath("out.raw");
    useAudioDriver("disk", recording);
    {
        AudioDevice device;
        if (!settles(device) || !device.isOpen())
            return -1;
        play(device);
    }
    return peakOf(recording);
}

TEST(MediaOutput, MusicIsAudible)
{
    const int peak = recordedPeak([](const AudioDevice& device) {
        MusicPlayer player(device);
        ASSERT_TRUE(player.open(dataFile("music.mid")));
        player.play();
        ASSERT_TRUE(finishesLoading(player));
        QTest::qWait(300);
    });
    EXPECT_GT(peak, 1000);
}

TEST(MediaOutput, MoveSoundIsAudible)
{
    const int peak = recordedPeak([](const AudioDevice& device) {
        MoveSound sound(device, dataFile("open.wav"), [] { FAIL() << "beeped"; });
        sound.play();
        QTest::qWait(100);
    });
    EXPECT_GT(peak, 1000);
}

TEST(MediaOutput, NothingPlayedIsSilent)
{
    EXPECT_EQ(recordedPeak([](const AudioDevice&) { QTest::qWait(50); }), 0);
}

} // namespace
} // namespace quintora::test
