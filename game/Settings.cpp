// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored choices as a start can use them.
#include "game/Settings.h"

#include "core/Position.h"
#include "game/Skins.h"

namespace quintora {
namespace {

int32_t inRange(int32_t value, int32_t low, int32_t high, int32_t fallback)
{
    return value >= low && value <= high ? value : fallback;
}

} // namespace

void checkStoredChoices(Settings& settings, int32_t& boardSize)
{
    settings.skillLevel = inRange(settings.skillLevel, MinSkillLevel, MaxSkillLevel, DefaultSkillLevel);
    settings.skinIndex = skinIndexAtStart(settings.skinIndex);
    boardSize = inRange(boardSize, MinBoardSize, MaxBoardSize, DefaultBoardSize);
    if (!isKnownFrameStyle(settings.frameStyle))
        settings.frameStyle = FrameStyle::Round;
    // Any stored value but 0 means on.
    settings.musicOn = settings.musicOn != 0 ? 1 : 0;
    settings.soundOn = settings.soundOn != 0 ? 1 : 0;
}

} // namespace quintora
