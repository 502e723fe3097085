// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameRecord.h"
#include "tests/fuzz/FuzzCheck.h"

#include <memory>
#include <string_view>

using namespace quintora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const RecordReading reading = readGameRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.record) {
        FUZZ_CHECK(reading.line >= 1);
        return 0;
    }
    // An accepted record plays on the board as read, and written again it reads the same.
    const GameRecord& record = *reading.record;
    FUZZ_CHECK(record.boardSize >= MinBoardSize && record.boardSize <= MaxBoardSize);
    auto state = std::make_unique<GameState>();
    applyGameRecord(record, *state);
    FUZZ_CHECK(state->stoneCount == static_cast<int32_t>(record.moves.size()));
    const RecordReading again = readGameRecord(writeGameRecord(recordOfGame(*state)));
    FUZZ_CHECK(again.record && again.record->moves == record.moves && again.record->boardSize == record.boardSize);
    return 0;
}
