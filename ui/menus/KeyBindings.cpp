// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys run their command through this table also when the menu item is disabled, so the
// table, not the menu, decides what a key does.
#include "ui/menus/KeyBindings.h"

#include <vector>

#include "game/Settings.h"
#include "game/Skins.h"

namespace quintora {

namespace {

struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    BoundCommand command;
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// Every key of the window, those of the menu items and those that act on the window itself
// (Esc minimises, M says the move number).
const std::vector<KeyBinding>& keyBindings()
{
    static const std::vector<KeyBinding> table = [] {
        std::vector<KeyBinding> bindings{
            {Qt::Key_F2, None, {MenuCommand::NewGame}},
            {Qt::Key_S, Ctrl, {MenuCommand::SaveGame}},
            {Qt::Key_L, Ctrl, {MenuCommand::LoadGame}},
            {Qt::Key_E, Ctrl, {MenuCommand::SaveRecord}},
            {Qt::Key_Z, Ctrl, {MenuCommand::Undo}},
            {Qt::Key_Z, Ctrl | Qt::ShiftModifier, {MenuCommand::Redo}},
            {Qt::Key_H, None, {MenuCommand::Hint}},
            {Qt::Key_R, Ctrl, {MenuCommand::Review}},
            {Qt::Key_X, Alt, {MenuCommand::Exit}},
            {Qt::Key_F1, Ctrl, {MenuCommand::Skill, 1}},
            {Qt::Key_F2, Ctrl, {MenuCommand::Skill, 2}},
            {Qt::Key_F3, Ctrl, {MenuCommand::Skill, 3}},
            {Qt::Key_F4, Ctrl, {MenuCommand::Skill, MasterSkillLevel}},
            {Qt::Key_M, Alt, {MenuCommand::Music}},
            {Qt::Key_S, Alt, {MenuCommand::Sound}},
            {Qt::Key_F1, None, {MenuCommand::Help}},
            {Qt::Key_Escape, None, {MenuCommand::Minimise}},
            {Qt::Key_M, None, {MenuCommand::MoveNumber}},
        };
        // Ctrl+1 to Ctrl+8 the skins, Ctrl+9 a new skin with every game.
        for (int i = 0; i <= SkinCount; ++i)
            bindings.push_back({Qt::Key_1 + i, Ctrl, {MenuCommand::Skin, i < SkinCount ? i + 1 : CyclicSkinTag}});
        return bindings;
    }();
    return table;
}

std::optional<BoundCommand> find(int key, Qt::KeyboardModifiers modifiers)
{
    for (const KeyBinding& binding : keyBindings())
        if (binding.key == key && binding.modifiers == modifiers)
            return binding.command;
    return std::nullopt;
}

} // namespace

std::optional<BoundCommand> commandForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (shift)
            if (auto command = find(key, Ctrl | Qt::ShiftModifier))
                return command;
        return find(key, Ctrl);
    }
    if (shift)
        return std::nullopt;
    return find(key, modifiers.testFlag(Qt::AltModifier) ? Alt : None);
}

QKeySequence keyForCommand(BoundCommand command)
{
    for (const KeyBinding& binding : keyBindings())
        if (binding.command == command)
            return QKeySequence(QKeyCombination(binding.modifiers, static_cast<Qt::Key>(binding.key)));
    return {};
}

} // namespace quintora
