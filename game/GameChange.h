// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a command of the player changed, so that those who follow the game (the menus, the
// screen reader's news) know what happened instead of guessing it from the board.

namespace quintora {

enum class GameChange {
    // Nothing on the board moved: a choice, a switch, a hint asked, a refused or idle command.
    None,
    // A stone was played, or a whole turn, or the computer's reply arrived.
    Turn,
    NewGame,
    // The window opened on the empty board of the stored size.
    Started,
    // A saved game or a record took the board's place.
    Loaded,
    TurnTakenBack,
    TurnReplayed,
    // The review moved the board to another position of the game.
    Review,
};

} // namespace quintora
