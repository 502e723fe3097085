// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MusicSwitches.h"

#include "media/MusicPlayer.h"

namespace quintora {

// Changes the music and sound settings, held as 0 or 1. toggleMusic also makes an open player
// follow, after the setting has flipped.
void toggleMusic(Settings& settings, MusicPlayer& player)
{
    settings.musicOn = (settings.musicOn + 1) % 2;
    if (!player.isOpen())
        return;
    player.stop();
    if (settings.musicOn == 1) {
        player.rewind();
        player.play();
    }
}

void toggleSound(Settings& settings)
{
    settings.soundOn = (settings.soundOn + 1) % 2;
}

void switchAudioOff(Settings& settings)
{
    settings.musicOn = 0;
    settings.soundOn = 0;
}

void restartMusicAtEnd(const Settings& settings, MusicPlayer& player)
{
    // A piece played to its end reports at least 1, so 0 means there is no end to act on.
    if (settings.musicOn == 1 && player.position() != 0) {
        player.rewind();
        player.play();
    }
}

} // namespace quintora
