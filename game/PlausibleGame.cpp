// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PlausibleGame.h"
#include "core/LineScan.h"
#include "core/WinningLine.h"

#include <memory>

namespace quintora {

namespace {

std::string cellText(int x, int y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// A new game writes the border ring around the field and clears everything else, and
// play only ever writes stones inside the ring.
std::string gridProblem(const GameState& state)
{
    const int edge = state.boardSize + 1;
    for (int x = 0; x < BoardStride; ++x)
        for (int y = 0; y < BoardStride; ++y) {
            const uint8_t code = state.cell(x, y);
            if (state.isPlayCell(x, y)) {
                if (code == CellBorder)
                    return "Cell " + cellText(x, y) + " inside the board holds the border code 255";
            } else if (x <= edge && y <= edge) {
                if (code != CellBorder)
                    return "The border around the board is broken at cell " + cellText(x, y);
            } else if (code != CellEmpty) {
                return "Cell " + cellText(x, y) + " lies beyond the border but holds the code " + std::to_string(code);
            }
        }
    return {};
}

const char* sideName(uint8_t side)
{
    return side == CellHuman ? "human" : "computer";
}

} // namespace

std::string implausibilityOf(const SavedGame& game)
{
    // The scans work on a game state; it is too large for the stack.
    auto state = std::make_unique<GameState>();
    state->boardSize = game.boardSize;
    state->board = game.board;
    if (std::string problem = gridProblem(*state); !problem.empty())
        return problem;

    int32_t human = 0;
    int32_t computer = 0;
    for (int x = 1; x <= game.boardSize; ++x)
        for (int y = 1; y <= game.boardSize; ++y) {
            human += state->cell(x, y) == CellHuman ? 1 : 0;
            computer += state->cell(x, y) == CellComputer ? 1 : 0;
        }
    const int32_t empty = game.boardSize * game.boardSize - human - computer;
    const auto list = std::make_unique<CandidateList>();
    const bool humanFive = scanWindows(*state, CellHuman, 5, *list) > 0;
    const bool computerFive = scanWindows(*state, CellComputer, 5, *list) > 0;

    // The human moves first and the computer answers every stone, except the one that
    // makes the human's five or fills the board.
    bool countsFit = human == computer;
    const char* marked = "in play";
    switch (game.gameResult) {
    case GameResult::InPlay:
        if (humanFive || computerFive)
            return std::string("The game is marked as in play, but the ")
                   + sideName(humanFive ? CellHuman : CellComputer) + " has five in a row";
        if (empty == 0)
            return "The game is marked as in play, but the board is full";
        break;
    case GameResult::HumanFive:
    case GameResult::ComputerFive: {
        const auto winner = static_cast<uint8_t>(game.gameResult);
        const uint8_t loser = winner == CellHuman ? CellComputer : CellHuman;
        marked = winner == CellHuman ? "won by the human" : "won by the computer";
        if (state->cell(game.moveX, game.moveY) != winner || !hasFiveThrough(*state, game.moveX, game.moveY))
            return std::string("The game is marked as ") + marked + ", but no five of the " + sideName(winner)
                   + "'s runs through the last move " + cellText(game.moveX, game.moveY);
        if (loser == CellHuman ? humanFive : computerFive)
            return std::string("The game is marked as ") + marked + ", but the " + sideName(loser)
                   + " has five in a row as well";
        countsFit = winner == CellHuman ? human == computer + 1 : human == computer;
        break;
    }
    default:
        marked = "drawn";
        if (empty > 0)
            return "The game is marked as a draw, but " + std::to_string(empty) + " cells are still empty";
        if (humanFive || computerFive)
            return std::string("The game is marked as a draw, but the ")
                   + sideName(humanFive ? CellHuman : CellComputer) + " has five in a row";
        // Either side may have taken the last cell.
        countsFit = human == computer || human == computer + 1;
        break;
    }
    if (!countsFit)
        return "The human has " + std::to_string(human) + " stones on the board and the computer "
               + std::to_string(computer) + ", which no game " + marked + " can leave";
    // Every turn adds one stone of the human's and every undo takes one away, so the move
    // number never counts more turns than the human has stones on the board.
    if (game.moveNumber > human)
        return "Move number " + std::to_string(game.moveNumber) + " is more than the " + std::to_string(human)
               + " stones the human has on the board, one for each move";
    return {};
}

} // namespace quintora
