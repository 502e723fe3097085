// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Click areas lie over text painted into pictures: they take their names from the window.
// Screen readers take a frame on the bus for a top-level window and ignore the focus inside
// one that is not active, so the main window is the frame and a bordered panel a pane.
#include "ui/board/Accessibility.h"

#include "ui/board/BoardAccessible.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/MoveNumberBand.h"
#include "ui/board/NewsNotice.h"
#include "ui/drawn/ClickArea.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace quintora {

namespace {

class ClickAreaAccessible : public QAccessibleWidget {
public:
    explicit ClickAreaAccessible(ClickArea* area)
        : QAccessibleWidget(area, area->isLink() ? QAccessible::Link : QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<ClickArea*>(widget())->click();
    }
};

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    if (auto* board = qobject_cast<BoardWidget*>(object))
        return new BoardAccessible(board);
    if (auto* area = qobject_cast<ClickArea*>(object))
        return new ClickAreaAccessible(area);
    // The number is a picture of digits: it is read as the text the window names it with.
    if (auto* band = qobject_cast<MoveNumberBand*>(object))
        return new QAccessibleWidget(band, QAccessible::StaticText);
    if (auto* notice = qobject_cast<NewsNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    // Named by its class, so that this room need not know the window that assembles it.
    if (object->inherits("quintora::MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Only a plain frame: labels and other widgets built on QFrame keep their own roles.
    if (auto* frame = qobject_cast<QFrame*>(object);
        frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(frame, QAccessible::Pane);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    (void)installed;
}

} // namespace quintora
