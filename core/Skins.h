#pragma once
#include <cstdint>

namespace quintora {

inline constexpr int32_t SkinCount = 8;
inline constexpr int32_t CyclicSkinTag = 9; // the menu item that turns on a new skin per game

// Row of the tile strip (1..8) for a SkinIndex of either encoding. The cyclic value 9,
// which only an odd stored setting can produce, shows the last skin.
int32_t SkinRow(int32_t skinIndex);

// A new game moves the cyclic mode on to the next skin, 8 wrapping to 1.
void AdvanceCyclicSkin(int32_t& skinIndex);

// The SkinIndex after picking a skin item: tags 1..8 fix that skin, the cyclic tag keeps
// the skin now shown and turns on the cycle.
int32_t SkinIndexAfterPick(int32_t skinIndex, int32_t tag);

} // namespace quintora
