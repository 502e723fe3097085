// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saved games are written whole or not at all, and read whole before anything changes.
#include "game/SavedGame.h"
#include "game/DurableWrite.h"
#include "game/PlausibleGame.h"
#include "game/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <tuple>

#include "game/Skins.h"
#include "game/Statistics.h"

namespace quintora {
namespace fs = std::filesystem;

namespace {

// The seven integers of the file's header in their order, tied to where a game keeps them.
template <typename Game> auto headerOf(Game& game)
{
    return std::tie(game.boardSize, game.moveNumber, game.moveX, game.moveY, game.gameResult, game.skillLevel,
                    game.skinIndex);
}

template <typename State, typename Choices> auto headerOf(State& state, Choices& settings)
{
    return std::tie(state.boardSize, state.moveNumber, state.moveX, state.moveY, state.gameResult, settings.skillLevel,
                    settings.skinIndex);
}

void putInt32(uint8_t* at, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t getInt32(const uint8_t* at)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

LoadResult refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

std::string outOfRange(const char* field, int32_t value, const std::string& allowed)
{
    return std::string(field) + " " + std::to_string(value) + " is outside " + allowed;
}

// The first value of the game this program cannot show or play on, or that no play can
// leave, as a sentence; empty when sound.
std::string problemOf(const SavedGame& game)
{
    if (game.boardSize < MinBoardSize || game.boardSize > MaxBoardSize)
        return outOfRange("Board size", game.boardSize, "5..35");
    if (game.gameResult != GameResult::InPlay && game.gameResult != GameResult::HumanFive
        && game.gameResult != GameResult::ComputerFive && game.gameResult != GameResult::FullBoard)
        return outOfRange("Game result", static_cast<int32_t>(game.gameResult), "0, 1, 2 and 100");
    if (game.skillLevel < MinSkillLevel || game.skillLevel > MaxSkillLevel)
        return outOfRange("Skill level", game.skillLevel,
                          std::to_string(MinSkillLevel) + ".." + std::to_string(MaxSkillLevel));
    if (game.skinIndex < 1 || game.skinIndex > MaxSkinIndex)
        return outOfRange("Skin", game.skinIndex, "1..17");
    if (game.moveNumber < 0)
        return outOfRange("Move number", game.moveNumber, "0 and above");
    if (game.moveX < 0 || game.moveX > game.boardSize)
        return outOfRange("Last move column", game.moveX, "the board");
    if (game.moveY < 0 || game.moveY > game.boardSize)
        return outOfRange("Last move row", game.moveY, "the board");
    const auto bad = std::find_if(game.board.begin(), game.board.end(), [](uint8_t code) {
        return code != CellEmpty && code != CellHuman && code != CellComputer && code != CellBorder;
    });
    if (bad != game.board.end()) {
        const auto at = static_cast<int>(bad - game.board.begin());
        return "Cell (" + std::to_string(at / BoardStride) + ", " + std::to_string(at % BoardStride)
               + ") holds the unknown code " + std::to_string(*bad);
    }
    return implausibilityOf(game);
}

// Streams do not report why they failed; errno still holds what the system said.
std::string systemText(int error)
{
    if (error == 0)
        return std::make_error_code(std::errc::io_error).message();
    return std::generic_category().message(error);
}

// A name beside the target that no file uses yet, so that nothing of the user's is
// overwritten. It is short, since the target's own name may already be as long as the
// system allows.
std::optional<fs::path> freeTemporaryName(const fs::path& target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = target.parent_path() / (".quintora-" + std::to_string(attempt) + ".tmp");
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
    return std::nullopt;
}

FileResult failed(std::string text)
{
    return {false, std::move(text)};
}

FileResult notARegularFile()
{
    FileResult result = failed(std::make_error_code(std::errc::invalid_argument).message());
    result.notRegularFile = true;
    return result;
}

FileResult fileResultOf(const WriteOutcome& outcome)
{
    return outcome.error == 0 ? FileResult{true, {}} : failed(systemText(outcome.error));
}

// The file a chain of symbolic links ends at, which need not exist yet; the chosen name
// itself when it is no link.
fs::path linkedFile(const fs::path& chosen, std::error_code& ec)
{
    constexpr int MostLinks = 40; // as many as the system follows before it gives up
    fs::path path = chosen;
    for (int link = 0; link < MostLinks; ++link) {
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            ec.clear(); // a file that is not there yet is no error here
            return path;
        }
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

} // namespace

SavedGame savedGameOf(const GameState& state, const Settings& settings)
{
    SavedGame game;
    headerOf(game) = headerOf(state, settings);
    game.board = state.board;
    return game;
}

void applySavedGame(const SavedGame& game, GameState& state, Settings& settings)
{
    headerOf(state, settings) = headerOf(game);
    state.board = game.board;
    state.arrivedFinished = game.gameResult != GameResult::InPlay;
    forgetHistory(state);
    state.stoneCount = countStones(state);
}

SavedGameBytes encodeSavedGame(const SavedGame& game)
{
    SavedGameBytes bytes{};
    std::size_t at = 0;
    std::apply([&](const auto&... field) { (putInt32(bytes.data() + 4 * at++, static_cast<int32_t>(field)), ...); },
               headerOf(game));
    std::copy(game.board.begin(), game.board.end(), bytes.begin() + SavedGameHeaderBytes);
    return bytes;
}

LoadResult decodeSavedGame(std::span<const uint8_t> bytes)
{
    // A file is read only one byte past a saved game's length, so a longer one gets no count.
    if (bytes.size() > SavedGameFileBytes)
        return refused("The file is longer than a saved game, which has exactly " + std::to_string(SavedGameFileBytes)
                       + " bytes");
    if (bytes.size() < SavedGameFileBytes)
        return refused("The file has only " + std::to_string(bytes.size()) + " bytes, but a saved game has exactly "
                       + std::to_string(SavedGameFileBytes));
    SavedGame game;
    std::size_t at = 0;
    std::apply(
        [&](auto&... field) {
            ((field = static_cast<std::remove_cvref_t<decltype(field)>>(getInt32(bytes.data() + 4 * at++))), ...);
        },
        headerOf(game));
    std::copy(bytes.begin() + SavedGameHeaderBytes, bytes.end(), game.board.begin());
    if (std::string problem = problemOf(game); !problem.empty())
        return refused(std::move(problem));
    return {game, {}};
}

std::string saveFileName(const std::string& chosen, const std::string& extension)
{
    // Both separators count on every system, so a name reads the same wherever it was typed.
    const std::size_t nameStart = chosen.find_last_of("/\\") + 1; // npos + 1 is 0
    return chosen.find('.', nameStart) == std::string::npos ? chosen + extension : chosen;
}

FileResult saveGameFile(const fs::path& chosen, const GameState& state, const Settings& settings)
{
    const SavedGameBytes bytes = encodeSavedGame(savedGameOf(state, settings));
    return writeFileSafely(chosen, bytes);
}

FileResult writeFileSafely(const fs::path& chosen, std::span<const uint8_t> bytes)
{
    // Saving onto a link writes the file it points to, beside which the temporary goes, so
    // the link itself stays.
    std::error_code ec;
    const fs::path target = linkedFile(chosen, ec);
    if (ec)
        return failed(ec.message());
    // A FIFO or a device would be replaced by a regular file, or be written into.
    if (namesOtherThanRegularFile(target))
        return notARegularFile();
    const bool replacing = fs::exists(target, ec);
    if (replacing) {
        // Renaming would replace a file the user made read-only; refuse as a plain write would.
        errno = 0;
        std::fstream probe(target, std::ios::binary | std::ios::in | std::ios::out);
        if (!probe.is_open())
            return failed(systemText(errno));
    }
    const std::optional<fs::path> temporary = freeTemporaryName(target);
    if (!temporary)
        return failed(std::make_error_code(std::errc::file_exists).message());
    const WriteOutcome written = writeDurably(*temporary, bytes);
    if (!written.opened && replacing && (written.error == EACCES || written.error == EPERM)) {
        // The folder takes no new file, but the file itself was found writable above: write
        // it in place as a plain save does, giving up only the protection of the temporary.
        return fileResultOf(writeDurably(target, bytes));
    }
    if (written.error != 0) {
        fs::remove(*temporary, ec);
        return fileResultOf(written);
    }
    if (replacing) {
        // A file shared with others stays shared after being replaced.
        const fs::perms kept = fs::status(target, ec).permissions();
        if (!ec)
            fs::permissions(*temporary, kept, ec);
    }
    fs::rename(*temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(*temporary, ignored);
        return failed(ec.message());
    }
    flushFolder(target.parent_path());
    return {true, {}};
}

FileResult loadGameFile(const fs::path& source, GameState& state, Settings& settings)
{
    const OpenedFile in = openRegularFile(source);
    if (in.notRegularFile)
        return notARegularFile();
    if (!in.file)
        return failed(systemText(in.error));
    // One byte more than a saved game has tells a longer file from a sound one.
    std::array<uint8_t, SavedGameFileBytes + 1> buffer{};
    errno = 0;
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.file.get());
    if (std::ferror(in.file.get()))
        return failed(systemText(errno));
    const LoadResult loaded = decodeSavedGame(std::span<const uint8_t>(buffer.data(), got));
    if (!loaded.game)
        return failed(loaded.error);
    // The game the load replaces is left as by a new game.
    countFinishedGame(state);
    applySavedGame(*loaded.game, state, settings);
    return {true, {}};
}

} // namespace quintora
