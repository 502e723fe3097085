// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small boards, a view that records what the game asks it to draw, seeds with a known
// first draw and the fixtures of a game in play, shared by the engine tests.
#include "EnumPrinters.h"
#include "core/Random.h"
#include "game/GameState.h"
#include "game/GameView.h"
#include "game/Settings.h"
#include "game/TurnCycle.h"
#include "tests/support/BoardPatterns.h"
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
    void drawWholeBoard() override { add("field"); }
    void refreshBoard() override { add("refresh"); }
    void repaintNow() override { add("repaint"); }
    void updateMoveNumber() override { add("number"); }
    void frameWinningLine(int x1, int y1, int x2, int y2) override
    {
        add("dl " + cellText(x1, y1) + " " + cellText(x2, y2));
    }
    void drawHintMark(int x, int y) override { add("hint " + cellText(x, y)); }
    void playMoveSound() override { add("sound"); }

private:
    static std::string cellText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void add(std::string call) { calls.push_back(std::move(call)); }
};

using Calls = std::vector<std::string>;
using Cells = std::initializer_list<std::pair<int, int>>;

// A fresh game of the given size, as a new game leaves it, on the heap (the history is large).
inline std::unique_ptr<GameState> newBoard(int32_t size)
{
    auto state = std::make_unique<GameState>();
    state->boardSize = size;
    writeBorder(*state);
    return state;
}

// Puts stones of one side on the board and counts them, without any history.
inline void put(GameState& state, uint8_t code, Cells cells)
{
    for (const auto& [x, y] : cells) {
        state.cell(x, y) = code;
        ++state.stoneCount;
    }
}

inline void clear(GameState& state, Cells cells)
{
    for (const auto& [x, y] : cells) {
        state.cell(x, y) = CellEmpty;
        --state.stoneCount;
    }
}

// A generator whose first draw of Random(n) gives the wanted value.
inline Random randomWithFirstDraw(int32_t n, int32_t wanted)
{
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
        Random probe(seed);
        if (probe(n) == wanted)
            return Random(seed);
    }
    throw std::logic_error("no seed draws " + std::to_string(wanted) + " from " + std::to_string(n));
}

// Everything of the game but the cells of the hint mark and of the move being made.
inline bool sameGame(const GameState& a, const GameState& b)
{
    if (a.board != b.board || a.boardSize != b.boardSize || a.gameResult != b.gameResult || a.stoneCount != b.stoneCount
        || a.moveNumber != b.moveNumber || a.history.top != b.history.top || a.history.redoCount != b.history.redoCount
        || a.stats != b.stats)
        return false;
    for (int32_t i = 1; i <= a.history.top + a.history.redoCount; ++i) {
        const MoveRecord& ra = a.history.records[static_cast<std::size_t>(i)];
        const MoveRecord& rb = b.history.records[static_cast<std::size_t>(i)];
        if (ra.x != rb.x || ra.y != rb.y || ra.player != rb.player || ra.result != rb.result)
            return false;
    }
    return true;
}

// A game on a 10 x 10 board at the strongest level with music and sound off, drawn into a
// view that records every call.
struct GameFixture : ::testing::Test {
    std::unique_ptr<GameState> state = newBoard(10);
    Settings settings{.skillLevel = 3, .skinIndex = 1, .frameStyle = FrameStyle::Classic, .musicOn = 0, .soundOn = 0};
    RecordingView view;
};

// The same game played cell by cell, the replies drawn from a fixed seed.
struct PlayFixture : GameFixture {
    Random random{1};

    void play(int x, int y) { playAt(*state, settings, random, view, x, y); }
};

} // namespace quintora::test
