// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A turn is the human's stone and the computer's reply; undo and redo move by turns.
#include "game/UndoRedo.h"

#include "game/Hint.h"
#include "game/WinningLines.h"

namespace quintora {

namespace {

bool namesCell(const MoveRecord& record)
{
    return record.x >= 1 && record.y >= 1;
}

void takeBack(GameState& state, GameView& view)
{
    const MoveRecord& record = state.history.last();
    if (namesCell(record)) {
        state.cell(record.x, record.y) = CellEmpty;
        view.drawTile(record.x, record.y, CellEmpty);
    }
    --state.history.top;
    ++state.history.redoCount;
}

void replay(GameState& state, GameView& view)
{
    ++state.history.top;
    --state.history.redoCount;
    const MoveRecord& record = state.history.last();
    // The last move is the one play left: a hint or a press on a taken cell since the undo
    // may have moved it, and a five replayed here must be found through it again.
    state.moveX = record.x;
    state.moveY = record.y;
    if (namesCell(record)) {
        state.cell(record.x, record.y) = static_cast<uint8_t>(record.player);
        view.drawTile(record.x, record.y, record.player);
    }
    if (record.result != GameResult::InPlay) {
        state.gameResult = record.result;
        if (record.result == GameResult::HumanFive || record.result == GameResult::ComputerFive)
            markWinningLines(state, view, record.x, record.y);
    }
}

} // namespace

void undoTurn(GameState& state, GameView& view)
{
    if (state.moveNumber == 0 || state.history.top <= 0)
        return;
    wipeHintMark(state, view);
    if (state.isOver()) {
        state.gameResult = GameResult::InPlay;
        for (int x = 1; x <= state.boardSize; ++x)
            for (int y = 1; y <= state.boardSize; ++y)
                view.drawTile(x, y, state.cell(x, y));
    }
    // A stone the computer has not answered yet (Master still thinking) is a turn of its
    // own; replaying it alone would leave the human to move twice, so it is not kept.
    const MoveRecord& last = state.history.last();
    const bool unanswered = last.player == CellHuman && last.result == GameResult::InPlay;
    takeBack(state, view);
    --state.moveNumber;
    if (unanswered)
        --state.history.redoCount;
    else if (state.history.top > 0 && state.history.last().player == CellHuman)
        takeBack(state, view);
    state.stoneCount = countStones(state);
}

void redoTurn(GameState& state, GameView& view)
{
    if (state.history.redoCount <= 0 || state.history.top >= HistoryCapacity)
        return;
    wipeHintMark(state, view);
    replay(state, view);
    countUp(state.moveNumber);
    if (state.history.redoCount > 0 && state.history.top < HistoryCapacity)
        replay(state, view);
    state.stoneCount = countStones(state);
}

} // namespace quintora
