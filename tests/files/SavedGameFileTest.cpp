/*
 * Saves games to real files and loads them back, checking that a good file returns the same game
 * and that a failure harms neither the file saved earlier nor the game in memory. SavedGameFile
 * gives each test a folder of its own; a test that needs a file to protect calls EarlierSave()
 * first, which keeps its bytes in earlier_ for ExpectEarlierSaveIntact() to compare.
 * GameOnTheBoard() and SettingsOnTheBoard() stand for the game in memory before a load. They
 * differ from KnownGame() and KnownSettings(), so both a load that did nothing and a refused load
 * that changed something are noticed.
 */
#include "history/SavedGame.h"

#include "SavedGameFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

#ifdef __unix__
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quintora {
namespace {
namespace fs = std::filesystem;

using test::KnownGame;
using test::KnownSettings;

// The expected text comes from the error number, so the tests hold no wording of their own for
// system errors.
std::string SystemText(int error)
{
    return std::generic_category().message(error);
}

// A file that cannot be opened gives an empty vector, which then differs from the bytes of any
// real save. Binary mode keeps the bytes unchanged.
std::vector<uint8_t> ContentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes when the function returns, so the bytes can
// be read back at once.
void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Everything a load may change, compared field by field.
void ExpectSameGame(const GameState& actual, const Settings& actualSettings, const GameState& expected,
                    const Settings& expectedSettings)
{
    EXPECT_EQ(actual.Board, expected.Board);
    EXPECT_EQ(actual.BoardSize, expected.BoardSize);
    EXPECT_EQ(actual.MoveNumber, expected.MoveNumber);
    EXPECT_EQ(actual.MoveX, expected.MoveX);
    EXPECT_EQ(actual.MoveY, expected.MoveY);
    EXPECT_EQ(actual.GameResult, expected.GameResult);
    EXPECT_EQ(actual.StoneCount, expected.StoneCount);
    // Only the counters of the history are compared, not its entries.
    EXPECT_EQ(actual.HistoryTop, expected.HistoryTop);
    EXPECT_EQ(actual.RedoCount, expected.RedoCount);
    EXPECT_EQ(actual.HintX, expected.HintX);
    EXPECT_EQ(actual.HintY, expected.HintY);
    // Of the settings, skill and skin are compared; the FrameStyle that KnownSettings() sets is
    // not looked at.
    EXPECT_EQ(actualSettings.SkillLevel, expectedSettings.SkillLevel);
    EXPECT_EQ(actualSettings.SkinIndex, expectedSettings.SkinIndex);
}

// A game in play on a 10 x 10 board, with moves to take back and a hint shown.
GameState GameOnTheBoard()
{
    GameState state = test::NewBoard(10);
    state.cell(5, 5) = CellHuman;
    state.cell(6, 6) = CellComputer;
    // Entries start at index 1, so HistoryTop is both the number of moves and the index of the
    // last one.
    state.History[1] = {5, 5, 1, 0};
    state.History[2] = {6, 6, 2, 0};
    state.HistoryTop = 2;
    state.RedoCount = 2;
    state.StoneCount = 2;
    // One turn is a stone from each side, hence two stones at move number 1.
    state.MoveNumber = 1;
    state.MoveX = 6;
    state.MoveY = 6;
    // Not zero, so that a successful load can be seen to clear the hint.
    state.HintX = 4;
    state.HintY = 4;
    return state;
}

Settings SettingsOnTheBoard()
{
    Settings settings;
    settings.SkillLevel = 1;
    settings.SkinIndex = 2;
    return settings;
}

class SavedGameFile : public testing::Test {
protected:
    void SetUp() override
    {
        // A random number keeps test programs running at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("quintora-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // A test may have taken away the right to write in the folder, and without it the files
        // inside could not be deleted. The error code overloads keep a failed cleanup from
        // throwing.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

    // A file saved earlier that a failed save must not harm.
    fs::path EarlierSave()
    {
        const fs::path file = folder_ / "game.sav";
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
        // return a path.
        EXPECT_TRUE(SaveGameFile(file, KnownGame(ResultHumanFive), KnownSettings()).ok);
        earlier_ = ContentOf(file);
        return file;
    }

    void ExpectEarlierSaveIntact(const fs::path& file)
    {
        EXPECT_EQ(ContentOf(file), earlier_);
        // Exactly one entry may be left, so this suits only tests that put nothing but the earlier
        // save into the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
            << "the temporary file is left behind";
    }

    fs::path folder_;
    std::vector<uint8_t> earlier_;
};

TEST_F(SavedGameFile, EveryResultKindReloadsUnchanged)
{
    for (const int32_t result : {ResultInPlay, ResultHumanFive, ResultComputerFive, ResultFullBoard}) {
        SCOPED_TRACE(result);
        const fs::path file = folder_ / ("result" + std::to_string(result) + ".sav");
        const GameState saved = KnownGame(result);

        const FileResult save = SaveGameFile(file, saved, KnownSettings());
        ASSERT_TRUE(save.ok) << save.error;
        // The size is the same for every result, as the file has a fixed layout.
        EXPECT_EQ(fs::file_size(file), 10432u);

        // Loading over a different game shows any field the load forgets to set.
        GameState loaded = GameOnTheBoard();
        Settings loadedSettings = SettingsOnTheBoard();
        const FileResult load = LoadGameFile(file, loaded, loadedSettings);
        ASSERT_TRUE(load.ok) << load.error;
        GameState expected = saved;
        // The moves to take back and the hint are not restored from the file: after a load they
        // are 0, whatever the game on the board had before.
        expected.HistoryTop = expected.RedoCount = expected.HintX = expected.HintY = 0;
        ExpectSameGame(loaded, loadedSettings, expected, KnownSettings());
    }
}

TEST_F(SavedGameFile, SavingAgainReplacesTheEarlierFileAndLeavesNothingElse)
{
    const fs::path file = EarlierSave();
    const std::vector<uint8_t> userFile{'k', 'e', 'e', 'p'};
    // This is the name a save would most likely pick for its temporary file. It belongs to the
    // user here, so the save has to find another.
    WriteBytes(folder_ / "game.sav.tmp", userFile);

    ASSERT_TRUE(SaveGameFile(file, GameOnTheBoard(), SettingsOnTheBoard()).ok);

    GameState loaded;
    Settings loadedSettings;
    ASSERT_TRUE(LoadGameFile(file, loaded, loadedSettings).ok);
    EXPECT_EQ(loaded.BoardSize, 10);
    EXPECT_EQ(loaded.cell(6, 6), CellComputer);
    EXPECT_EQ(ContentOf(folder_ / "game.sav.tmp"), userFile) << "a file of the user's was taken as temporary";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

// One way to spoil a sound file: it is cut or filled up with zeros to length, then the byte at
// offset is set to value. An offset of SIZE_MAX lies beyond every length and so leaves the bytes
// alone.
struct BadFile {
    const char* name;
    std::size_t length;
    std::size_t offset;
    uint8_t value;
};

class RefusedFile : public SavedGameFile, public testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFile, LeavesTheGameOnTheBoardAsItWas)
{
    // Starting from a sound file leaves the one change as the only reason for a refusal.
    const SavedGameBytes sound = EncodeSavedGame(SnapshotOf(KnownGame(ResultComputerFive), KnownSettings()));
    std::vector<uint8_t> bytes(sound.begin(), sound.end());
    bytes.resize(GetParam().length, 0);
    if (GetParam().offset < bytes.size())
        bytes[GetParam().offset] = GetParam().value;
    const fs::path file = folder_ / "bad.sav";
    WriteBytes(file, bytes);

    GameState state = GameOnTheBoard();
    Settings settings = SettingsOnTheBoard();
    const FileResult load = LoadGameFile(file, state, settings);

    EXPECT_FALSE(load.ok);
    EXPECT_FALSE(load.error.empty());
    ExpectSameGame(state, settings, GameOnTheBoard(), SettingsOnTheBoard());
}

// A sound file has 10432 bytes, so "Long" is too long by a single byte. "CellCode7" changes byte
// 28 + 4 * 102 + 4 = 440. The lambda puts each name into the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SavedGameFile, RefusedFile,
    testing::Values(BadFile{"Short", 10000, SIZE_MAX, 0}, BadFile{"Long", 10433, SIZE_MAX, 0},
                    BadFile{"Size4", 10432, 0, 4}, BadFile{"Result3", 10432, 16, 3},
                    BadFile{"CellCode7", 10432, 28 + 4 * 102 + 4, 7}, BadFile{"Skill0", 10432, 20, 0},
                    BadFile{"Skin18", 10432, 24, 18}),
    [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

TEST_F(SavedGameFile, UnreadableFilesGiveTheSystemsTextAndChangeNothing)
{
    // The two fail at different points: a missing file cannot be opened, whereas a folder can be
    // opened for reading on Unix and fails only when it is read.
    const std::pair<fs::path, int> cases[] = {{folder_ / "missing.sav", ENOENT}, {folder_, EISDIR}};
    for (const auto& [file, error] : cases) {
        GameState state = GameOnTheBoard();
        Settings settings = SettingsOnTheBoard();

        const FileResult load = LoadGameFile(file, state, settings);

        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.error, SystemText(error)) << file;
        ExpectSameGame(state, settings, GameOnTheBoard(), SettingsOnTheBoard());
    }
}

TEST_F(SavedGameFile, AMuchLongerFileIsRefusedWithoutAWrongLength)
{
    const fs::path file = folder_ / "big.sav";
    WriteBytes(file, std::vector<uint8_t>(50000, 0));
    GameState state = GameOnTheBoard();
    Settings settings = SettingsOnTheBoard();

    const FileResult load = LoadGameFile(file, state, settings);

    EXPECT_FALSE(load.ok);
    EXPECT_NE(load.error.find("longer"), std::string::npos) << load.error;
    // A reader that stops one byte past 10432 knows only that there is more. Giving 10433 as the
    // length would be wrong for this file of 50000 bytes.
    EXPECT_EQ(load.error.find("10433"), std::string::npos) << load.error;
}

TEST_F(SavedGameFile, SaveIntoAFolderThatIsNotThereFails)
{
    const fs::path file = EarlierSave();
    WriteBytes(folder_ / "notes", {'x'});
    earlier_ = ContentOf(file);

    // "gone" does not exist, while "notes" does but is a plain file, so the system gives a
    // different reason for each.
    const std::pair<fs::path, int> cases[] = {{folder_ / "gone" / "game.sav", ENOENT},
                                              {folder_ / "notes" / "game.sav", ENOTDIR}};
    for (const auto& [target, error] : cases) {
        const FileResult save = SaveGameFile(target, GameOnTheBoard(), SettingsOnTheBoard());
        EXPECT_FALSE(save.ok);
        EXPECT_EQ(save.error, SystemText(error)) << target;
    }
    EXPECT_EQ(ContentOf(file), earlier_);
    // The earlier save and "notes" make two entries, which is why ExpectEarlierSaveIntact(), which
    // wants one, is not used.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(SavedGameFile, SaveOverAFolderFailsAndKeepsIt)
{
    fs::create_directory(folder_ / "game.sav");

    const FileResult save = SaveGameFile(folder_ / "game.sav", GameOnTheBoard(), SettingsOnTheBoard());

    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, SystemText(EISDIR));
    EXPECT_TRUE(fs::is_directory(folder_ / "game.sav"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

#ifdef __unix__
TEST_F(SavedGameFile, UnwritableFolderOrFileKeepsTheEarlierSave)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold back root";
    const fs::path file = EarlierSave();

    // Moving a new file over an old one needs rights on the folder only, so a save that relied on
    // that alone would replace this read-only file. The file's own permission has to count as
    // well.
    fs::permissions(file, fs::perms::owner_read);
    FileResult save = SaveGameFile(file, GameOnTheBoard(), SettingsOnTheBoard());
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, SystemText(EACCES));
    ExpectEarlierSaveIntact(file);

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Only the right to write is taken. Reading and entering the folder must still work, or the
    // check below could not list it or open the file.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    save = SaveGameFile(file, GameOnTheBoard(), SettingsOnTheBoard());
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, SystemText(EACCES));
    ExpectEarlierSaveIntact(file);
}

// Lowers the largest file this process may write, so a write fails as on a full disk.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ by default ends the process;
    // ignored, it lets the write fail with EFBIG. Only the soft limit is lowered, so the
    // destructor may raise it again without special rights.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undone in the opposite order, so the default action is never back while the low limit still
    // holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SavedGameFile, FailingWriteKeepsTheEarlierSave)
{
    const fs::path file = EarlierSave();
    FileResult save;
    {
        // 4096 bytes are fewer than the 10432 of a save, so the write breaks off partway. The
        // block ends the limit before the checks, so that it does not affect anything the test
        // program writes itself.
        const FileSizeLimit limit(4096);
        save = SaveGameFile(file, GameOnTheBoard(), SettingsOnTheBoard());
    }

    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, SystemText(EFBIG));
    ExpectEarlierSaveIntact(file);
}
#endif

} // namespace
} // namespace quintora
