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

void GameAnnouncer::follow(GameChange change)
{
    // A hint leaves its cell as the last move without a stone: that is no move to follow.
    if (change == GameChange::None)
        return;
    QString news;
    const int x = state_.moveX;
    const int y = state_.moveY;
    // A new game keeps the last move's cell, but on an empty board the cursor goes to the centre.
    const bool emptyBoard = change == GameChange::NewGame || change == GameChange::Started;
    const bool lastStoneShown = !emptyBoard && state_.isPlayCell(x, y);
    // Only a turn played or replayed tells its stones; a loaded game or a step of the review
    // only moves the cursor.
    if (change == GameChange::Turn || change == GameChange::TurnReplayed) {
        if (lastStoneShown && state_.cell(x, y) == CellComputer)
            news = text_(TextKey::ComputerPlayed).arg(cellLabel(x, y));
        if (state_.isOver()) {
            const GameResult result = state_.gameResult;
            const char* key = result == GameResult::HumanFive      ? TextKey::YouWinByFive
                              : result == GameResult::ComputerFive ? TextKey::ComputerWinsByFive
                                                                   : TextKey::BoardFullDraw;
            news = news.isEmpty() ? text_(key) : news + QStringLiteral(" ") + text_(key);
        }
    }

    board_.setAnnouncement(news);
    const bool moved = lastStoneShown ? board_.setCursorCell(x, y) : board_.centreCursor();
    if (!news.isEmpty() && !moved)
        notice_.tell(news);

    switch (change) {
    case GameChange::NewGame: tell(text_(TextKey::NewGameStarted)); break;
    case GameChange::TurnTakenBack: tell(text_(TextKey::TurnTakenBack)); break;
    case GameChange::TurnReplayed: tell(text_(TextKey::TurnReplayed)); break;
    default: break;
    }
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
