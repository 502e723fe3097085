// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's background: the skill pattern, the menu titles and the drawn caption buttons.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

#include "game/Settings.h"

namespace quintora {

struct WindowBackground {
    QImage picture;
    std::array<QRect, 3> titleAreas; // where a click opens the Game, Options and Help menus
    QFont titleFont;                 // at the size at which the titles fit their strip
    bool hasCaptionButtons = false;
    QRect closeArea;
    QRect minimiseArea;
};

// Paints the pattern tiled over the whole window, the three titles in white with a black
// shadow from tabOffset on, and the close and minimise buttons where the frame draws its own.
WindowBackground paintWindowBackground(QSize size, const QImage& pattern, const std::array<QString, 3>& titles,
                                       int tabOffset, FrameStyle frameStyle, int32_t boardSize);

} // namespace quintora
