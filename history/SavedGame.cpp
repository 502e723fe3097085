/*
 * Turns a running game and two of its settings into a byte image of fixed length and back, and
 * moves that image to and from disk. Saving takes a snapshot, encodes it, writes it to a temporary
 * file beside the target and renames that over the target, so a failed write leaves the earlier
 * save as it was. Loading reads, decodes and checks the whole image first, and changes the live
 * state and settings only once it has passed. Failures come back to the caller as text in the
 * result.
 */
#include "history/SavedGame.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace quintora {
namespace fs = std::filesystem;

namespace {

// Stores the lowest byte first whatever the machine's byte order, so 300 becomes 44, 1, 0, 0.
void PutInt32(uint8_t* at, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const uint8_t* at)
{
    // Collected unsigned, because a byte of 128 or more shifted up by 24 does not fit a signed
    // int. Four bytes of 255 come out as -1.
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// The missing game marks the refusal; LoadGameFile tests for that and not for the text.
LoadResult Refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

std::string OutOfRange(const char* field, int32_t value, const char* allowed)
{
    return std::string(field) + " " + std::to_string(value) + " is outside " + allowed;
}

// The first value of the game this program cannot show or play on, as a sentence; empty when sound.
std::string ProblemOf(const SavedGame& game)
{
    // The size is checked first because the limits of the last move further down depend on it.
    if (game.BoardSize < MinBoardSize || game.BoardSize > MaxBoardSize)
        return OutOfRange("Board size", game.BoardSize, "5..35");
    if (game.GameResult != ResultInPlay && game.GameResult != ResultHumanFive
        && game.GameResult != ResultComputerFive && game.GameResult != ResultFullBoard)
        return OutOfRange("Game result", game.GameResult, "0, 1, 2 and 100");
    if (game.SkillLevel < 1 || game.SkillLevel > 3)
        return OutOfRange("Skill level", game.SkillLevel, "1..3");
    if (game.SkinIndex < 1 || game.SkinIndex > 17)
        return OutOfRange("Skin", game.SkinIndex, "1..17");
    if (game.MoveNumber < 0)
        return OutOfRange("Move number", game.MoveNumber, "0 and above");
    // Zero passes as well as 1 up to the board size: with a size of 15, 15 is accepted and 16
    // refused.
    if (game.MoveX < 0 || game.MoveX > game.BoardSize)
        return OutOfRange("Last move column", game.MoveX, "the board");
    if (game.MoveY < 0 || game.MoveY > game.BoardSize)
        return OutOfRange("Last move row", game.MoveY, "the board");
    // Searches the whole array, including the cells beyond the game's own board size.
    const auto bad = std::find_if(game.Board.begin(), game.Board.end(), [](uint8_t code) {
        return code != CellEmpty && code != CellHuman && code != CellComputer && code != CellBorder;
    });
    if (bad != game.Board.end()) {
        // Division by the stride turns the flat index back into the cell's two coordinates.
        const auto at = static_cast<int>(bad - game.Board.begin());
        return "Cell (" + std::to_string(at / BoardStride) + ", " + std::to_string(at % BoardStride)
            + ") holds the unknown code " + std::to_string(*bad);
    }
    return {};
}

// Streams do not report why they failed; errno still holds what the system said.
std::string SystemText(int error)
{
    // A zero errno names no cause, so a general input/output error stands in for it.
    if (error == 0)
        return std::make_error_code(std::errc::io_error).message();
    return std::generic_category().message(error);
}

// A name beside the target that no file uses yet, so that nothing of the user's is overwritten.
std::optional<fs::path> FreeTemporaryName(const fs::path& target)
{
    // For game.sav the names tried are game.sav.tmp, then game.sav.1.tmp up to game.sav.99.tmp.
    // symlink_status does not follow links, so a link whose target is gone still counts as taken.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += attempt == 0 ? std::string(".tmp") : "." + std::to_string(attempt) + ".tmp";
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
    return std::nullopt;
}

FileResult Failed(std::string text)
{
    return {false, std::move(text)};
}

// Writes all bytes and closes the file; the system's text when any step fails.
std::string WriteWhole(const fs::path& path, const SavedGameBytes& bytes)
{
    // Cleared so that a value left by earlier work is not reported as the cause of a failure here.
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return SystemText(errno);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The bytes may still sit in the stream's buffer; flushing brings a full disk to light at the
    // check below.
    out.flush();
    if (!out)
        return SystemText(errno);
    errno = 0;
    // Closed by hand because the destructor would drop a failure at this step without a word.
    out.close();
    if (out.fail())
        return SystemText(errno);
    return {};
}

} // namespace

SavedGame SnapshotOf(const GameState& state, const Settings& settings)
{
    SavedGame game;
    game.BoardSize = state.BoardSize;
    game.MoveNumber = state.MoveNumber;
    game.MoveX = state.MoveX;
    game.MoveY = state.MoveY;
    game.GameResult = state.GameResult;
    game.SkillLevel = settings.SkillLevel;
    game.SkinIndex = settings.SkinIndex;
    game.Board = state.Board;
    return game;
}

void ApplyLoadedGame(const SavedGame& game, GameState& state, Settings& settings)
{
    state.BoardSize = game.BoardSize;
    state.MoveNumber = game.MoveNumber;
    state.MoveX = game.MoveX;
    state.MoveY = game.MoveY;
    state.GameResult = game.GameResult;
    settings.SkillLevel = game.SkillLevel;
    settings.SkinIndex = game.SkinIndex;
    state.Board = game.Board;
    // The saved game carries no history, so undo and redo have nothing to act on until new turns
    // are played. A hint at (0, 0) names no cell.
    state.RedoCount = 0;
    state.HistoryTop = 0;
    state.HintX = 0;
    state.HintY = 0;
    // Not part of the image but counted from the board, so this must come after the board and its
    // size are set.
    state.StoneCount = CountStones(state);
}

SavedGameBytes EncodeSavedGame(const SavedGame& game)
{
    SavedGameBytes bytes{};
    // The order is the file format: DecodeSavedGame lists the same fields in the same sequence,
    // and both must change together. Seven values of four bytes fill bytes 0 to 27.
    const int32_t header[] = {game.BoardSize, game.MoveNumber, game.MoveX, game.MoveY,
                              game.GameResult, game.SkillLevel, game.SkinIndex};
    for (std::size_t i = 0; i < std::size(header); ++i)
        PutInt32(bytes.data() + 4 * i, header[i]);
    std::copy(game.Board.begin(), game.Board.end(), bytes.begin() + SavedGameHeaderBytes);
    return bytes;
}

LoadResult DecodeSavedGame(std::span<const uint8_t> bytes)
{
    // A file is read only one byte past a saved game's length, so a longer one gets no count.
    if (bytes.size() > SavedGameFileBytes)
        return Refused("The file is longer than a saved game, which has exactly "
                       + std::to_string(SavedGameFileBytes) + " bytes");
    if (bytes.size() < SavedGameFileBytes)
        return Refused("The file has only " + std::to_string(bytes.size()) + " bytes, but a saved game has exactly "
                       + std::to_string(SavedGameFileBytes));
    SavedGame game;
    int32_t* const header[] = {&game.BoardSize, &game.MoveNumber, &game.MoveX, &game.MoveY,
                               &game.GameResult, &game.SkillLevel, &game.SkinIndex};
    for (std::size_t i = 0; i < std::size(header); ++i)
        *header[i] = GetInt32(bytes.data() + 4 * i);
    std::copy(bytes.begin() + SavedGameHeaderBytes, bytes.end(), game.Board.begin());
    // The fields hold whatever the file contained until this check has passed.
    if (std::string problem = ProblemOf(game); !problem.empty())
        return Refused(std::move(problem));
    return {game, {}};
}

std::string SaveFileName(const std::string& chosen)
{
    // A dot anywhere counts as an ending: "game" becomes "game.sav", while "game.old" stays.
    return chosen.find('.') == std::string::npos ? chosen + ".sav" : chosen;
}

FileResult SaveGameFile(const fs::path& target, const GameState& state, const Settings& settings)
{
    std::error_code ec;
    const bool replacing = fs::exists(target, ec);
    if (replacing) {
        // Renaming would replace a file the user made read-only; refuse as a plain write would.
        errno = 0;
        // Opening for reading and writing without truncation tests the access and leaves the
        // contents alone.
        std::fstream probe(target, std::ios::binary | std::ios::in | std::ios::out);
        if (!probe.is_open())
            return Failed(SystemText(errno));
    }
    const std::optional<fs::path> temporary = FreeTemporaryName(target);
    if (!temporary)
        return Failed(std::make_error_code(std::errc::file_exists).message());
    if (std::string failure = WriteWhole(*temporary, EncodeSavedGame(SnapshotOf(state, settings))); !failure.empty()) {
        fs::remove(*temporary, ec);
        return Failed(std::move(failure));
    }
    if (replacing) {
        // A file shared with others stays shared after being replaced.
        const fs::perms kept = fs::status(target, ec).permissions();
        // Keeping the permissions is best effort: an error here does not stop the save, and the
        // rename sets ec anew.
        if (!ec)
            fs::permissions(*temporary, kept, ec);
    }
    // Both names lie in the same folder, so the new file takes the old one's place without being
    // copied.
    fs::rename(*temporary, target, ec);
    if (ec) {
        // A separate code, so that ec still holds the reason the rename failed.
        std::error_code ignored;
        fs::remove(*temporary, ignored);
        return Failed(ec.message());
    }
    return {true, {}};
}

FileResult LoadGameFile(const fs::path& source, GameState& state, Settings& settings)
{
    errno = 0;
    std::ifstream in(source, std::ios::binary);
    if (!in.is_open())
        return Failed(SystemText(errno));
    // One byte more than a saved game has tells a longer file from a sound one.
    std::array<uint8_t, SavedGameFileBytes + 1> buffer{};
    errno = 0;
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    // Running out of bytes is normal, as even a sound save is one byte shorter than the buffer.
    // That sets the end and fail bits but not the bad bit, and gcount then gives the length to
    // decode.
    if (in.bad())
        return Failed(SystemText(errno));
    const LoadResult loaded
        = DecodeSavedGame(std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(in.gcount())));
    if (!loaded.game)
        return Failed(loaded.error);
    ApplyLoadedGame(*loaded.game, state, settings);
    return {true, {}};
}

} // namespace quintora
