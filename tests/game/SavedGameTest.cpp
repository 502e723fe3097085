// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SavedGame.h"

#include "SavedGameFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace quintora::test {
namespace {

using test::knownGame;
using test::knownSettings;

// Puts four bytes together, lowest first: 04 03 02 01 gives 0x01020304. The top byte is widened to
// unsigned before the shift, since 0x80 or more shifted by 24 would not fit a signed int. The
// caller must leave four bytes from offset on.
int32_t littleEndianAt(const SavedGameBytes& bytes, std::size_t offset)
{
    return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16
                                | static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

TEST(SavedGameLayout, FieldsLieAtTheirOffsetsLeastSignificantByteFirst)
{
    GameState state = knownGame(GameResult::ComputerFive);
    // Far more than the 8 human stones allow, which does no harm here because these bytes are only
    // encoded and not decoded again.
    state.moveNumber = 0x01020304; // four different bytes show their order
    const SavedGameBytes bytes = encodeSavedGame(savedGameOf(state, knownSettings()));

    // Seven header fields of 4 bytes make 28, and the board adds 102 * 102 = 10404.
    ASSERT_EQ(bytes.size(), 10432u);
    EXPECT_EQ(littleEndianAt(bytes, 0), 7);
    EXPECT_EQ(bytes[4], 0x04);
    EXPECT_EQ(bytes[5], 0x03);
    EXPECT_EQ(bytes[6], 0x02);
    EXPECT_EQ(bytes[7], 0x01);
    // The two coordinates differ, so a swap of x and y in the header would show.
    EXPECT_EQ(littleEndianAt(bytes, 8), 3);
    EXPECT_EQ(littleEndianAt(bytes, 12), 5);
    EXPECT_EQ(littleEndianAt(bytes, 16), 2);
    EXPECT_EQ(littleEndianAt(bytes, 20), 3);
    EXPECT_EQ(littleEndianAt(bytes, 24), 12);
}

TEST(SavedGameLayout, BoardLiesColumnByColumnAfterTheHeader)
{
    const SavedGameBytes bytes = encodeSavedGame(savedGameOf(knownGame(GameResult::InPlay), knownSettings()));
    // Written with plain numbers rather than the program's constants, so a change to the layout
    // fails here. Cell (3, 5) is byte 28 + 306 + 5 = 339.
    const auto at = [&](int x, int y) { return bytes[static_cast<std::size_t>(28 + x * 102 + y)]; };

    // Checked in mirrored pairs: (3, 5) against (5, 3), then (1, 2) against (2, 1). A board stored
    // row by row would fail them.
    EXPECT_EQ(at(3, 5), CellComputer);
    EXPECT_EQ(at(5, 3), CellEmpty);
    EXPECT_EQ(at(1, 2), CellHuman);
    EXPECT_EQ(at(2, 1), CellEmpty);
    EXPECT_EQ(at(0, 0), CellBorder);
    // On a 7 x 7 board the far border lies at index 8 in both directions.
    EXPECT_EQ(at(8, 4), CellBorder);
    EXPECT_EQ(at(4, 8), CellBorder);
    EXPECT_EQ(at(9, 9), CellEmpty);
    // The last byte of the file: 28 + 101 * 102 + 101 = 10431.
    EXPECT_EQ(at(101, 101), CellEmpty);
}

TEST(SavedGameLayout, DecodesHandMadeLittleEndianBytes)
{
    // A drawn 35 x 35 board: the field full without a five, the border all round.
    GameState drawn = *test::newBoard(35);
    test::fillWithoutFive(drawn);
    SavedGameBytes bytes{};
    // Typed in by hand, so that the decoder is tested without relying on the encoder. Bytes 0x2c
    // 0x01 are 44 + 256 = 300, the move number, which stays below the human's share of the 1225
    // stones.
    const uint8_t header[28] = {35, 0, 0,   0, 0x2c, 0x01, 0, 0, 35, 0, 0,  0, 1, 0,
                                0,  0, 100, 0, 0,    0,    2, 0, 0,  0, 17, 0, 0, 0};
    std::copy(std::begin(header), std::end(header), bytes.begin());
    std::copy(drawn.board.begin(), drawn.board.end(), bytes.begin() + 28);
    // Makes sure the fill pattern has different stones on these neighbouring cells; otherwise the
    // last two checks could not notice a board read one cell off.
    ASSERT_EQ(drawn.cell(35, 1), CellHuman);
    ASSERT_EQ(drawn.cell(35, 2), CellComputer);

    const LoadResult loaded = decodeSavedGame(bytes);

    ASSERT_TRUE(loaded.game) << loaded.error;
    EXPECT_EQ(loaded.game->boardSize, 35);
    EXPECT_EQ(loaded.game->moveNumber, 300);
    EXPECT_EQ(loaded.game->moveX, 35);
    EXPECT_EQ(loaded.game->moveY, 1);
    EXPECT_EQ(loaded.game->gameResult, GameResult::FullBoard);
    EXPECT_EQ(loaded.game->skillLevel, 2);
    EXPECT_EQ(loaded.game->skinIndex, 17);
    EXPECT_EQ(loaded.game->board[35 * 102 + 1], CellHuman);
    EXPECT_EQ(loaded.game->board[35 * 102 + 2], CellComputer);
}

// The target starts with another size, a history, a hint and a wrong stone count, so that whatever
// a load fails to replace or clear shows up.
TEST(SavedGameApply, ReplacesTheGameAndForgetsItsHistory)
{
    GameState target = *test::newBoard(10);
    target.cell(4, 4) = CellHuman;
    target.history.records[1] = {4, 4, 1, GameResult::InPlay};
    target.history.top = 6;
    target.history.redoCount = 2;
    target.hintX = 4;
    target.hintY = 9;
    target.stoneCount = 99;
    target.stats = {5, 2, 2, 1};
    Settings settings;
    // Differs from the Round style of the known settings. The file has no field for the frame
    // style, so the player's own choice must remain.
    settings.frameStyle = FrameStyle::Classic;
    settings.musicOn = 1;
    settings.languageFile = "Languages\\German.lng";

    const GameState saved = knownGame(GameResult::HumanFive);
    applySavedGame(savedGameOf(saved, knownSettings()), target, settings);

    // Compares the whole stored board, so the border of the former 10 x 10 game at index 11 must
    // be gone as well.
    EXPECT_EQ(target.board, saved.board);
    EXPECT_EQ(target.boardSize, 7);
    EXPECT_EQ(target.moveNumber, 9);
    EXPECT_EQ(target.moveX, 3);
    EXPECT_EQ(target.moveY, 5);
    EXPECT_EQ(target.gameResult, GameResult::HumanFive);
    // Counted from the loaded board, 9 human and 8 computer stones, since the file does not store
    // it.
    EXPECT_EQ(target.stoneCount, 17);
    EXPECT_EQ(target.history.top, 0);
    EXPECT_EQ(target.history.redoCount, 0);
    EXPECT_EQ(target.hintX, 0);
    EXPECT_EQ(target.hintY, 0);
    EXPECT_EQ(target.stats, (std::array<int32_t, 4>{5, 2, 2, 1})) << "a load is never counted";
    EXPECT_EQ(settings.skillLevel, 3);
    EXPECT_EQ(settings.skinIndex, 12);
    EXPECT_EQ(settings.frameStyle, FrameStyle::Classic);
    EXPECT_EQ(settings.musicOn, 1);
    EXPECT_EQ(settings.languageFile, "Languages\\German.lng");
}

// Describes one way to spoil a sound file: cut or lengthen it to length, then overwrite a single
// byte.
struct ByteDamage {
    const char* name;
    std::size_t length;
    std::size_t offset; // where value goes, or past the end for none
    uint8_t value;
};

class RefusedBytes : public testing::TestWithParam<ByteDamage> {};

TEST_P(RefusedBytes, AreRefusedWithAReason)
{
    const SavedGameBytes sound = encodeSavedGame(savedGameOf(knownGame(GameResult::InPlay), knownSettings()));
    // Starting from zeros at the wanted length lets one path serve both cases: a short file loses
    // its tail, a long one ends in an extra zero.
    std::vector<uint8_t> bytes(GetParam().length, 0);
    std::copy_n(sound.begin(), std::min(bytes.size(), sound.size()), bytes.begin());
    // Keeps the write inside the buffer and skips it for NoChange, which no length can exceed.
    if (GetParam().offset < bytes.size())
        bytes[GetParam().offset] = GetParam().value;

    const LoadResult loaded = decodeSavedGame(bytes);

    EXPECT_FALSE(loaded.game);
    EXPECT_FALSE(loaded.error.empty());
}

constexpr std::size_t Whole = SavedGameFileBytes;
// The largest size_t value, so the offset test fails for a file of any length, the empty one
// included.
constexpr std::size_t NoChange = SIZE_MAX;

// The offsets follow the header: size at 0, move number at 4, x at 8, y at 12, result at 16, skill
// at 20, skin at 24. Values such as size 4 and 36 or skin 0 and 18 lie just outside the range.
// Changing a field's highest byte, at 3, 7 or 15, sets the sign bit and makes it negative. Byte 28
// + 2 * 102 + 3 is cell (2, 3).
INSTANTIATE_TEST_SUITE_P(
    SavedGame, RefusedBytes,
    testing::Values(ByteDamage{"Empty", 0, NoChange, 0}, ByteDamage{"OneByteShort", Whole - 1, NoChange, 0},
                    ByteDamage{"OneByteLong", Whole + 1, NoChange, 0}, ByteDamage{"Size4", Whole, 0, 4},
                    ByteDamage{"Size36", Whole, 0, 36}, ByteDamage{"SizeNegative", Whole, 3, 0x80},
                    ByteDamage{"MoveNumberNegative", Whole, 7, 0xff}, ByteDamage{"MoveXPastBoard", Whole, 8, 8},
                    ByteDamage{"MoveYNegative", Whole, 15, 0xff}, ByteDamage{"Result3", Whole, 16, 3},
                    ByteDamage{"Result101", Whole, 16, 101}, ByteDamage{"Skill0", Whole, 20, 0},
                    ByteDamage{"Skill5", Whole, 20, 5}, ByteDamage{"Skin0", Whole, 24, 0},
                    ByteDamage{"Skin18", Whole, 24, 18}, ByteDamage{"CellCode7", Whole, 28 + 2 * 102 + 3, 7},
                    ByteDamage{"CodeBeyondBorder", Whole, Whole - 1, 3}),
    [](const testing::TestParamInfo<ByteDamage>& param) { return std::string(param.param.name); });

// Pairs the lowest and highest accepted values with boards that also pass the plausibility checks,
// since a value in range is not enough for a load.
TEST(SavedGame, AcceptsTheEdgesOfEveryRange)
{
    struct Edge {
        int32_t size, moveNumber, moveX, moveY;
        GameResult result;
        int32_t skill, skin;
        std::initializer_list<std::string_view> rows; // the field, empty when none
    };
    // Each position could come from play: a draw fills the field, a five runs through the last move.
    const Edge edges[] = {
        {5, 0, 0, 0, GameResult::InPlay, 1, 1, {}},
        {35, 1, 35, 35, GameResult::FullBoard, 4, 17, {}},
        {5, 1, 5, 5, GameResult::ComputerFive, 2, 8, {"H...C", "...HC", ".H..C", "H...C", "..H.C"}},
        {35, 0, 0, 35, GameResult::InPlay, 1, 10, {}},
        {35, 1, 1, 35, GameResult::HumanFive, 1, 10, {}},
    };
    for (const Edge& edge : edges) {
        GameState state = *test::newBoard(edge.size);
        if (edge.result == GameResult::FullBoard)
            test::fillWithoutFive(state);
        // An empty list of rows changes nothing, so the draw keeps its filled field.
        test::putRows(state, edge.rows);
        if (edge.result == GameResult::HumanFive) {
            // For size 35 this sets y = 31 to 35 in column 1, a five that ends on the last move
            // (1, 35).
            for (int y = edge.size - 4; y <= edge.size; ++y)
                state.cell(1, y) = CellHuman;
            // Four scattered computer stones against the human's five, as a human win needs the
            // human exactly one ahead.
            test::putRows(state, {".C.C", "", "C.C"});
        }
        // Filled field by field, so that the edge values from the table reach the encoder
        // directly.
        SavedGame game;
        game.boardSize = edge.size;
        game.moveNumber = edge.moveNumber;
        game.moveX = edge.moveX;
        game.moveY = edge.moveY;
        game.gameResult = edge.result;
        game.skillLevel = edge.skill;
        game.skinIndex = edge.skin;
        game.board = state.board;

        const LoadResult loaded = decodeSavedGame(encodeSavedGame(game));

        EXPECT_TRUE(loaded.game) << "size " << edge.size << ": " << loaded.error;
    }
}

TEST(SavedGame, ReasonNamesTheOffendingValue)
{
    SavedGame game = savedGameOf(knownGame(GameResult::InPlay), knownSettings());
    game.skinIndex = 18;
    EXPECT_NE(decodeSavedGame(encodeSavedGame(game)).error.find("18"), std::string::npos);

    // Starts again from a sound game, because the skin number 18 would still be in the old one and
    // could be reported instead.
    game = savedGameOf(knownGame(GameResult::InPlay), knownSettings());
    game.board[2 * 102 + 3] = 7;
    EXPECT_NE(decodeSavedGame(encodeSavedGame(game)).error.find("(2, 3)"), std::string::npos);

    std::vector<uint8_t> shortFile(100);
    EXPECT_NE(decodeSavedGame(shortFile).error.find("100"), std::string::npos);
}

// Both the slash and the backslash must end a folder name, or the dot in Saves.d would count as
// the file's own. A trailing dot counts as a dot too, so "game." stays as it is.
TEST(SaveFileName, AppendsTheExtensionOnlyToAFileNameWithoutAnyDot)
{
    // Only the file name counts: a dot in a folder name says nothing about the file's type.
    const std::pair<const char*, const char*> cases[] = {
        {"game", "game.sav"},
        {"/home/ann/games/game", "/home/ann/games/game.sav"},
        {"game.old", "game.old"},
        {"game.sav", "game.sav"},
        {"game.", "game."},
        {"/home/ann/my.games/game", "/home/ann/my.games/game.sav"},
        {"/home/john.doe/Documents/game", "/home/john.doe/Documents/game.sav"},
        {"/home/john.doe/Documents/game.old", "/home/john.doe/Documents/game.old"},
        {"C:\\Saves.d\\game", "C:\\Saves.d\\game.sav"},
        {"C:/Saves.d/game.sav", "C:/Saves.d/game.sav"},
    };
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(saveFileName(chosen), expected) << chosen;
}

} // namespace
} // namespace quintora::test
