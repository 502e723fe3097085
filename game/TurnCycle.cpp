// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of a turn is the order in which the player sees it happen.
#include "game/TurnCycle.h"

#include "game/Hint.h"
#include "game/Skins.h"
#include "game/Statistics.h"
#include "game/WinningLines.h"
#include "opponent/MoveChoice.h"

namespace quintora {

void clearBoard(GameState& state, GameView& view)
{
    state.board.fill(CellEmpty);
    view.drawWholeBoard();
    state.gameResult = GameResult::InPlay;
    state.stoneCount = 0;
    state.moveNumber = 0;
    state.arrivedFinished = false;
    forgetHistory(state);
    writeBorder(state);
}

void newGame(GameState& state, Settings& settings, GameView& view)
{
    countFinishedGame(state);
    advanceCyclicSkin(settings.skinIndex);
    clearBoard(state, view);
}

namespace {

// Shows the computer's turn once its cell is chosen: the same steps whichever level chose it.
void showComputerTurn(GameState& state, GameView& view)
{
    view.refreshBoard();

    if (state.gameResult == GameResult::HumanFive) {
        view.repaintNow();
        state.history.last().result = GameResult::HumanFive;
        markWinningLines(state, view, state.moveX, state.moveY);
        return;
    }
    // The random fallback leaves its stone to be written here; the draw record names
    // (0, 0), a border cell, so nothing is written for it.
    if (state.cell(state.moveX, state.moveY) == CellEmpty)
        state.cell(state.moveX, state.moveY) = CellComputer;
    // Only a stone on the board is counted, so the count stays true after a human five
    // or a full board, and undo followed by redo gives it back unchanged.
    if (state.isPlayCell(state.moveX, state.moveY))
        ++state.stoneCount;
    state.history.append({state.moveX, state.moveY, CellComputer, state.gameResult});
    view.refreshBoard();
    if (state.isPlayCell(state.moveX, state.moveY))
        view.drawTile(state.moveX, state.moveY, CellComputer);
    if (state.gameResult == GameResult::ComputerFive) {
        view.repaintNow();
        markWinningLines(state, view, state.moveX, state.moveY);
    }
}

} // namespace

bool playHumanStone(GameState& state, const Settings& settings, GameView& view, int x, int y)
{
    if (state.isOver() || !state.isPlayCell(x, y))
        return false;
    state.moveX = x;
    state.moveY = y;
    if (state.cell(x, y) != CellEmpty)
        return false;

    countUp(state.moveNumber);
    state.history.redoCount = 0;
    state.history.append({state.moveX, state.moveY, CellHuman, GameResult::InPlay});
    view.updateMoveNumber();
    wipeHintMark(state, view);
    view.drawTile(state.moveX, state.moveY, CellHuman);
    state.cell(state.moveX, state.moveY) = CellHuman;
    ++state.stoneCount;
    if (settings.soundOn == 1)
        view.playMoveSound();
    return true;
}

void playComputerTurn(GameState& state, const Settings& settings, Random& random, GameView& view)
{
    playComputerMove(state, settings.skillLevel, random);
    showComputerTurn(state, view);
}

bool computerMustChoose(GameState& state, GameView& view)
{
    if (replyIsDue(state))
        return true;
    showComputerTurn(state, view);
    return false;
}

void playChosenComputerTurn(GameState& state, GameView& view, std::optional<Cell> cell)
{
    placeChosenReply(state, cell);
    showComputerTurn(state, view);
}

void playAt(GameState& state, const Settings& settings, Random& random, GameView& view, int x, int y)
{
    if (playHumanStone(state, settings, view, x, y))
        playComputerTurn(state, settings, random, view);
}

} // namespace quintora
