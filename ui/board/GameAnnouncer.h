// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows the game for keyboard players and screen readers: the cursor goes to each new
// stone, and the news of the game, of the commands and of a review is announced.
#include <QString>

#include <cstdint>
#include <functional>

#include "game/GameChange.h"
#include "game/GameState.h"

namespace quintora {

class BoardWidget;
class NewsNotice;

class GameAnnouncer {
public:
    using TextLookup = std::function<QString(const char* key)>;
    GameAnnouncer(BoardWidget& board, NewsNotice& notice, const GameState& state, TextLookup text);

    // After any command: the cursor goes to the last stone and the news of the change is read.
    void follow(GameChange change);
    // A hint mark was drawn at play cell (x, y).
    void hintShown(int x, int y);
    // News that no change of the position tells (the review's sentences), read with play
    // cell (x, y), where the cursor goes; off the board the cursor stays.
    void tell(const QString& news, int x, int y);

    // News of the window's own commands, which change nothing in the game.
    enum class Command { MoveNumberAsked, Minimised };
    void commandDone(Command command);
    // A stone was asked for where none can go: a taken cell, or any cell once the game is over.
    void refusedStone(int x, int y);

private:
    // The news is read at once and stays the board's last news.
    void tell(const QString& news);

    BoardWidget& board_;
    NewsNotice& notice_;
    const GameState& state_;
    TextLookup text_;
};

} // namespace quintora
