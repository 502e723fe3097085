#pragma once
// Small boards, a view that records what the game asks it to draw, seeds with a known
// first draw and the fixtures of a game in play, shared by the engine tests.
#include "core/GameState.h"
#include "core/GameView.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/TurnCycle.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quintora::test {

class RecordingView : public GameView {
public:
    std::vector<std::string> calls;

    void drawTile(int x, int y, int code) override { add("tile " + cellText(x, y) + " " + std::to_string(code)); }
    void drawNewField() override { add("field"); }
    void refreshBoard() override { add("refresh"); }
    void repaintNow() override { add("repaint"); }
    void drawMoveNumber() override { add("number"); }
    void dl(int x1, int y1, int x2, int y2) override { add("dl " + cellText(x1, y1) + " " + cellText(x2, y2)); }
    void drawHintMark(int x, int y) override { add("hint " + cellText(x, y)); }
    void playMoveSound() override { add("sound"); }

private:
    static std::string cellText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void add(std::string call) { calls.push_back(std::move(call)); }
};

using Calls = std::vector<std::string>;
using Cells = std::initializer_list<std::pair<int, int>>;

// A fresh game of the given size, as a new game leaves it, on the heap (the history is large).
inline std::unique_ptr<GameState> NewBoard(int32_t size)
{
    auto state = std::make_unique<GameState>();
    state->BoardSize = size;
    WriteBorder(*state);
    return state;
}

// Puts stones of one side on the board and counts them, without any history.
inline void Put(GameState& state, uint8_t code, Cells cells)
{
    for (const auto& [x, y] : cells) {
        state.cell(x, y) = code;
        ++state.StoneCount;
    }
}

// Fills the whole field with no three stones of one side in a row: the sides
// alternate in pairs along rows and diagonals and one by one down the columns.
inline void FillWithoutFive(GameState& state)
{
    for (int x = 1; x <= state.BoardSize; ++x)
        for (int y = 1; y <= state.BoardSize; ++y)
            state.cell(x, y) = ((x + 2 * y) % 4) < 2 ? CellHuman : CellComputer;
    state.StoneCount = state.BoardSize * state.BoardSize;
}

inline void Clear(GameState& state, Cells cells)
{
    for (const auto& [x, y] : cells) {
        state.cell(x, y) = CellEmpty;
        --state.StoneCount;
    }
}

// A generator whose first draw of Random(n) gives the wanted value.
inline Random RandomWithFirstDraw(int32_t n, int32_t wanted)
{
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
        Random probe(seed);
        if (probe(n) == wanted)
            return Random(seed);
    }
    throw std::logic_error("no seed draws " + std::to_string(wanted) + " from " + std::to_string(n));
}

// Everything of the game but the cells of the hint mark and of the move being made.
inline bool SameGame(const GameState& a, const GameState& b)
{
    if (a.Board != b.Board || a.BoardSize != b.BoardSize || a.GameResult != b.GameResult
        || a.StoneCount != b.StoneCount || a.MoveNumber != b.MoveNumber || a.HistoryTop != b.HistoryTop
        || a.RedoCount != b.RedoCount || a.Stats != b.Stats)
        return false;
    for (int32_t i = 1; i <= a.HistoryTop + a.RedoCount; ++i) {
        const TMoveRecord& ra = a.History[static_cast<std::size_t>(i)];
        const TMoveRecord& rb = b.History[static_cast<std::size_t>(i)];
        if (ra.X != rb.X || ra.Y != rb.Y || ra.Player != rb.Player || ra.Result != rb.Result)
            return false;
    }
    return true;
}

// The pixel at the centre of a cell of the board image.
inline int CentrePixel(int cell)
{
    return cell * 20 - 10;
}

// A game on a 10 x 10 board at the strongest level with music and sound off, drawn into a
// view that records every call.
struct GameFixture : ::testing::Test {
    std::unique_ptr<GameState> state = NewBoard(10);
    Settings settings{.SkillLevel = 3, .SkinIndex = 1, .FrameStyle = FrameClassic, .MusicOn = 0, .SoundOn = 0};
    RecordingView view;
};

// The same game played by presses on the centres of cells, the replies drawn from a fixed seed.
struct PlayFixture : GameFixture {
    Random random{1};

    void press(int x, int y, PressButton button = PressButton::Left)
    {
        ImMouseDown(*state, settings, random, view, button, CentrePixel(x), CentrePixel(y));
    }
};

} // namespace quintora::test
