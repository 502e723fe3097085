// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic of skin indexes.
#include "game/Skins.h"

namespace quintora {

int32_t skinRow(int32_t skinIndex)
{
    const int32_t row = skinIndex > SkinCount ? skinIndex - CyclicSkinBase : skinIndex;
    if (row < 1)
        return SkinCount;
    return row > SkinCount ? SkinCount : row;
}

void advanceCyclicSkin(int32_t& skinIndex)
{
    if (skinIndex > SkinCount)
        skinIndex = ((skinIndex - CyclicSkinBase) % SkinCount) + CyclicSkinBase + 1;
}

int32_t skinIndexAfterPick(int32_t skinIndex, int32_t tag)
{
    if (tag >= 1 && tag <= SkinCount)
        return tag;
    if (skinIndex <= SkinCount)
        return skinIndex + CyclicSkinBase;
    return (skinIndex % CyclicSkinBase) + CyclicSkinBase;
}

int32_t skinIndexAtStart(int32_t stored)
{
    // One past MaxSkinIndex is still taken, as earlier versions stored it.
    if (stored < 1 || stored > MaxSkinIndex + 1)
        return FallbackSkinIndex;
    if (stored <= SkinCount)
        return stored;
    if (stored == CyclicSkinBase)
        return SkinCount;
    // The cyclic index of the last skin steps back to the value that also shows it.
    return stored == MaxSkinIndex + 1 ? CyclicSkinBase : stored - 1;
}

} // namespace quintora
