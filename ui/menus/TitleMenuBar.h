// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three drawn titles and their menus behave as a menu bar: F10 opens the first, Left in a
// title's menu and Right on an item without a submenu go on to the neighbouring title's menu.
#include <QObject>
#include <QPoint>

#include <array>
#include <optional>

class QMenu;
class QWidget;

namespace quintora {

class ClickArea;

class TitleMenuBar : public QObject {
    Q_OBJECT
public:
    TitleMenuBar(QWidget& window, const std::array<ClickArea*, 3>& titles, const std::array<QMenu*, 3>& menus);

    // Opens menu index under its title; from the keyboard its first item is chosen at once.
    void open(std::size_t index, bool fromKeyboard);
    // The menu under the title that is open, or none.
    QMenu* openMenu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The index of the title whose menu holds this menu or submenu.
    std::optional<std::size_t> titleOf(const QObject* menu) const;

    QWidget& window_;
    std::array<ClickArea*, 3> titles_;
    std::array<QMenu*, 3> menus_;
};

} // namespace quintora
