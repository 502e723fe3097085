// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key table: which modifiers count, and every key a menu item shows runs that item's command.
#include <gtest/gtest.h>

#include <optional>

#include "game/Settings.h"
#include "game/Skins.h"
#include "ui/menus/KeyBindings.h"

namespace quintora::testing {
namespace {

// Checks the key table in both directions. The first test feeds key and modifier pairs to
// commandForKey and compares the command, or its absence. The second takes the key that
// keyForCommand gives for a command and sends it back through commandForKey, so a key shown beside
// an item can't drift from the key that runs it.
TEST(KeyBindings, ModifiersCountAsTheMenusPromise)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        // Empty when the key must run nothing, which is different from a command without an
        // argument.
        std::optional<BoundCommand> command;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // With Ctrl held, Shift matters for Z, where it turns undo into redo, but not for S. Without
    // Ctrl, an extra Shift leaves X and H with no command.
    const Case cases[] = {
        {"Ctrl+Z", Qt::Key_Z, ctrl, BoundCommand{MenuCommand::Undo}},
        {"Shift+Ctrl+Z", Qt::Key_Z, ctrl | Qt::ShiftModifier, BoundCommand{MenuCommand::Redo}},
        {"Shift does not count for Ctrl+S", Qt::Key_S, ctrl | Qt::ShiftModifier, BoundCommand{MenuCommand::SaveGame}},
        {"nor Alt", Qt::Key_S, ctrl | Qt::AltModifier, BoundCommand{MenuCommand::SaveGame}},
        {"Alt+S", Qt::Key_S, Qt::AltModifier, BoundCommand{MenuCommand::Sound}},
        {"Shift+Alt+X is nothing", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, std::nullopt},
        {"Shift+H is nothing", Qt::Key_H, Qt::ShiftModifier, std::nullopt},
        {"H", Qt::Key_H, Qt::NoModifier, BoundCommand{MenuCommand::Hint}},
        {"a keypad key", Qt::Key_M, Qt::KeypadModifier, BoundCommand{MenuCommand::MoveNumber}},
        {"Ctrl+F4", Qt::Key_F4, ctrl, BoundCommand{MenuCommand::Skill, MasterSkillLevel}},
        {"Shift+Ctrl+9", Qt::Key_9, ctrl | Qt::ShiftModifier, BoundCommand{MenuCommand::Skin, CyclicSkinTag}},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, BoundCommand{MenuCommand::Minimise}},
        {"an unbound key", Qt::Key_Q, ctrl, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandForKey(c.key, c.modifiers), c.command) << c.what;
}

TEST(KeyBindings, EveryShownKeyRunsItsCommand)
{
    std::vector<BoundCommand> commands{{MenuCommand::NewGame},    {MenuCommand::SaveGame}, {MenuCommand::LoadGame},
                                       {MenuCommand::SaveRecord}, {MenuCommand::Undo},     {MenuCommand::Redo},
                                       {MenuCommand::Hint},       {MenuCommand::Review},   {MenuCommand::Exit},
                                       {MenuCommand::Music},      {MenuCommand::Sound},    {MenuCommand::Help}};
    // Levels and skins carry an argument, so each value needs its own key. The loops follow the
    // constants, while the list above is kept by hand.
    for (int32_t level = MinSkillLevel; level <= MaxSkillLevel; ++level)
        commands.push_back({MenuCommand::Skill, level});
    for (int32_t tag = 1; tag <= CyclicSkinTag; ++tag)
        commands.push_back({MenuCommand::Skin, tag});
    for (const BoundCommand& command : commands) {
        const QKeySequence key = keyForCommand(command);
        // Exactly one key combination is required before key[0] is read below; an empty sequence
        // has no such element.
        ASSERT_EQ(key.count(), 1) << static_cast<int>(command.command) << " " << command.argument;
        // The argument is compared too, so two skill levels with swapped keys would fail here.
        EXPECT_EQ(commandForKey(key[0].key(), key[0].keyboardModifiers()), command) << key.toString().toStdString();
    }
    EXPECT_TRUE(keyForCommand({MenuCommand::Statistics}).isEmpty()) << "an item without a key shows none";
}

} // namespace
} // namespace quintora::testing
