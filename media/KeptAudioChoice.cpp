// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/KeptAudioChoice.h"

#include "media/MusicSwitches.h"

namespace quintora {

void KeptAudioChoice::switchOff(Settings& settings)
{
    // Only the first call records the choice; a second would find the audio already off and keep
    // that instead.
    if (!kept_)
        kept_ = Choice{settings.musicOn, settings.soundOn};
    switchAudioOff(settings);
}

void KeptAudioChoice::putBack(Settings& settings) const
{
    // Without an earlier switchOff the settings stay untouched.
    if (!kept_)
        return;
    settings.musicOn = kept_->musicOn;
    settings.soundOn = kept_->soundOn;
}

} // namespace quintora
