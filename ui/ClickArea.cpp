// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ClickArea.h"

#include <QMouseEvent>

namespace quintora {

// With no background of its own, the area lets the picture beneath show through.
ClickArea::ClickArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

ClickArea::ClickArea(QWidget* parent, std::function<void()> onClick) : ClickArea(parent)
{
    setCursor(Qt::PointingHandCursor);
    link_ = true;
    connect(this, &ClickArea::clicked, this, std::move(onClick));
}

void ClickArea::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button meanwhile cancels a left press.
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the area before letting go cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, so a handler that opens a dialog leaves no press pending.
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace quintora
