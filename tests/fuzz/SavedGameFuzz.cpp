// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SavedGame.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>

using namespace quintora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const LoadResult loaded = decodeSavedGame(std::span<const uint8_t>(data, size));
    if (!loaded.game) {
        FUZZ_CHECK(!loaded.error.empty());
        return 0;
    }
    // An accepted file is one the game can show, and saving it again gives the same bytes.
    const SavedGame& game = *loaded.game;
    FUZZ_CHECK(loaded.error.empty());
    FUZZ_CHECK(game.boardSize >= MinBoardSize && game.boardSize <= MaxBoardSize);
    FUZZ_CHECK(game.moveX >= 0 && game.moveX <= game.boardSize);
    FUZZ_CHECK(game.moveY >= 0 && game.moveY <= game.boardSize);
    const SavedGameBytes again = encodeSavedGame(game);
    FUZZ_CHECK(size == again.size() && std::equal(again.begin(), again.end(), data));
    return 0;
}
