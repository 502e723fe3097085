// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A popup menu uses Right only on an item with a submenu and Left only to close a submenu; the
// presses it leaves unused are taken here, before its key handler sees them.
#include "ui/menus/TitleMenuBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "ui/drawn/ClickArea.h"

namespace quintora {

TitleMenuBar::TitleMenuBar(QWidget& window, const std::array<ClickArea*, 3>& titles, const std::array<QMenu*, 3>& menus)
    : QObject(&window), window_(window), titles_(titles), menus_(menus)
{
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        connect(titles_[i], &ClickArea::clicked, this, [this, i] { open(i, false); });
        menus_[i]->installEventFilter(this);
        for (QMenu* submenu : menus_[i]->findChildren<QMenu*>())
            submenu->installEventFilter(this);
    }
}

std::optional<std::size_t> TitleMenuBar::titleOf(const QObject* menu) const
{
    // Submenus are children of the menu they open from.
    for (const QObject* object = menu; object != nullptr; object = object->parent()) {
        const auto found = std::find(menus_.begin(), menus_.end(), object);
        if (found != menus_.end())
            return static_cast<std::size_t>(found - menus_.begin());
    }
    return std::nullopt;
}

void TitleMenuBar::open(std::size_t index, bool fromKeyboard)
{
    QMenu* menu = menus_[index];
    // From the frame's corner; mapped through the window, which on Wayland knows no place on
    // the screen but places the menu relative to itself.
    const QWindow* handle = window_.windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    menu->popup(window_.mapToGlobal(QPoint(titles_[index]->x() - frame.left(), 25 - frame.top())));
    // Down chooses the first item as a menu bar does; choosing it directly would also open
    // its submenu.
    if (fromKeyboard) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
}

QMenu* TitleMenuBar::openMenu() const
{
    for (QMenu* menu : menus_)
        if (menu->isVisible())
            return menu;
    return nullptr;
}

bool TitleMenuBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    const std::optional<std::size_t> found = titleOf(watched);
    if (!found)
        return false;
    auto* menu = static_cast<QMenu*>(watched);
    const bool isTitleMenu = menu == menus_[*found];
    const QAction* active = menu->activeAction();
    if (key == Qt::Key_Left && !isTitleMenu)
        return false; // closes the submenu
    if (key == Qt::Key_Right && active != nullptr && active->menu() != nullptr && active->isEnabled())
        return false; // opens the submenu
    const std::size_t count = menus_.size();
    const std::size_t next = key == Qt::Key_Right ? (*found + 1) % count : (*found + count - 1) % count;
    const auto closeChain = [menu] {
        for (QWidget* closing = menu; qobject_cast<QMenu*>(closing) != nullptr; closing = closing->parentWidget())
            closing->hide();
    };
    // Where it can, the next menu opens before this one closes, so that the focus does not fall
    // back to the board in between and a screen reader does not read the board on the way.
    // Wayland nests a popup opened meanwhile in the open one and closes it with its parent.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        closeChain();
        open(next, true);
    } else {
        open(next, true);
        closeChain();
    }
    return true;
}

} // namespace quintora
