// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The choice of music and sound that a run without an audio device stores at closing.
#include "media/KeptAudioChoice.h"

#include <gtest/gtest.h>

namespace quintora::test {
namespace {

Settings withAudio(int32_t musicOn, int32_t soundOn)
{
    Settings settings;
    settings.musicOn = musicOn;
    settings.soundOn = soundOn;
    return settings;
}

TEST(KeptAudioChoice, SwitchesOffAndPutsTheFirstChoiceBack)
{
    struct Case {
        const char* name;
        int32_t musicOn;
        int32_t soundOn;
    };
    const Case cases[] = {{"both on", 1, 1}, {"music only", 1, 0}, {"sound only", 0, 1}, {"both off", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptAudioChoice kept;
        Settings settings = withAudio(c.musicOn, c.soundOn);
        kept.switchOff(settings);
        EXPECT_EQ(settings.musicOn, 0);
        EXPECT_EQ(settings.soundOn, 0);
        kept.switchOff(settings); // the device reports again: the player's choice stays kept
        kept.putBack(settings);
        EXPECT_EQ(settings.musicOn, c.musicOn);
        EXPECT_EQ(settings.soundOn, c.soundOn);
    }
}

TEST(KeptAudioChoice, APlayersSwitchAfterwardsIsWhatStays)
{
    KeptAudioChoice kept;
    Settings settings = withAudio(1, 1);
    kept.switchOff(settings);
    kept.forget(); // the player switched sound on and off again
    kept.putBack(settings);
    EXPECT_EQ(settings.musicOn, 0);
    EXPECT_EQ(settings.soundOn, 0);
}

TEST(KeptAudioChoice, NothingKeptChangesNothing)
{
    KeptAudioChoice kept;
    Settings settings = withAudio(1, 0);
    kept.putBack(settings);
    EXPECT_EQ(settings.musicOn, 1);
    EXPECT_EQ(settings.soundOn, 0);
}

} // namespace
} // namespace quintora::test
