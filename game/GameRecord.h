// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Game records in the plain text that gomoku tournament managers read and write: a header
// line with the board's size, then one move a line as "column,row,milliseconds" counted
// from 1, then the manager's own lines (engine names, a result code), which are no moves.
#include "game/GameState.h"
#include "game/SavedGame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintora {

// The stones of one game in the order played; the first is the human's, then they alternate.
struct GameRecord {
    int32_t boardSize = 0;
    std::vector<Cell> moves;
    // What a manager adds when it writes a game: the milliseconds each move took (a move
    // without one is written with 0) and its closing lines (the engines, a result code).
    std::vector<int64_t> milliseconds;
    std::vector<std::string> closingLines;
};

// Why a record was refused, with the line (from 1) that shows it.
enum class RecordFault {
    Board,     // no header, or a board that is not square with 5 to 35 cells a side
    Move,      // a move off the board or on a taken cell
    AfterFive, // the game goes on after a five
};

struct RecordReading {
    std::optional<GameRecord> record;
    RecordFault fault = RecordFault::Board;
    int line = 0;
};

// The moves end at the first line that is not "column,row" with an optional time; the
// lines after it are the manager's and are passed over.
RecordReading readGameRecord(std::string_view text);

// Every move with its time (0 where none is known), then the closing lines.
std::string writeGameRecord(const GameRecord& record);

// The stones played since the last new game or load, up to the turn on the board.
GameRecord recordOfGame(const GameState& state);

// Puts the record's game on the board at its last position with every move in the undo
// history, as if it had been played here; a record's moves must have been read as legal.
// The game it replaces is counted if play finished it; a record that arrives finished is
// not counted again.
void applyGameRecord(const GameRecord& record, GameState& state);

FileResult saveRecordFile(const std::filesystem::path& chosen, const GameState& state);

// A record that cannot be read from the disk (file), or that is refused (fault and line);
// either leaves the game on the board as it was.
struct RecordFileResult {
    FileResult file;
    std::optional<RecordFault> fault;
    int line = 0;
};
RecordFileResult loadRecordFile(const std::filesystem::path& source, GameState& state);

} // namespace quintora
