// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's choices that outlive a run: skill, skin, frame, music, sound, language.
#include <cstdint>
#include <string>

namespace quintora {

// The settings store keeps these numbers.
enum class FrameStyle : int32_t { Square = 0, Round = 1, Classic = 100 };

inline constexpr int32_t MinSkillLevel = 1;
// The searching opponent, above the three levels of the move choice; it thinks off the
// window thread.
inline constexpr int32_t MasterSkillLevel = 4;
inline constexpr int32_t MaxSkillLevel = MasterSkillLevel;
inline constexpr int32_t DefaultSkillLevel = 2;

// Stored relative to the program's data folder, with "\" as the separator on every system.
inline constexpr const char* DefaultLanguageFile = "Languages\\English.lng";

// The board size lives in the game state. Every integer is 0 until the settings are read.
struct Settings {
    int32_t skillLevel = 0; // MinSkillLevel..MaxSkillLevel
    int32_t skinIndex = 0;  // see game/Skins.h
    FrameStyle frameStyle = FrameStyle::Square;
    int32_t musicOn = 0; // 1 on, 0 off
    int32_t soundOn = 0;
    std::string languageFile = DefaultLanguageFile;
};

inline bool isKnownFrameStyle(FrameStyle style)
{
    return style == FrameStyle::Square || style == FrameStyle::Round || style == FrameStyle::Classic;
}

// Makes stored choices fit for a start: a skill level or board size out of range gets its
// default, an unknown frame style the round frame, a skin index goes through skinIndexAtStart,
// and music and sound become 1 (any stored value but 0) or 0. The board size lives in the
// game state, so it comes on its own.
void checkStoredChoices(Settings& settings, int32_t& boardSize);

} // namespace quintora
