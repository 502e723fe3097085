#include "history/SavedGame.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>

using namespace quintora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const LoadResult loaded = DecodeSavedGame(std::span<const uint8_t>(data, size));
    if (!loaded.game) {
        FUZZ_CHECK(!loaded.error.empty());
        return 0;
    }
    // An accepted file is one the game can show, and saving it again gives the same bytes.
    const SavedGame& game = *loaded.game;
    FUZZ_CHECK(loaded.error.empty());
    FUZZ_CHECK(game.BoardSize >= MinBoardSize && game.BoardSize <= MaxBoardSize);
    FUZZ_CHECK(game.MoveX >= 0 && game.MoveX <= game.BoardSize);
    FUZZ_CHECK(game.MoveY >= 0 && game.MoveY <= game.BoardSize);
    const SavedGameBytes again = EncodeSavedGame(game);
    FUZZ_CHECK(size == again.size() && std::equal(again.begin(), again.end(), data));
    return 0;
}
