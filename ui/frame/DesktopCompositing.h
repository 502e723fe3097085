// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the desktop blends translucent windows with what lies below them.
#include <QStringView>

#include <functional>

namespace quintora {

// Wayland always composites; X11 only while a compositing manager runs. Elsewhere shaped
// windows keep their one-bit shape.
bool composites(QStringView platformName, const std::function<bool()>& x11CompositingManagerRuns);

// The answer for the running application's platform.
bool desktopComposites();

} // namespace quintora
