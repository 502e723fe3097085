#pragma once
#include <cstdint>
#include <string>

namespace quintora {

inline constexpr int32_t FrameSquare = 0;
inline constexpr int32_t FrameRound = 1;
inline constexpr int32_t FrameClassic = 100;

// Stored relative to the program's data folder, with "\" as the separator on every system.
inline constexpr const char* DefaultLangFile = "Languages\\English.lng";

// The user's choices that outlive a run (the board size lives in GameState).
// Every integer is 0 until the settings are read.
struct Settings {
    int32_t SkillLevel = 0;  // 1..3
    int32_t SkinIndex = 0;   // 1..8 a fixed skin, 10..17 a new skin with every game
    int32_t FrameStyle = 0;  // FrameSquare, FrameRound or FrameClassic
    int32_t MusicOn = 0;
    int32_t SoundOn = 0;
    std::string LangFile = DefaultLangFile;
};

} // namespace quintora
