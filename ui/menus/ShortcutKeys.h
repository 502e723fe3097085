// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which key of the shortcut table a key press stands for.
#include <QtGlobal>

class QKeyEvent;

namespace quintora {

// With Shift held Qt reports the symbol the layout puts over a digit ("@" for 2 on a US
// layout), so Ctrl+Shift+2 would miss the Ctrl+2 command. A press on one of the digit keys
// 1 to 9 gives that digit's key: found by its key code where the platform reports xkb key
// codes (X11, Wayland), by the US layout's shifted symbols otherwise. Other keys come back
// as they are.
int shortcutKey(int key, quint32 nativeScanCode, bool xkbKeyCodes);
int shortcutKey(const QKeyEvent& event);

} // namespace quintora
