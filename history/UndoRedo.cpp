/*
 * Moves back and forth through the move history by turns, keeping the board, the view and the game
 * result in step. HistoryTop is the index of the last move on the board, with 0 for none, and
 * RedoCount tells how many records above it can be replayed. TakeBack and Replay move one record
 * across that border, and undoClick and redoClick combine them into turns.
 */
#include "history/UndoRedo.h"
#include "core/WinningLine.h"

namespace quintora {

namespace {

bool NamesCell(const TMoveRecord& record)
{
    return record.X >= 1 && record.Y >= 1;
}

void WipeHintMark(const GameState& state, GameView& view)
{
    if (state.HintX >= 1 && state.HintY >= 1)
        view.drawTile(state.HintX, state.HintY, state.cell(state.HintX, state.HintY));
}

void TakeBack(GameState& state, GameView& view)
{
    // The record stays in its slot, where Replay finds it again.
    const TMoveRecord& record = state.History[static_cast<std::size_t>(state.HistoryTop)];
    if (NamesCell(record)) {
        state.cell(record.X, record.Y) = CellEmpty;
        view.drawTile(record.X, record.Y, CellEmpty);
    }
    --state.HistoryTop;
    ++state.RedoCount;
}

void Replay(GameState& state, GameView& view)
{
    ++state.HistoryTop;
    --state.RedoCount;
    const TMoveRecord& record = state.History[static_cast<std::size_t>(state.HistoryTop)];
    if (NamesCell(record)) {
        state.cell(record.X, record.Y) = static_cast<uint8_t>(record.Player);
        view.drawTile(record.X, record.Y, record.Player);
    }
    // A full board also ends the game, but has no line to mark.
    if (record.Result > ResultInPlay) {
        state.GameResult = record.Result;
        if (record.Result == ResultHumanFive || record.Result == ResultComputerFive)
            Mline(state, view, record.X, record.Y);
    }
}

} // namespace

void undoClick(GameState& state, GameView& view)
{
    if (state.MoveNumber == 0 || state.HistoryTop <= 0)
        return;
    WipeHintMark(state, view);
    if (state.isOver()) {
        state.GameResult = ResultInPlay;
        for (int x = 1; x <= state.BoardSize; ++x)
            for (int y = 1; y <= state.BoardSize; ++y)
                view.drawTile(x, y, state.cell(x, y));
    }
    TakeBack(state, view);
    --state.MoveNumber;
    // With a human stone and its reply in slots 1 and 2, the first step leaves the human's on top
    // and this one takes it too. After a human five the reply of the turn before is on top, so it
    // stays.
    if (state.HistoryTop > 0 && state.History[static_cast<std::size_t>(state.HistoryTop)].Player == CellHuman)
        TakeBack(state, view);
    state.StoneCount = CountStones(state);
}

void redoClick(GameState& state, GameView& view)
{
    if (state.RedoCount <= 0 || state.HistoryTop >= HistoryCapacity)
        return;
    WipeHintMark(state, view);
    Replay(state, view);
    ++state.MoveNumber;
    if (state.RedoCount > 0 && state.HistoryTop < HistoryCapacity)
        Replay(state, view);
    // Recounted, since a record that names no cell moves the history but not the board.
    state.StoneCount = CountStones(state);
}

} // namespace quintora
