#include "core/TurnCycle.h"
#include "core/Skins.h"
#include "core/WinningLine.h"
#include "opponent/MoveChoice.h"

namespace quintora {

void Button1Click(GameState& state, Settings& settings, GameView& view)
{
    CountFinishedGame(state);
    AdvanceCyclicSkin(settings.SkinIndex);
    state.Board.fill(CellEmpty);
    view.drawNewField();
    state.GameResult = ResultInPlay;
    state.StoneCount = 0;
    state.MoveNumber = 0;
    state.RedoCount = 0;
    state.HistoryTop = 0;
    state.HintX = 0;
    state.HintY = 0;
    WriteBorder(state);
}

namespace {

void AppendRecord(GameState& state, const TMoveRecord& record)
{
    ++state.HistoryTop;
    state.History[static_cast<std::size_t>(state.HistoryTop)] = record;
}

} // namespace

void ImMouseDown(GameState& state, Settings& settings, Random& random, GameView& view,
                 PressButton button, int px, int py)
{
    if (button == PressButton::Right) {
        Button1Click(state, settings, view);
        return;
    }
    if (state.isOver())
        return;
    // A press beyond the board image would name a cell outside the field, or outside
    // the grid; the image never delivers one, but nothing here may rely on that.
    const int extent = state.BoardSize * 20;
    if (px < 0 || py < 0 || px >= extent || py >= extent)
        return;
    state.MoveX = px / 20 + 1;
    state.MoveY = py / 20 + 1;
    if (state.cell(state.MoveX, state.MoveY) != CellEmpty)
        return;

    ++state.MoveNumber;
    state.RedoCount = 0;
    AppendRecord(state, {state.MoveX, state.MoveY, CellHuman, ResultInPlay});
    view.drawMoveNumber();
    if (state.HintX >= 1 && state.HintY >= 1)
        view.drawTile(state.HintX, state.HintY, state.cell(state.HintX, state.HintY));
    view.drawTile(state.MoveX, state.MoveY, CellHuman);
    state.cell(state.MoveX, state.MoveY) = CellHuman;
    ++state.StoneCount;
    if (settings.SoundOn == 1)
        view.playMoveSound();

    ComputerMove(state, settings.SkillLevel, random);
    view.refreshBoard();

    if (state.GameResult == ResultHumanFive) {
        view.repaintNow();
        state.History[static_cast<std::size_t>(state.HistoryTop)].Result = ResultHumanFive;
        Mline(state, view, state.MoveX, state.MoveY);
        return;
    }
    // The random fallback leaves its stone to be written here; the draw record names
    // (0, 0), a border cell, so nothing is written for it.
    if (state.cell(state.MoveX, state.MoveY) == CellEmpty)
        state.cell(state.MoveX, state.MoveY) = CellComputer;
    // Only a stone on the board is counted, so the count stays true after a human five
    // or a full board, and undo followed by redo gives it back unchanged.
    if (state.isPlayCell(state.MoveX, state.MoveY))
        ++state.StoneCount;
    AppendRecord(state, {state.MoveX, state.MoveY, CellComputer, state.GameResult});
    view.refreshBoard();
    if (state.isPlayCell(state.MoveX, state.MoveY))
        view.drawTile(state.MoveX, state.MoveY, CellComputer);
    if (state.GameResult == ResultComputerFive) {
        view.repaintNow();
        Mline(state, view, state.MoveX, state.MoveY);
    }
}

} // namespace quintora
