#pragma once
#include <array>
#include <cstdint>

namespace quintora {

// The board grid is larger than any play area so that the border of the largest
// board (and the saved-game layout) always fits: cell (x, y) lies at x * BoardStride + y.
inline constexpr int BoardStride = 102;
inline constexpr int BoardBytes = BoardStride * BoardStride;
inline constexpr int32_t MinBoardSize = 5;
inline constexpr int32_t MaxBoardSize = 35;
inline constexpr int32_t DefaultBoardSize = 10;

// Cell codes; 1 and 2 also name the two sides everywhere else.
inline constexpr uint8_t CellEmpty = 0;
inline constexpr uint8_t CellHuman = 1;
inline constexpr uint8_t CellComputer = 2;
inline constexpr uint8_t CellBorder = 255;

// GameResult values; anything above ResultInPlay means the game is over.
inline constexpr int32_t ResultInPlay = 0;
inline constexpr int32_t ResultHumanFive = 1;
inline constexpr int32_t ResultComputerFive = 2;
inline constexpr int32_t ResultFullBoard = 100;

struct TMoveRecord {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Player = 0;
    int32_t Result = 0;
};

inline constexpr int32_t HistoryCapacity = 10000;

// The one game on the board, with the lifetime counters of finished games.
struct GameState {
    std::array<uint8_t, BoardBytes> Board{};
    int32_t BoardSize = 0;
    int32_t GameResult = ResultInPlay;
    int32_t MoveX = 0;
    int32_t MoveY = 0;
    int32_t StoneCount = 0;
    int32_t MoveNumber = 0;
    std::array<TMoveRecord, HistoryCapacity + 1> History{}; // entries 1..HistoryCapacity
    int32_t HistoryTop = 0;
    int32_t RedoCount = 0;
    int32_t HintX = 0;
    int32_t HintY = 0;
    std::array<int32_t, 4> Stats{}; // finished, human fives, computer fives, full boards

    uint8_t& cell(int x, int y) { return Board[static_cast<std::size_t>(x * BoardStride + y)]; }
    uint8_t cell(int x, int y) const { return Board[static_cast<std::size_t>(x * BoardStride + y)]; }
    bool isPlayCell(int x, int y) const { return x >= 1 && y >= 1 && x <= BoardSize && y <= BoardSize; }
    bool isOver() const { return GameResult > ResultInPlay; }
};

// Adds the game on the board to Stats if it is finished; GameResult is left as it is.
void CountFinishedGame(GameState& state);

// Number of play cells holding a stone of either side.
int32_t CountStones(const GameState& state);

// Writes the border code into the ring of cells around the BoardSize x BoardSize field.
void WriteBorder(GameState& state);

} // namespace quintora
