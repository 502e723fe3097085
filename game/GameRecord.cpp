// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A record is checked by playing it on a board of its own before the game's board is touched.
#include "game/GameRecord.h"

#include "core/WinningLine.h"
#include "game/RegularFile.h"
#include "game/Statistics.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace quintora {

namespace {

constexpr std::string_view HeaderStart = "Piskvorky ";

// The result is a view into the argument, so the text behind it must outlive it. The carriage
// return counts as a blank so that lines ending in CR LF read like those ending in LF.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Reads a whole decimal number (a sign allowed) from the start of text and moves past it.
bool takeNumber(std::string_view& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // No digits, or a number too large for int, fails and leaves the text where it was. On success
    // "15x15" gives 15 and leaves "x15".
    if (error != std::errc{} || next == text.data())
        return false;
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return true;
}

// "15x15, 11:11, 0" after the opening word: only the size matters here.
std::optional<int32_t> squareSizeOf(std::string_view header)
{
    if (!header.starts_with(HeaderStart))
        return std::nullopt;
    header.remove_prefix(HeaderStart.size());
    int width = 0;
    int height = 0;
    if (!takeNumber(header, width) || !header.starts_with('x'))
        return std::nullopt;
    header.remove_prefix(1);
    if (!takeNumber(header, height) || width != height || width < MinBoardSize || width > MaxBoardSize)
        return std::nullopt;
    return width;
}

// "x,y" or "x,y,time".
std::optional<std::pair<int, int>> moveOf(std::string_view line)
{
    int x = 0;
    int y = 0;
    int time = 0;
    // The comma operator steps over the separator before the second number is read;
    // short-circuiting makes sure that a comma is there to remove.
    if (!takeNumber(line, x) || !line.starts_with(',') || (line.remove_prefix(1), !takeNumber(line, y)))
        return std::nullopt;
    // The time has to be a number for the line to count as a move, but its value is dropped.
    if (line.starts_with(',')) {
        line.remove_prefix(1);
        if (!takeNumber(line, time))
            return std::nullopt;
    }
    // Anything but blanks after the numbers makes the line no move: "3,4,5" is one, "3,4,5,6" is
    // not.
    if (!trimmed(line).empty())
        return std::nullopt;
    return std::pair{x, y};
}

// The index counts from 0, so moves 0, 2 and 4 are the human's. Reading and applying a record both
// use this, so a stone gets the same side in each.
uint8_t sideOfMove(std::size_t index)
{
    return index % 2 == 0 ? CellHuman : CellComputer;
}

RecordReading refused(RecordFault fault, int line)
{
    return {std::nullopt, fault, line};
}

} // namespace

RecordReading readGameRecord(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a closing newline, substr takes all that is left. Blank lines are kept in the
        // list so that an index plus one stays the line number.
        lines.push_back(trimmed(text.substr(0, end)));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    const std::optional<int32_t> size = lines.empty() ? std::nullopt : squareSizeOf(lines[0]);
    if (!size)
        return refused(RecordFault::Board, 1);

    GameRecord record;
    record.boardSize = *size;
    Position board;
    board.boardSize = *size;
    writeBorder(board);
    bool fiveMade = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto move = moveOf(lines[i]);
        if (!move)
            break;
        const int lineNumber = static_cast<int>(i) + 1;
        // Tested only once the line has parsed as a move, so closing lines may follow a five but a
        // further move may not.
        if (fiveMade)
            return refused(RecordFault::AfterFive, lineNumber);
        const auto [x, y] = *move;
        // The range test comes first because cell() may be asked only about coordinates on the
        // board; it also makes the narrowing to 16 bits below lossless.
        if (!board.isPlayCell(x, y) || board.cell(x, y) != CellEmpty)
            return refused(RecordFault::Move, lineNumber);
        // The side comes from the number of moves stored so far, so this has to run before the
        // push.
        board.cell(x, y) = sideOfMove(record.moves.size());
        record.moves.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(y)});
        fiveMade = hasFiveThrough(board, x, y);
    }
    // Callers tell success by the record being present; the fault here is only a filler.
    return {std::move(record), RecordFault::Board, 0};
}

std::string writeGameRecord(const GameRecord& record)
{
    // The two zeros after the size say that no computer level of the manager's played;
    // the last zero, that the first side began.
    std::ostringstream out;
    out << HeaderStart << record.boardSize << 'x' << record.boardSize << ", 0:0, 0\n";
    for (std::size_t i = 0; i < record.moves.size(); ++i)
        out << record.moves[i].x << ',' << record.moves[i].y << ','
            << (i < record.milliseconds.size() ? record.milliseconds[i] : 0) << '\n';
    for (const std::string& line : record.closingLines)
        out << line << '\n';
    return out.str();
}

GameRecord recordOfGame(const GameState& state)
{
    GameRecord record;
    record.boardSize = state.boardSize;
    // Entries count from 1, and top is the last turn still on the board, so turns taken back are
    // left out.
    for (int32_t i = 1; i <= state.history.top; ++i) {
        const MoveRecord& move = state.history.records[static_cast<std::size_t>(i)];
        // Skips the (0, 0) entry that stands for a computer turn that found no free cell.
        if (state.isPlayCell(move.x, move.y))
            record.moves.push_back({static_cast<uint16_t>(move.x), static_cast<uint16_t>(move.y)});
    }
    return record;
}

void applyGameRecord(const GameRecord& record, GameState& state)
{
    // Has to come first, while the state still holds the result of the game being replaced.
    countFinishedGame(state);
    state.board.fill(CellEmpty);
    state.boardSize = record.boardSize;
    writeBorder(state);
    forgetHistory(state);
    state.gameResult = GameResult::InPlay;
    state.moveNumber = 0;
    state.stoneCount = 0;
    state.moveX = 0;
    state.moveY = 0;
    // Stops when the history is full, so that every stone placed has its entry.
    for (std::size_t i = 0; i < record.moves.size() && state.history.top < HistoryCapacity; ++i) {
        const Cell move = record.moves[i];
        const uint8_t side = sideOfMove(i);
        state.cell(move.x, move.y) = side;
        state.moveX = move.x;
        state.moveY = move.y;
        ++state.stoneCount;
        // Only the human's stones raise the turn number: five moves give a stone count of 5 and a
        // turn number of 3.
        if (side == CellHuman)
            countUp(state.moveNumber);
        // Set before the append, because each history entry carries the result as it stood after
        // its move.
        if (hasFiveThrough(state, move.x, move.y))
            state.gameResult = side == CellHuman ? GameResult::HumanFive : GameResult::ComputerFive;
        state.history.append({move.x, move.y, side, state.gameResult});
    }
    // A board filled by the human's stone ends with the computer's turn that found no cell,
    // as in play.
    if (!state.isOver() && state.stoneCount == state.boardSize * state.boardSize) {
        state.gameResult = GameResult::FullBoard;
        // On a 5x5 board the 25th stone is the human's, so an extra computer entry carries the
        // draw; on 6x6 the 36th is the computer's, and its own entry is marked.
        if (state.history.last().player == CellHuman && state.history.top < HistoryCapacity)
            state.history.append({0, 0, CellComputer, GameResult::FullBoard});
        else
            state.history.last().result = GameResult::FullBoard;
    }
    // Read after the full-board step so that a draw counts as finished too. An unfinished record
    // leaves this false, and play that ends it is counted as usual.
    state.arrivedFinished = state.isOver();
}

FileResult saveRecordFile(const std::filesystem::path& chosen, const GameState& state)
{
    // Kept in a variable because the span below only points at its bytes.
    const std::string text = writeGameRecord(recordOfGame(state));
    return writeFileSafely(chosen, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

RecordFileResult loadRecordFile(const std::filesystem::path& source, GameState& state)
{
    const OpenedFile in = openRegularFile(source);
    if (in.notRegularFile)
        return {{false, std::make_error_code(std::errc::invalid_argument).message(), true}, std::nullopt, 0};
    if (!in.file)
        return {{false, std::error_code(in.error, std::generic_category()).message()}, std::nullopt, 0};
    // The largest board's game with long times and the manager's lines is far below this.
    constexpr std::size_t MaxRecordBytes = 1 << 20;
    std::string text(MaxRecordBytes + 1, '\0');
    // Cleared so that a number found after a failed read does not stem from an earlier call.
    errno = 0;
    const std::size_t got = std::fread(text.data(), 1, text.size(), in.file.get());
    // A short count is normal at the end of the file; only the stream's error flag marks a
    // failure.
    if (std::ferror(in.file.get()))
        return {{false, std::error_code(errno, std::generic_category()).message()}, std::nullopt, 0};
    text.resize(got);
    const RecordReading reading = readGameRecord(text);
    // The message stays empty, since the fault and line tell the cause. The game's state is first
    // touched after this test, so every earlier return leaves it as it was.
    if (!reading.record)
        return {{false, {}}, reading.fault, reading.line};
    applyGameRecord(*reading.record, state);
    return {{true, {}}, std::nullopt, 0};
}

} // namespace quintora
