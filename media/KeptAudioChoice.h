// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's music and sound choice, kept through a run without an audio device.
#include <cstdint>
#include <optional>

#include "game/Settings.h"

namespace quintora {

// A run without an audio device plays with music and sound off, but stores the player's own
// choice at closing, unless the player switched either of them meanwhile.
class KeptAudioChoice {
public:
    // Switches music and sound off, keeping the choice they had; a choice kept already stays.
    void switchOff(Settings& settings);
    // The player switched music or sound: that is the choice to store now.
    void forget() { kept_.reset(); }
    // Puts the kept choice back into settings, before they are stored; without one, nothing.
    void putBack(Settings& settings) const;

private:
    struct Choice {
        int32_t musicOn;
        int32_t soundOn;
    };
    std::optional<Choice> kept_;
};

} // namespace quintora
