// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The saved-game file: its bytes, its checks, and writing and reading it safely.
#include "game/GameState.h"
#include "game/Settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace quintora {

// A saved game is the seven integers below, 4 bytes each, least significant byte first,
// followed by the whole board grid as it lies in memory. No header, no version.
inline constexpr std::size_t SavedGameHeaderBytes = 7 * 4;
inline constexpr std::size_t SavedGameFileBytes = SavedGameHeaderBytes + BoardBytes;

struct SavedGame {
    int32_t boardSize = 0;
    int32_t moveNumber = 0;
    int32_t moveX = 0;
    int32_t moveY = 0;
    GameResult gameResult = GameResult::InPlay;
    int32_t skillLevel = 0;
    int32_t skinIndex = 0;
    std::array<uint8_t, BoardBytes> board{};
};

using SavedGameBytes = std::array<uint8_t, SavedGameFileBytes>;

// A decoded game, or the reason it was refused (a sentence fit for an error box).
struct LoadResult {
    std::optional<SavedGame> game;
    std::string error;
};

// Whether a file was saved or loaded, and if not why: the system's text for a failed
// open, read or write, or the reason a file was refused.
struct FileResult {
    bool ok = false;
    std::string error;
    // The name is no regular file (a FIFO, a device, a folder): it was neither read nor replaced.
    bool notRegularFile = false;
};

SavedGame savedGameOf(const GameState& state, const Settings& settings);

// Puts a loaded game on the board; the moves before it cannot be taken back.
void applySavedGame(const SavedGame& game, GameState& state, Settings& settings);

SavedGameBytes encodeSavedGame(const SavedGame& game);

// Refuses bytes of another length, values the game cannot show or play on, and positions
// that no play can leave.
LoadResult decodeSavedGame(std::span<const uint8_t> bytes);

// The name chosen in the save dialog gets the extension (".sav" for saved games) only
// when its file name, without the folders before it, has no dot.
std::string saveFileName(const std::string& chosen, const std::string& extension = ".sav");

// Writes through a temporary file in the same folder that replaces the target only once
// it is complete and on the disk, so a failed save, or a crash, leaves the earlier file as
// it was. A link is written through and kept. A folder that takes no new file gets a
// writable file written in place.
FileResult saveGameFile(const std::filesystem::path& chosen, const GameState& state, const Settings& settings);

// The same safe replacement for any file's bytes (game records too).
FileResult writeFileSafely(const std::filesystem::path& chosen, std::span<const uint8_t> bytes);

// Reads and checks the whole file, refusing anything but a regular file without waiting on
// it, before the game on the board is replaced, and counts the game it replaces if play
// finished it; a file that cannot be read or is refused leaves state and settings exactly
// as they were.
FileResult loadGameFile(const std::filesystem::path& source, GameState& state, Settings& settings);

} // namespace quintora
