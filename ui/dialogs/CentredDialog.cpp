// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box, the statistics window and the closing screen all sit over the main window.
#include "ui/dialogs/CentredDialog.h"

namespace quintora {

QPoint centredOver(const QRect& main, const QSize& own)
{
    // Division cuts toward zero, as in the rest of the window geometry.
    return {main.left() - (own.width() - main.width()) / 2, main.top() + (main.height() - own.height()) / 2};
}

CentredDialog::CentredDialog(QWidget* mainWindow, Qt::WindowFlags flags) : QDialog(mainWindow, flags)
{
}

QPoint CentredDialog::placeOver(const QRect& mainFrame) const
{
    return centredOver(mainFrame, frameGeometry().size());
}

void CentredDialog::showEvent(QShowEvent* event)
{
    if (parentWidget() != nullptr)
        move(placeOver(parentWidget()->frameGeometry()));
    prepareToShow();
    QDialog::showEvent(event);
}

} // namespace quintora
