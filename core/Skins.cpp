/*
 * One number holds both the skin shown and whether it cycles: 10..17 are skins 1..8 plus 9.
 */
#include "core/Skins.h"

namespace quintora {

int32_t SkinRow(int32_t skinIndex)
{
    const int32_t row = skinIndex > SkinCount ? skinIndex - 9 : skinIndex;
    if (row < 1)
        return SkinCount;
    return row > SkinCount ? SkinCount : row;
}

void AdvanceCyclicSkin(int32_t& skinIndex)
{
    // 10 becomes 11; 17 gives 8 % 8 + 10 = 10.
    if (skinIndex > SkinCount)
        skinIndex = ((skinIndex - 9) % SkinCount) + 10;
}

int32_t SkinIndexAfterPick(int32_t skinIndex, int32_t tag)
{
    if (tag >= 1 && tag <= SkinCount)
        return tag;
    if (skinIndex <= SkinCount)
        return skinIndex + 9;
    // Already cycling, 10..17 stay unchanged.
    return (skinIndex % 9) + 9;
}

} // namespace quintora
