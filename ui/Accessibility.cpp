// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Click areas lie over text painted into pictures: they take their names from the window.
#include "ui/Accessibility.h"

#include "ui/BoardAccessible.h"
#include "ui/BoardWidget.h"
#include "ui/ClickArea.h"
#include "ui/MoveNumberBand.h"

#include <QAccessibleWidget>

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
