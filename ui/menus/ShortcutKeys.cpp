// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shortcut keys by the physical digit key, not by the symbol the layout prints on it.
#include "ui/menus/ShortcutKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace quintora {

namespace {

// xkb key codes of the digit keys 1 to 9 on the main row (evdev codes 2 to 10, plus 8).
constexpr quint32 FirstDigitKeyCode = 10;
constexpr quint32 LastDigitKeyCode = 18;

// What Shift+1 to Shift+9 give on a US layout, for platforms that report no key codes.
constexpr std::array<int, 9> UsShiftedDigits{Qt::Key_Exclam,    Qt::Key_At,       Qt::Key_NumberSign,
                                             Qt::Key_Dollar,    Qt::Key_Percent,  Qt::Key_AsciiCircum,
                                             Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};

} // namespace

int shortcutKey(int key, quint32 nativeScanCode, bool xkbKeyCodes)
{
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key;
    if (xkbKeyCodes && nativeScanCode != 0) {
        if (nativeScanCode >= FirstDigitKeyCode && nativeScanCode <= LastDigitKeyCode)
            return Qt::Key_1 + static_cast<int>(nativeScanCode - FirstDigitKeyCode);
        return key;
    }
    const auto found = std::find(UsShiftedDigits.begin(), UsShiftedDigits.end(), key);
    return found == UsShiftedDigits.end() ? key : Qt::Key_1 + static_cast<int>(found - UsShiftedDigits.begin());
}

int shortcutKey(const QKeyEvent& event)
{
    const QString platform = QGuiApplication::platformName();
    const bool xkbKeyCodes = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    return shortcutKey(event.key(), event.nativeScanCode(), xkbKeyCodes);
}

} // namespace quintora
