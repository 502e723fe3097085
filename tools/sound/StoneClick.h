// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <vector>

namespace quintora::sound {

constexpr int SampleRate = 44100;

// The sound of a stone set down on a wooden board: a short burst of noise through two
// resonant filters (the click and the board's ring) over a low knock. Mono samples,
// the same on every machine.
std::vector<std::int16_t> stoneClick();

// A RIFF/WAVE file of 16-bit mono PCM at SampleRate.
std::vector<std::uint8_t> waveFileBytes(const std::vector<std::int16_t>& samples);

} // namespace quintora::sound
