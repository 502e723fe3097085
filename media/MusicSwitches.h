// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/Settings.h"

namespace quintora {

class MusicPlayer;

// The music and sound switches of the options menu and the player's notification.
// The window sets the check marks of its menu items from the settings afterwards.

// Flips MusicOn; switching on starts the piece from its beginning, switching off
// stops it. A player that is not open is left alone.
void toggleMusic(Settings& settings, MusicPlayer& player);

// Flips SoundOn.
void toggleSound(Settings& settings);

// The audio device turned out missing after the first show: music and sound go off, as
// the first show turns them off when the player cannot open.
void switchAudioOff(Settings& settings);

// Restarts the piece from its beginning when it has ended while the music is on.
// A notification that comes at the beginning of the piece, or after the music was
// switched off, starts nothing.
void restartMusicAtEnd(const Settings& settings, MusicPlayer& player);

} // namespace quintora
