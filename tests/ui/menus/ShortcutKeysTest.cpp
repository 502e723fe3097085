// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+Shift+digit reaches the skin commands whatever symbol the layout puts over the digit.
#include <QApplication>
#include <QKeyEvent>

#include "MainWindowFixture.h"
#include "game/Skins.h"
#include "ui/menus/ShortcutKeys.h"

namespace quintora::test {
namespace {

TEST(ShortcutKeys, ShiftedSymbolsOnTheDigitRowGiveTheirDigit)
{
    struct Case {
        int key;
        quint32 scanCode;
        bool xkbKeyCodes;
        int expected;
    };
    const Case cases[] = {
        {Qt::Key_At, 11, true, Qt::Key_2},        // US layout, X11 key code of the 2 key
        {Qt::Key_QuoteDbl, 11, true, Qt::Key_2},  // German layout: Shift+2 is '"'
        {Qt::Key_Ampersand, 10, true, Qt::Key_1}, // French layout: the 1 key without Shift
        {Qt::Key_ParenLeft, 18, true, Qt::Key_9},
        {Qt::Key_ParenRight, 19, true, Qt::Key_ParenRight}, // the 0 key runs nothing
        {Qt::Key_Z, 52, true, Qt::Key_Z},
        {Qt::Key_5, 14, true, Qt::Key_5},
        {Qt::Key_Exclam, 0, false, Qt::Key_1}, // no key codes: the US symbols stand in
        {Qt::Key_At, 0, false, Qt::Key_2},
        {Qt::Key_ParenLeft, 0, false, Qt::Key_9},
        {Qt::Key_QuoteDbl, 0, false, Qt::Key_QuoteDbl},
        {Qt::Key_At, 11, false, Qt::Key_2}, // a scan code of another system is not read
        {Qt::Key_Q, 10, false, Qt::Key_Q},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortcutKey(c.key, c.scanCode, c.xkbKeyCodes), c.expected) << c.key << ", " << c.scanCode;
}

using ShortcutKeysWindow = MainWindowTest;

TEST_F(ShortcutKeysWindow, CtrlShiftDigitChangesTheSkinAsCtrlDigitDoes)
{
    start();
    struct Case {
        int key;
        quint32 scanCode;
        QString text;
        int32_t skin;
    };
    const Case cases[] = {
        {Qt::Key_At, 11, "@", 2},
        {Qt::Key_Dollar, 13, "$", 4},
        {Qt::Key_ParenLeft, 18, "(", CyclicSkinBase + 4}, // a new skin with every game, from skin 4
        {Qt::Key_Exclam, 10, "!", 1},
    };
    for (const Case& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier | Qt::ShiftModifier, c.scanCode, 0, 0, c.text);
        QApplication::sendEvent(window.get(), &press);
        EXPECT_EQ(app.settings.skinIndex, c.skin) << c.text.toStdString();
    }
}

} // namespace
} // namespace quintora::test
