// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Only news is announced: an undo or a new game moves the cursor but says nothing.
#include "ui/GameAnnouncer.h"

#include "ui/BoardWidget.h"
#include "ui/CellNames.h"

namespace quintora {

GameAnnouncer::GameAnnouncer(BoardWidget& board, const Position& position, TextLookup text)
    : board_(board), position_(position), text_(std::move(text))
{
}

void GameAnnouncer::followGame()
{
    const Seen now{position_.stoneCount, position_.boardSize, position_.gameResult};
    // A hint leaves its cell as the last move without a stone: that is no move to follow.
    if (now.stoneCount == seen_.stoneCount && now.boardSize == seen_.boardSize && now.result == seen_.result)
        return;
    const Seen before = seen_;
    seen_ = now;

    QString news;
    // A turn adds one or two stones; anything else is a loaded game, not news.
    const int32_t added = now.stoneCount - before.stoneCount;
    const bool stoneAdded = before.stoneCount >= 0 && (added == 1 || added == 2);
    const int x = position_.moveX;
    const int y = position_.moveY;
    const bool lastStoneShown = position_.isPlayCell(x, y);
    if (stoneAdded && lastStoneShown && position_.cell(x, y) == CellComputer)
        news = text_("s42").arg(cellLabel(x, y));
    if (stoneAdded && before.result == GameResult::InPlay && now.result != GameResult::InPlay) {
        const char* key = now.result == GameResult::HumanFive ? "s43" : now.result == GameResult::ComputerFive ? "s44" : "s45";
        news = news.isEmpty() ? text_(key) : news + QStringLiteral(" ") + text_(key);
    }

    // The news goes with the cell the cursor moves to; where it stays, the news is read alone.
    board_.setAnnouncement(news);
    const bool moved = lastStoneShown ? board_.setCursorCell(x, y) : board_.centreCursor();
    if (!news.isEmpty() && !moved)
        board_.announce(news);
}

void GameAnnouncer::tell(const QString& news, int x, int y)
{
    board_.setAnnouncement(news);
    if (!position_.isPlayCell(x, y) || !board_.setCursorCell(x, y))
        board_.announce(news);
}

void GameAnnouncer::hintShown(int x, int y)
{
    if (position_.isPlayCell(x, y))
        board_.announce(text_("s46").arg(cellLabel(x, y)));
}

} // namespace quintora
