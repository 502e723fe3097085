// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameRecord.h"

#include "BoardFixtures.h"
#include "game/UndoRedo.h"

#include <gtest/gtest.h>

#include <fstream>
#ifdef __unix__
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <sstream>

namespace quintora::test {
namespace {

namespace fs = std::filesystem;

// Checks that a game written as a Piskvorky text record and read back is the same game, down to
// its undo steps, and that records which cannot be played are refused. playedGame makes a finished
// game from a seed, recordOfGame and writeGameRecord turn it into text, readGameRecord gives back
// a record or a fault with its line, and applyGameRecord puts a record on a board. saveRecordFile
// and loadRecordFile take a game through a file, where a refusal must leave the game on the board
// as it was.
const fs::path Records = fs::path(QUINTORA_SOURCE_DIR) / "tests" / "game" / "records";

// Binary mode keeps CR LF line ends as they are on every platform. A file that cannot be opened
// gives an empty text, which readGameRecord refuses, so a missing sample record fails at the
// caller's first ASSERT.
std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A whole game at level 1 from a fixed seed, long enough to need many undo steps.
std::unique_ptr<GameState> playedGame(int32_t size, uint32_t seed)
{
    auto state = newBoard(size);
    Settings settings{.skillLevel = 1, .skinIndex = 1, .frameStyle = FrameStyle::Classic, .musicOn = 0, .soundOn = 0};
    Random random(seed);
    // The presses draw from a generator of their own, so the number of draws the computer's
    // replies take does not shift them.
    Random humanChoice(seed + 1);
    RecordingView view;
    // The number of presses is not known ahead, since a press may hit a taken cell; only a result
    // ends the loop.
    while (!state->isOver())
        playAt(*state, settings, random, view, humanChoice(size) + 1, humanChoice(size) + 1);
    return state;
}

// Undo down to the first turn, comparing each step.
void expectSameUndoSteps(GameState& played, GameState& loaded)
{
    RecordingView view;
    // A failed ASSERT returns from this helper only, so the calling test still goes on to its own
    // cleanup.
    ASSERT_TRUE(sameGame(played, loaded));
    // The played game's top counts the steps for both games. The loaded one is undone in step with
    // it, so a record that is missing or wrong shows at the first undo that reaches it.
    while (played.history.top > 0) {
        undoTurn(played, view);
        undoTurn(loaded, view);
        ASSERT_TRUE(sameGame(played, loaded)) << "after undo down to record " << played.history.top;
        EXPECT_EQ(played.moveX, loaded.moveX);
    }
}

TEST(GameRecord, AGameSavedAndOpenedGivesTheSameBoardAndUndoSteps)
{
    // 5 and 35 are the smallest and largest sizes tried here, and the refused records below show 4
    // and 36 turned away. The first pair spells out its type because the braces after it have none
    // to deduce from.
    for (const auto& [size, seed] : {std::pair{5, 3u}, {10, 7u}, {15, 11u}, {35, 5u}}) {
        SCOPED_TRACE("size " + std::to_string(size));
        auto played = playedGame(size, seed);
        const std::string text = writeGameRecord(recordOfGame(*played));
        EXPECT_TRUE(text.starts_with("Piskvorky " + std::to_string(size) + "x" + std::to_string(size) + ", 0:0, 0\n"));
        const RecordReading reading = readGameRecord(text);
        ASSERT_TRUE(reading.record.has_value());
        // The board starts at the default size, so applying the record has to set the size as well
        // as the stones.
        auto loaded = newBoard(DefaultBoardSize);
        loaded->stats = played->stats;
        applyGameRecord(*reading.record, *loaded);
        EXPECT_EQ(loaded->moveX, played->moveX);
        EXPECT_EQ(loaded->moveY, played->moveY);
        expectSameUndoSteps(*played, *loaded);
    }
}

TEST(GameRecord, ThroughTheDiskAndBackNothingChanges)
{
    auto played = playedGame(15, 21);
    const fs::path file = fs::path(::testing::TempDir()) / "round-trip.psq";
    ASSERT_TRUE(saveRecordFile(file, *played).ok);
    // A 10 x 10 board receives a 15 x 15 game, so a size left over from before the load would
    // show.
    auto loaded = newBoard(10);
    loaded->stats = played->stats;
    ASSERT_TRUE(loadRecordFile(file, *loaded).file.ok);
    expectSameUndoSteps(*played, *loaded);
    fs::remove(file);
}

// A record of our own arena (bench/arena, Master against level 3, which Master won as the
// first side) opens as the human's win, and is written back to the same bytes.
TEST(GameRecord, TheArenasRecordOpensAndIsWrittenBackTheSame)
{
    const std::string text = contentOf(Records / "arena-15.psq");
    const RecordReading arena = readGameRecord(text);
    ASSERT_TRUE(arena.record.has_value());
    // 23 moves are 12 by the first side and 11 by the second, so the first side, which is the
    // human once loaded, made the last one.
    ASSERT_EQ(arena.record->moves.size(), 23u);
    auto state = newBoard(10);
    applyGameRecord(*arena.record, *state);
    EXPECT_EQ(state->boardSize, 15);
    EXPECT_EQ(state->gameResult, GameResult::HumanFive);
    EXPECT_EQ(state->history.top, 23);

    // The times and closing lines are taken from the text itself and added to the record, so that
    // the writer has all it needs to give back every byte.
    GameRecord written = *arena.record;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    // The count is tested before getline. The other way round, the loop would read the first
    // closing line and drop it before stopping.
    for (std::size_t i = 0; i < written.moves.size() && std::getline(lines, line); ++i)
        written.milliseconds.push_back(std::stoll(line.substr(line.rfind(',') + 1)));
    while (std::getline(lines, line))
        written.closingLines.push_back(line);
    EXPECT_EQ(writeGameRecord(written), text);
}

TEST(GameRecord, ReadsTheManagersLayoutWithTheirTrailingLines)
{
    const RecordReading manager = readGameRecord(contentOf(Records / "manager-15.psq"));
    ASSERT_TRUE(manager.record.has_value());
    EXPECT_EQ(manager.record->boardSize, 15);
    ASSERT_EQ(manager.record->moves.size(), 15u);
    // The brackets around the Cell are needed: the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(manager.record->moves.front(), (Cell{8, 8}));
    EXPECT_EQ(manager.record->moves.back(), (Cell{7, 9}));

    auto state = newBoard(10);
    applyGameRecord(*manager.record, *state);
    EXPECT_EQ(state->boardSize, 15);
    EXPECT_EQ(state->cell(8, 8), CellHuman);
    EXPECT_EQ(state->cell(9, 9), CellComputer);
    EXPECT_EQ(state->history.top, 15);
    // Odd moves are the human's and even ones the computer's: of 15 moves 8 are human, which is
    // the move number. The game is in play with the human's stone on top, so the computer's reply
    // is still due.
    EXPECT_EQ(state->moveNumber, 8);
    EXPECT_EQ(state->stoneCount, 15);
    EXPECT_EQ(state->gameResult, GameResult::InPlay);
    // Written again, the moves come back the same.
    const RecordReading again = readGameRecord(writeGameRecord(recordOfGame(*state)));
    ASSERT_TRUE(again.record.has_value());
    EXPECT_EQ(again.record->moves, manager.record->moves);

    const RecordReading crlf = readGameRecord(contentOf(Records / "crlf-10.psq"));
    ASSERT_TRUE(crlf.record.has_value());
    EXPECT_EQ(crlf.record->boardSize, 10);
    EXPECT_EQ(crlf.record->moves, (std::vector<Cell>{{5, 5}, {6, 6}, {5, 6}}));
}

TEST(GameRecord, AFiveEndsTheLoadedGameAsInPlay)
{
    // The human's five on row 1; the computer's stones on row 3.
    const RecordReading reading =
        readGameRecord("Piskvorky 10x10, 11:11, 0\n1,1\n1,3\n2,1\n2,3\n3,1\n3,3\n4,1\n4,3\n5,1\n");
    ASSERT_TRUE(reading.record.has_value());
    auto state = newBoard(10);
    applyGameRecord(*reading.record, *state);
    EXPECT_EQ(state->gameResult, GameResult::HumanFive);
    EXPECT_EQ(state->history.last().result, GameResult::HumanFive);
    EXPECT_EQ(state->history.last().player, CellHuman);
    RecordingView view;
    // The five ended the turn before any reply, so this undo takes back one record, from 9 to 8,
    // and leaves the computer's fourth stone standing.
    undoTurn(*state, view);
    EXPECT_EQ(state->gameResult, GameResult::InPlay);
    EXPECT_EQ(state->history.top, 8);
    EXPECT_EQ(state->cell(5, 1), CellEmpty);
}

TEST(GameRecord, RefusesRecordsItCannotPlayAndNamesTheLine)
{
    const struct {
        const char* text;
        RecordFault fault;
        int line;
    } refused[] = {
        {"", RecordFault::Board, 1},
        {"5,5,0\n", RecordFault::Board, 1},
        {"Piskvorky 15x20, 11:11, 0\n1,1,0\n", RecordFault::Board, 1},
        {"Piskvorky 4x4, 11:11, 0\n1,1,0\n", RecordFault::Board, 1},
        {"Piskvorky 36x36, 11:11, 0\n1,1,0\n", RecordFault::Board, 1},
        {"Piskvorky x15, 11:11, 0\n", RecordFault::Board, 1},
        {"Piskvorky 15x15, 11:11, 0\n1,1,0\n16,2,0\n", RecordFault::Move, 3},
        {"Piskvorky 15x15, 11:11, 0\n1,1,0\n0,2,0\n", RecordFault::Move, 3},
        {"Piskvorky 15x15, 11:11, 0\n1,1,0\n2,2,0\n1,1,0\n", RecordFault::Move, 4},
        {"Piskvorky 10x10, 11:11, 0\n1,1\n1,3\n2,1\n2,3\n3,1\n3,3\n4,1\n4,3\n5,1\n9,9\n", RecordFault::AfterFive, 11},
    };
    for (const auto& test : refused) {
        SCOPED_TRACE(test.text);
        const RecordReading reading = readGameRecord(test.text);
        EXPECT_FALSE(reading.record.has_value());
        EXPECT_EQ(reading.fault, test.fault);
        EXPECT_EQ(reading.line, test.line);
    }
    // A line that is no move ends the moves, as the managers' names and result code do.
    const RecordReading stopped = readGameRecord("Piskvorky 15x15, 11:11, 0\n1,1,0\nname\n2,2,0\n");
    ASSERT_TRUE(stopped.record.has_value());
    // The 2,2 after the name has the form of a move but is not taken, since reading moves does not
    // start again once it has stopped.
    EXPECT_EQ(stopped.record->moves.size(), 1u);
}

TEST(GameRecord, ARefusedFileLeavesTheGameAsItWas)
{
    auto played = playedGame(10, 4);
    const GameState before = *played;
    const fs::path file = fs::path(::testing::TempDir()) / "refused.psq";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load reads it. The second 1,1 falls on a taken cell.
    std::ofstream(file) << "Piskvorky 10x10, 11:11, 0\n1,1,0\n1,1,0\n";
    const RecordFileResult result = loadRecordFile(file, *played);
    EXPECT_FALSE(result.file.ok);
    ASSERT_TRUE(result.fault.has_value());
    EXPECT_EQ(*result.fault, RecordFault::Move);
    EXPECT_EQ(result.line, 3);
    EXPECT_TRUE(sameGame(before, *played));
    fs::remove(file);
    const RecordFileResult missing = loadRecordFile(file, *played);
    EXPECT_FALSE(missing.file.ok);
    EXPECT_FALSE(missing.file.error.empty());
    EXPECT_TRUE(sameGame(before, *played));
}

#ifdef __unix__
// A FIFO with no writer would block the reader for ever: it is refused at once instead.
TEST(GameRecord, AFifoIsRefusedAtOnceAndKept)
{
    // SIGALRM ends the process by default, so a load that blocked would stop the run after two
    // seconds instead of hanging it.
    constexpr unsigned WatchdogSeconds = 2;
    ::alarm(WatchdogSeconds);
    auto played = playedGame(10, 4);
    const GameState before = *played;
    const fs::path fifo = fs::path(::testing::TempDir()) / "fifo.psq";
    // A FIFO left by an earlier run would make mkfifo fail, because it does not replace an
    // existing name.
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const RecordFileResult result = loadRecordFile(fifo, *played);
    EXPECT_FALSE(result.file.ok);
    EXPECT_TRUE(result.file.notRegularFile);
    EXPECT_TRUE(sameGame(before, *played));
    EXPECT_FALSE(saveRecordFile(fifo, *played).ok);
    EXPECT_TRUE(fs::is_fifo(fs::status(fifo)));
    fs::remove(fifo);
    ::alarm(0);
}
#endif

// The game a record replaces is counted if play finished it; a record that arrives finished
// was counted where it was played and is not counted again when it is left.
TEST(GameRecord, OpeningCountsTheGameLeftAndNeverTheFinishedRecord)
{
    auto played = playedGame(10, 4);
    // Without a finished record the second apply below would have nothing it could wrongly count.
    ASSERT_TRUE(played->isOver());
    const GameRecord record = *readGameRecord(writeGameRecord(recordOfGame(*played))).record;
    auto board = playedGame(10, 9);
    const auto counted = board->stats;
    applyGameRecord(record, *board);
    EXPECT_EQ(board->stats[FinishedGames], counted[FinishedGames] + 1);
    applyGameRecord(record, *board);
    // The board now left holds the finished record, not a game finished by play, so the count
    // stays one above the start.
    EXPECT_EQ(board->stats[FinishedGames], counted[FinishedGames] + 1);
}

} // namespace
} // namespace quintora::test
