// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Only the right and bottom edges are guarded: the window grows that way from its top left.
#include "ui/frame/ScreenFit.h"

#include <algorithm>

namespace quintora {

namespace {

// The new start of a span [start, start + length) that must end by `end` but start no
// earlier than `limit`, unless it already started earlier.
int keptStart(int start, int length, int limit, int end)
{
    const int overshoot = start + length - end;
    if (overshoot <= 0)
        return start;
    return std::max(start - overshoot, std::min(start, limit));
}

} // namespace

QPoint keptOnScreen(const QRect& frame, const QRect& screen)
{
    return {keptStart(frame.left(), frame.width(), screen.left(), screen.left() + screen.width()),
            keptStart(frame.top(), frame.height(), screen.top(), screen.top() + screen.height())};
}

} // namespace quintora
