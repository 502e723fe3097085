// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which skin the board is drawn in, and how the "new skin with every game" mode moves on.
#include <cstdint>

namespace quintora {

// A skin index 1..SkinCount fixes that skin; CyclicSkinBase + 1 .. CyclicSkinBase + SkinCount
// shows skin (index - CyclicSkinBase) and moves on with every new game. The odd value
// CyclicSkinBase itself, which only a stored setting can produce, shows the last skin.
inline constexpr int32_t SkinCount = 8;
inline constexpr int32_t CyclicSkinBase = 9;
inline constexpr int32_t CyclicSkinTag = 9; // the menu item that turns on a new skin per game
inline constexpr int32_t MaxSkinIndex = CyclicSkinBase + SkinCount;
inline constexpr int32_t DefaultSkinIndex = 6;  // the first start
inline constexpr int32_t FallbackSkinIndex = 4; // a stored index the game cannot show

// Row of the tile strip (1..SkinCount) for a skin index of either kind.
int32_t skinRow(int32_t skinIndex);

// A new game moves the cyclic mode on to the next skin, the last wrapping to the first.
void advanceCyclicSkin(int32_t& skinIndex);

// The skin index after picking a skin item: tags 1..SkinCount fix that skin, the cyclic tag
// keeps the skin now shown and turns on the cycle.
int32_t skinIndexAfterPick(int32_t skinIndex, int32_t tag);

// The skin index a start shows for a stored one: a cyclic index starts one skin back, so that
// the first new game shows the skin that was stored.
int32_t skinIndexAtStart(int32_t stored);

} // namespace quintora
