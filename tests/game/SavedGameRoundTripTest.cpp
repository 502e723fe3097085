// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every position that play can reach saves and loads unchanged: seeded random games
// through the real turn code, with undo, redo, hints, loads and new games, each position
// encoded and decoded, and some of them written to a file and read back.
#include "BoardFixtures.h"
#include "game/Hint.h"
#include "game/SavedGame.h"
#include "game/UndoRedo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <system_error>

namespace quintora::test {
namespace {
namespace fs = std::filesystem;

bool sameSnapshot(const SavedGame& a, const SavedGame& b)
{
    return a.boardSize == b.boardSize && a.moveNumber == b.moveNumber && a.moveX == b.moveX && a.moveY == b.moveY
           && a.gameResult == b.gameResult && a.skillLevel == b.skillLevel && a.skinIndex == b.skinIndex
           && a.board == b.board;
}

class TemporaryFolder {
public:
    TemporaryFolder()
        : path_(fs::temp_directory_path() / ("quintora-roundtrip-" + std::to_string(std::random_device{}())))
    {
        fs::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(SavedGameRoundTrip, EveryPositionOfRandomGamesLoadsAsItWasSaved)
{
    constexpr int Games = 400;
    constexpr int StepsPerGame = 100;
    constexpr int FileEvery = 100; // steps between real files; the rest go through memory
    const TemporaryFolder folder;
    auto state = std::make_unique<GameState>();
    auto reloaded = std::make_unique<GameState>();
    RecordingView view;
    std::map<GameResult, int> positions; // by result
    int files = 0;
    int step = 0;

    for (int game = 0; game < Games; ++game) {
        Random dice(static_cast<uint32_t>(game) + 101);
        Random engine(static_cast<uint32_t>(game) * 7919 + 5);
        // Small boards fill up and end in draws; a few large ones reach the far border.
        state->boardSize = dice(5) == 0 ? 5 + dice(31) : 5 + dice(3);
        Settings settings{.skillLevel = 1 + dice(3), .skinIndex = dice(2) == 0 ? 1 + dice(8) : 10 + dice(8)};
        newGame(*state, settings, view);

        for (int turn = 0; turn < StepsPerGame; ++turn, ++step) {
            const int32_t action = dice(100);
            if (action < 15) {
                playAt(*state, settings, engine, view, dice(state->boardSize) + 1, dice(state->boardSize) + 1);
            } else if (action < 72) {
                // The human plays where the hint points, so that the human's fives come too.
                showHint(*state, settings, engine, view);
                playAt(*state, settings, engine, view, state->hintX, state->hintY);
            } else if (action < 82)
                undoTurn(*state, view);
            else if (action < 91)
                redoTurn(*state, view);
            else if (action < 96)
                showHint(*state, settings, engine, view);
            else if (action < 99)
                newGame(*state, settings, view);
            view.calls.clear();
            // Saving needs a move; before it the last move may still name a cell of the
            // game before, on a larger board.
            if (state->moveNumber == 0)
                continue;

            const SavedGame saved = savedGameOf(*state, settings);
            const LoadResult loaded = decodeSavedGame(encodeSavedGame(saved));
            ASSERT_TRUE(loaded.game) << "game " << game << ", step " << turn << " (size " << state->boardSize
                                     << ", result " << state->gameResult << "): " << loaded.error;
            ASSERT_TRUE(sameSnapshot(*loaded.game, saved)) << "game " << game << ", step " << turn;
            ++positions[state->gameResult];

            if (action == 99) {
                // The player loads what was just saved and plays on from there.
                applySavedGame(*loaded.game, *state, settings);
            } else if (step % FileEvery == 0) {
                const fs::path file = folder.path() / "game.sav";
                const FileResult save = saveGameFile(file, *state, settings);
                ASSERT_TRUE(save.ok) << save.error;
                Settings reloadedSettings;
                const FileResult load = loadGameFile(file, *reloaded, reloadedSettings);
                ASSERT_TRUE(load.ok) << "game " << game << ", step " << turn << ": " << load.error;
                ASSERT_TRUE(sameSnapshot(savedGameOf(*reloaded, reloadedSettings), saved));
                ++files;
            }
        }
    }
    // The run must reach every kind of end, not only games in play.
    for (const GameResult result :
         {GameResult::InPlay, GameResult::HumanFive, GameResult::ComputerFive, GameResult::FullBoard})
        EXPECT_GT(positions[result], 100) << "result " << result;
    EXPECT_GT(files, 200);
}

} // namespace
} // namespace quintora::test
