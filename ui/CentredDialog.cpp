// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box, the statistics window and the closing screen all sit over the main window.
#include "ui/CentredDialog.h"

#include "ui/DialogLayout.h"

namespace quintora {

CentredDialog::CentredDialog(QWidget* mainWindow, Qt::WindowFlags flags) : QDialog(mainWindow, flags) {}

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
