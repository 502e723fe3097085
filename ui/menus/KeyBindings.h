// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one table of the window's keys: the menus show their labels from it and a key press
// finds its command in it.
#include <QKeySequence>

#include <cstdint>
#include <optional>

namespace quintora {

enum class MenuCommand {
    NewGame,
    SaveGame,
    LoadGame,
    SaveRecord,
    Undo,
    Redo,
    Hint,
    Review,
    Statistics,
    Exit,
    // With the level as its argument.
    Skill,
    // With the skin item's tag as its argument: 1..8 or a new skin with every game.
    Skin,
    Music,
    Sound,
    Help,
    WebSite,
    About,
    Minimise,
    MoveNumber,
};

struct BoundCommand {
    MenuCommand command;
    int32_t argument = 0;

    bool operator==(const BoundCommand&) const = default;
};

// The command of a key pressed with these modifiers. With Ctrl held, Alt does not count and
// Shift counts only where a command needs it (Ctrl+Shift+Z); Shift alone or with Alt makes
// no command.
std::optional<BoundCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers);
// The key a menu item shows for its command; empty for a command without one.
QKeySequence keyForCommand(BoundCommand command);

} // namespace quintora
