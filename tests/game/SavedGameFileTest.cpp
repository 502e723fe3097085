// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SavedGame.h"

#include "PermissionsHold.h"
#include "SavedGameFixture.h"
#include "SyncRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef __unix__
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quintora::test {
namespace {
namespace fs = std::filesystem;

using test::knownGame;
using test::knownSettings;

// Checks that games saved to disk load back unchanged, that a failed load leaves the game on the
// board alone, and that a failed save leaves the earlier file alone. Each test works in a new
// folder that the fixture makes and removes. Most save a known game first, then save or load over
// it under some trouble, such as a damaged file, a missing folder, a link or a full disk, and
// compare bytes, fields and the number of folder entries. That last count shows whether a
// temporary file was left behind. Errors are compared with the system's own text for the expected
// error code.
std::string systemText(int error)
{
    return std::generic_category().message(error);
}

// A file that cannot be opened gives an empty vector, which differs from the content of a saved
// game, so a lost save fails the comparison.
std::vector<uint8_t> contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Everything a load may change, compared field by field.
void expectSameGame(const GameState& actual, const Settings& actualSettings, const GameState& expected,
                    const Settings& expectedSettings)
{
    EXPECT_EQ(actual.board, expected.board);
    EXPECT_EQ(actual.boardSize, expected.boardSize);
    EXPECT_EQ(actual.moveNumber, expected.moveNumber);
    EXPECT_EQ(actual.moveX, expected.moveX);
    EXPECT_EQ(actual.moveY, expected.moveY);
    EXPECT_EQ(actual.gameResult, expected.gameResult);
    EXPECT_EQ(actual.stoneCount, expected.stoneCount);
    // Only the bounds of the history are compared, not its records.
    EXPECT_EQ(actual.history.top, expected.history.top);
    EXPECT_EQ(actual.history.redoCount, expected.history.redoCount);
    EXPECT_EQ(actual.hintX, expected.hintX);
    EXPECT_EQ(actual.hintY, expected.hintY);
    EXPECT_EQ(actualSettings.skillLevel, expectedSettings.skillLevel);
    EXPECT_EQ(actualSettings.skinIndex, expectedSettings.skinIndex);
}

// A game in play on a 10 x 10 board, with moves to take back and a hint shown.
GameState gameOnTheBoard()
{
    // Copies the board out of the pointer newBoard returns, so each call gives an independent
    // state that a test can change and compare with a fresh one.
    GameState state = *test::newBoard(10);
    state.cell(5, 5) = CellHuman;
    state.cell(6, 6) = CellComputer;
    // Records count from 1, so entry 0 stays unused and top is the index of the last move.
    state.history.records[1] = {5, 5, 1, GameResult::InPlay};
    state.history.records[2] = {6, 6, 2, GameResult::InPlay};
    state.history.top = 2;
    // Redo count and hint are not zero, so a refused load that still cleared them would be
    // noticed.
    state.history.redoCount = 2;
    state.stoneCount = 2;
    state.moveNumber = 1;
    state.moveX = 6;
    state.moveY = 6;
    state.hintX = 4;
    state.hintY = 4;
    return state;
}

Settings settingsOnTheBoard()
{
    // Just these two settings are set, as they are the two that expectSameGame compares.
    Settings settings;
    settings.skillLevel = 1;
    settings.skinIndex = 2;
    return settings;
}

class SavedGameFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes running at the same time out of each other's
        // folders, which matters because the tests count folder entries.
        folder_ = fs::temp_directory_path() / ("quintora-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Some tests take the write permission from the folder, and without it remove_all could
        // not delete what is inside. Both calls take an error code, so a failed cleanup does not
        // throw.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

    // A file saved earlier that a failed save must not harm.
    fs::path earlierSave()
    {
        const fs::path file = folder_ / "game.sav";
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return the path.
        EXPECT_TRUE(saveGameFile(file, knownGame(GameResult::HumanFive), knownSettings()).ok);
        earlier_ = contentOf(file);
        return file;
    }

    void expectEarlierSaveIntact(const fs::path& file)
    {
        EXPECT_EQ(contentOf(file), earlier_);
        // Expects the save to be the only entry, so a test that puts other files in the folder has
        // to count for itself.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
            << "the temporary file is left behind";
    }

    // What saving the game on the board writes.
    static std::vector<uint8_t> NewContent()
    {
        const SavedGameBytes bytes = encodeSavedGame(savedGameOf(gameOnTheBoard(), settingsOnTheBoard()));
        return {bytes.begin(), bytes.end()};
    }

    fs::path folder_;
    // Bytes of the file as earlierSave wrote it; empty until that has run.
    std::vector<uint8_t> earlier_;
};

TEST_F(SavedGameFile, EveryResultKindReloadsUnchanged)
{
    for (const GameResult result :
         {GameResult::InPlay, GameResult::HumanFive, GameResult::ComputerFive, GameResult::FullBoard}) {
        SCOPED_TRACE(result);
        const fs::path file = folder_ / ("result" + std::to_string(static_cast<int32_t>(result)) + ".sav");
        const GameState saved = knownGame(result);

        const FileResult save = saveGameFile(file, saved, knownSettings());
        ASSERT_TRUE(save.ok) << save.error;
        // A file is 28 bytes of header and one byte for each of 102 x 102 cells: 28 + 10404 =
        // 10432.
        EXPECT_EQ(fs::file_size(file), 10432u);

        // Loading starts from a different game in play, so a field the load forgets to set keeps a
        // value that shows.
        GameState loaded = gameOnTheBoard();
        Settings loadedSettings = settingsOnTheBoard();
        const FileResult load = loadGameFile(file, loaded, loadedSettings);
        ASSERT_TRUE(load.ok) << load.error;
        GameState expected = saved;
        // Undo, redo and the hint do not survive a save: a loaded game starts with none of them.
        expected.history.top = expected.history.redoCount = expected.hintX = expected.hintY = 0;
        expectSameGame(loaded, loadedSettings, expected, knownSettings());
    }
}

TEST_F(SavedGameFile, SavingAgainReplacesTheEarlierFileAndLeavesNothingElse)
{
    const fs::path file = earlierSave();
    const std::vector<uint8_t> userFile{'k', 'e', 'e', 'p'};
    // This is the name a save might pick for its temporary file. It belongs to the user here, so
    // it must be neither overwritten nor removed.
    writeBytes(folder_ / "game.sav.tmp", userFile);

    ASSERT_TRUE(saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard()).ok);

    GameState loaded;
    Settings loadedSettings;
    ASSERT_TRUE(loadGameFile(file, loaded, loadedSettings).ok);
    EXPECT_EQ(loaded.boardSize, 10);
    EXPECT_EQ(loaded.cell(6, 6), CellComputer);
    EXPECT_EQ(contentOf(folder_ / "game.sav.tmp"), userFile) << "a file of the user's was taken as temporary";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

// One way to spoil a sound file: it is cut or padded with zeros to length, then the byte at offset
// is set to value. An offset of SIZE_MAX lies past every length, so only the length changes.
struct BadFile {
    const char* name;
    std::size_t length;
    std::size_t offset;
    uint8_t value;
};

// Adds the parameter to the shared fixture, so each bad file runs as a test with its own folder.
class RefusedFile : public SavedGameFile, public testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFile, LeavesTheGameOnTheBoardAsItWas)
{
    // Starting from a sound file leaves the one change as the only reason for a refusal.
    const SavedGameBytes sound = encodeSavedGame(savedGameOf(knownGame(GameResult::ComputerFive), knownSettings()));
    std::vector<uint8_t> bytes(sound.begin(), sound.end());
    bytes.resize(GetParam().length, 0);
    if (GetParam().offset < bytes.size())
        bytes[GetParam().offset] = GetParam().value;
    const fs::path file = folder_ / "bad.sav";
    writeBytes(file, bytes);

    GameState state = gameOnTheBoard();
    Settings settings = settingsOnTheBoard();
    const FileResult load = loadGameFile(file, state, settings);

    EXPECT_FALSE(load.ok);
    EXPECT_FALSE(load.error.empty());
    expectSameGame(state, settings, gameOnTheBoard(), settingsOnTheBoard());
}

// Cell offsets are 28 + 102 * first + second, so 28 + 4 * 102 + 4 = 440 is cell 4,4.
// InPlayWithAFive keeps the computer's five on the board but sets the result to 0, so the two
// disagree. MoveNumberHuge sets the top byte of a little-endian number to 0x7f, which makes it at
// least 2130706432. The names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SavedGameFile, RefusedFile,
                         testing::Values(BadFile{"Short", 10000, SIZE_MAX, 0}, BadFile{"Long", 10433, SIZE_MAX, 0},
                                         BadFile{"Size4", 10432, 0, 4}, BadFile{"Result3", 10432, 16, 3},
                                         BadFile{"CellCode7", 10432, 28 + 4 * 102 + 4, 7},
                                         BadFile{"Skill0", 10432, 20, 0}, BadFile{"Skin18", 10432, 24, 18},
                                         BadFile{"BorderCodeInside", 10432, 28 + 4 * 102 + 4, 255},
                                         BadFile{"StoneBeyondTheBorder", 10432, 28 + 9 * 102 + 9, 1},
                                         BadFile{"InPlayWithAFive", 10432, 16, 0},
                                         BadFile{"MoveNumberHuge", 10432, 7, 0x7f}),
                         [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

TEST_F(SavedGameFile, UnreadableFilesGiveTheSystemsTextAndChangeNothing)
{
    const std::pair<fs::path, int> cases[] = {{folder_ / "missing.sav", ENOENT}};
    for (const auto& [file, error] : cases) {
        GameState state = gameOnTheBoard();
        Settings settings = settingsOnTheBoard();

        const FileResult load = loadGameFile(file, state, settings);

        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.error, systemText(error)) << file;
        expectSameGame(state, settings, gameOnTheBoard(), settingsOnTheBoard());
    }
}

TEST_F(SavedGameFile, AMuchLongerFileIsRefusedWithoutAWrongLength)
{
    const fs::path file = folder_ / "big.sav";
    // A reader that stops one byte past the expected 10432 has seen 10433 bytes. The message may
    // say the file is longer but must not give that count as its length, which is 50000.
    writeBytes(file, std::vector<uint8_t>(50000, 0));
    GameState state = gameOnTheBoard();
    Settings settings = settingsOnTheBoard();

    const FileResult load = loadGameFile(file, state, settings);

    EXPECT_FALSE(load.ok);
    EXPECT_NE(load.error.find("longer"), std::string::npos) << load.error;
    EXPECT_EQ(load.error.find("10433"), std::string::npos) << load.error;
}

TEST_F(SavedGameFile, SaveIntoAFolderThatIsNotThereFails)
{
    const fs::path file = earlierSave();
    // A regular file used as a folder in the path gives ENOTDIR, while a name that does not exist
    // gives ENOENT.
    writeBytes(folder_ / "notes", {'x'});
    earlier_ = contentOf(file);

    const std::pair<fs::path, int> cases[] = {{folder_ / "gone" / "game.sav", ENOENT},
                                              {folder_ / "notes" / "game.sav", ENOTDIR}};
    for (const auto& [target, error] : cases) {
        const FileResult save = saveGameFile(target, gameOnTheBoard(), settingsOnTheBoard());
        EXPECT_FALSE(save.ok);
        EXPECT_EQ(save.error, systemText(error)) << target;
    }
    EXPECT_EQ(contentOf(file), earlier_);
    // The two entries are the earlier save and the notes, so the failed save did not create the
    // missing folder either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(SavedGameFile, NameAsLongAsTheSystemAllowsIsSaved)
{
    // 252 bytes with ".sav": no room for a temporary name made by adding to it.
    const fs::path file = folder_ / (std::string(248, 'g') + ".sav");

    // Adding ".tmp" would make 256 bytes, one more than the 255 that common file systems allow, so
    // the save needs a temporary name that does not grow with the file's.
    const FileResult save = saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard());

    ASSERT_TRUE(save.ok) << save.error;
    EXPECT_EQ(contentOf(file), NewContent());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

#ifdef __unix__
// Anything but a regular file is refused at once, by a load and by a save, and kept as it
// was: a FIFO with no writer would block a reader for ever, and a save would replace it.
TEST_F(SavedGameFile, FifoDeviceOrFolderIsRefusedAtOnceAndKept)
{
    // A FIFO that blocked would hold the test up: the alarm ends it instead.
    constexpr unsigned WatchdogSeconds = 2;
    ::alarm(WatchdogSeconds);
    ASSERT_EQ(::mkfifo((folder_ / "fifo.sav").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.sav");
    // A relative target is resolved from the folder that holds the link, so the bare name finds
    // the FIFO beside it.
    fs::create_symlink("fifo.sav", folder_ / "to-fifo.sav");
    fs::create_symlink("/dev/null", folder_ / "to-device.sav");
    // status follows links, so for the two links this gives the kind of what they point to.
    const auto kindOf = [](const fs::path& path) { return fs::status(path).type(); };
    const char* const names[] = {"fifo.sav", "folder.sav", "to-fifo.sav", "to-device.sav"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const fs::path file = folder_ / name;
        const fs::file_type kind = kindOf(file);
        GameState state = gameOnTheBoard();
        Settings settings = settingsOnTheBoard();

        const FileResult load = loadGameFile(file, state, settings);
        EXPECT_FALSE(load.ok);
        EXPECT_TRUE(load.notRegularFile);
        expectSameGame(state, settings, gameOnTheBoard(), settingsOnTheBoard());

        const FileResult save = saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard());
        EXPECT_FALSE(save.ok);
        EXPECT_TRUE(save.notRegularFile);
        EXPECT_EQ(kindOf(file), kind);
    }
    // symlink_status looks at the link itself. The check by kind above would also pass if the link
    // had been replaced by another device.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "to-device.sav")));
    EXPECT_TRUE(fs::is_character_file(fs::status("/dev/null")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 4);
    ::alarm(0);
}
#endif

#ifdef __unix__
TEST_F(SavedGameFile, UnwritableFolderOrFileKeepsTheEarlierSave)
{
    // Root passes over permission bits, so without this the saves below would succeed when the
    // tests run as root. It lasts until the test body ends.
    const test::PermissionsHold hold;
    ASSERT_TRUE(hold.holds()) << "permissions cannot be made to bind this process";
    const fs::path file = earlierSave();

    // The folder can still be written, so a rename could replace the file. The save must respect
    // the file's own read-only mode and fail.
    fs::permissions(file, fs::perms::owner_read);
    FileResult save = saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard());
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, systemText(EACCES));
    expectEarlierSaveIntact(file);

    // Now neither way is open: the file is still read-only and the folder takes no new entry. Read
    // and execute stay on so that the check can list the folder and open the file.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    save = saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard());
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, systemText(EACCES));
    expectEarlierSaveIntact(file);
}

TEST_F(SavedGameFile, FolderWithoutRoomForANewFileGetsAWritableFileWrittenInPlace)
{
    const test::PermissionsHold hold;
    ASSERT_TRUE(hold.holds()) << "permissions cannot be made to bind this process";
    const fs::path file = earlierSave();
    // Only the folder is closed here; the file keeps its write permission. No temporary file can
    // be made beside it, so the save has to write into the file itself.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);

    const FileResult save = saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard());

    ASSERT_TRUE(save.ok) << save.error;
    EXPECT_EQ(contentOf(file), NewContent());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SavedGameFile, SavingOntoALinkWritesTheFileItPointsToAndKeepsTheLink)
{
    struct Case {
        const char* name;
        fs::path link;
        // Stored in the link exactly as given, so it may be relative or absolute; read_symlink
        // must give back the same text afterwards.
        fs::path pointsTo;
        fs::path written; // the file that must hold the game
        // Whether a game is saved at the target first. It differs from the new one, so finding the
        // new content there proves that this save wrote it.
        bool existed;
    };
    fs::create_directory(folder_ / "real");
    // The third case links to this link, so the save has to follow two steps to reach
    // real/three.sav.
    fs::create_symlink("real/three.sav", folder_ / "middle.sav");
    const Case cases[] = {
        {"relative link into another folder", "one.sav", "real/one.sav", "real/one.sav", true},
        {"absolute link", "two.sav", folder_ / "real/two.sav", "real/two.sav", true},
        {"link to a link", "three.sav", "middle.sav", "real/three.sav", true},
        {"link to a file not there yet", "four.sav", "real/four.sav", "real/four.sav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.existed) {
            ASSERT_TRUE(saveGameFile(folder_ / c.written, knownGame(GameResult::HumanFive), knownSettings()).ok);
        }
        fs::create_symlink(c.pointsTo, folder_ / c.link);

        const FileResult save = saveGameFile(folder_ / c.link, gameOnTheBoard(), settingsOnTheBoard());

        ASSERT_TRUE(save.ok) << save.error;
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / c.link)));
        EXPECT_EQ(fs::read_symlink(folder_ / c.link), c.pointsTo);
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(folder_ / c.written)));
        EXPECT_EQ(contentOf(folder_ / c.written), NewContent());
    }
    // A temporary file may be made beside the link or beside its target, so both folders are
    // searched.
    for (const fs::path& inside : {folder_, folder_ / "real"})
        for (const fs::directory_entry& entry : fs::directory_iterator(inside))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " is left behind";
}

TEST_F(SavedGameFile, SaveFlushesTheFileBeforeItsRenameAndTheFolderAfterIt)
{
    const fs::path file = earlierSave();
    std::vector<std::string> flushes;
    const test::SyncWatch watch([&](int fd) {
        // The watch receives only a descriptor; on Linux this link in /proc names the file or
        // folder it has open.
        const fs::path open = fs::read_symlink("/proc/self/fd/" + std::to_string(fd));
        // Until the rename the target's name still leads to the earlier bytes, so its content
        // tells which side of the rename a flush falls on.
        const std::string when = contentOf(file) == earlier_ ? "before the rename" : "after the rename";
        if (fs::is_directory(open))
            flushes.push_back(std::string(fs::equivalent(open, folder_) ? "the folder " : "another folder ") + when);
        else
            flushes.push_back(std::string(open.filename() == file.filename() ? "the file " : "a new file ") + when);
    });

    ASSERT_TRUE(saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard()).ok);

    // The order matters after a crash: the new content must be on disk before the name leads to
    // it, and the folder's flush then makes the rename itself last.
    EXPECT_EQ(flushes, (std::vector<std::string>{"a new file before the rename", "the folder after the rename"}));
    EXPECT_EQ(contentOf(file), NewContent());
}

// Lowers the largest file this process may write, so a write fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with EFBIG instead, so this has to come before the limit is lowered.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit goes down. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the limit back when it ended, while the original was still meant to hold it
    // down.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SavedGameFile, FailingWriteKeepsTheEarlierSave)
{
    const fs::path file = earlierSave();
    FileResult save;
    {
        // 4096 bytes are less than the 10432 of a save, so the write fails partway. The block ends
        // the limit before the checks run.
        const FileSizeLimit limit(4096);
        save = saveGameFile(file, gameOnTheBoard(), settingsOnTheBoard());
    }

    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, systemText(EFBIG));
    expectEarlierSaveIntact(file);
}
#endif

} // namespace
} // namespace quintora::test
