// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows the game for keyboard players and screen readers: the cursor goes to each new
// stone, and the computer's reply, a five, a draw, a hint and a review are announced.
#include <QString>

#include <cstdint>
#include <functional>

#include "core/Position.h"

namespace quintora {

class BoardWidget;

class GameAnnouncer {
public:
    using TextLookup = std::function<QString(const char* key)>;
    GameAnnouncer(BoardWidget& board, const Position& position, TextLookup text);

    // After any command: compares the position with the one seen last.
    void followGame();
    // A hint mark was drawn at play cell (x, y).
    void hintShown(int x, int y);
    // News that no change of the position tells (the review's sentences), read with play
    // cell (x, y), where the cursor goes; off the board the cursor stays.
    void tell(const QString& news, int x, int y);

private:
    BoardWidget& board_;
    const Position& position_;
    TextLookup text_;
    // What the position held at the last look; a hint changes none of it.
    struct Seen {
        int32_t stoneCount = -1;
        int32_t boardSize = -1;
        GameResult result = GameResult::InPlay;
    };
    Seen seen_;
};

} // namespace quintora
