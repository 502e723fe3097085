// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// News that comes with a move of the cursor is read with the cell the cursor reaches, so the
// player hears the cell and then the news; news without a move is told by the notice alone.
#include "ui/board/GameAnnouncer.h"

#include "files/TextKeys.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/CellNames.h"
#include "ui/board/NewsNotice.h"

namespace quintora {

GameAnnouncer::GameAnnouncer(BoardWidget& board, NewsNotice& notice, const GameState& state, TextLookup text)
    : board_(board), notice_(notice), state_(state), text_(std::move(text))
{
}

void GameAnnouncer::followGame()
{
    const Seen now{state_.stoneCount, state_.boardSize, state_.gameResult};
    // A hint leaves its cell as the last move without a stone: that is no move to follow.
    if (now.stoneCount == seen_.stoneCount && now.boardSize == seen_.boardSize && now.result == seen_.result)
        return;
    const Seen before = seen_;
    seen_ = now;

    QString news;
    // A turn adds one or two stones; anything else is a loaded game or a command's own news.
    const int32_t added = now.stoneCount - before.stoneCount;
    const bool stoneAdded = before.stoneCount >= 0 && (added == 1 || added == 2);
    const int x = state_.moveX;
    const int y = state_.moveY;
    const bool lastStoneShown = state_.isPlayCell(x, y);
    if (stoneAdded && lastStoneShown && state_.cell(x, y) == CellComputer)
        news = text_(TextKey::ComputerPlayed).arg(cellLabel(x, y));
    if (stoneAdded && before.result == GameResult::InPlay && now.result != GameResult::InPlay) {
        const char* key = now.result == GameResult::HumanFive      ? TextKey::YouWinByFive
                          : now.result == GameResult::ComputerFive ? TextKey::ComputerWinsByFive
                                                                   : TextKey::BoardFullDraw;
        news = news.isEmpty() ? text_(key) : news + QStringLiteral(" ") + text_(key);
    }

    board_.setAnnouncement(news);
    const bool moved = lastStoneShown ? board_.setCursorCell(x, y) : board_.centreCursor();
    if (!news.isEmpty() && !moved)
        notice_.tell(news);
}

void GameAnnouncer::tell(const QString& news, int x, int y)
{
    board_.setAnnouncement(news);
    if (!state_.isPlayCell(x, y) || !board_.setCursorCell(x, y))
        notice_.tell(news);
}

void GameAnnouncer::hintShown(int x, int y)
{
    if (state_.isPlayCell(x, y))
        tell(text_(TextKey::HintAt).arg(cellLabel(x, y)));
}

void GameAnnouncer::commandDone(Command command)
{
    switch (command) {
    case Command::NewGame: tell(text_(TextKey::NewGameStarted)); break;
    case Command::TurnTakenBack: tell(text_(TextKey::TurnTakenBack)); break;
    case Command::TurnReplayed: tell(text_(TextKey::TurnReplayed)); break;
    case Command::MoveNumberAsked: tell(text_(TextKey::MoveNumber).arg(state_.moveNumber)); break;
    case Command::Minimised: tell(text_(TextKey::WindowMinimised)); break;
    }
}

void GameAnnouncer::refusedStone(int x, int y)
{
    if (state_.isOver())
        tell(text_(TextKey::GameIsOver));
    else if (state_.isPlayCell(x, y) && state_.cell(x, y) != CellEmpty)
        tell(text_(TextKey::CellTaken).arg(cellLabel(x, y)));
}

void GameAnnouncer::tell(const QString& news)
{
    board_.setAnnouncement(news);
    notice_.tell(news);
}

} // namespace quintora
