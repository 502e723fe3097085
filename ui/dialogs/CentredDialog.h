// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dialog that places itself over the main window each time it is shown.
#include <QDialog>
#include <QPoint>
#include <QRect>

#include <QSize>

namespace quintora {

// Where a window of outer size `own` goes to sit centred over the outer frame `main`;
// a window wider than `main` reaches past its left edge by the same amount as its right.
QPoint centredOver(const QRect& main, const QSize& own);

class CentredDialog : public QDialog {
    Q_OBJECT

public:
    // mainWindow is the parent; without one the dialog stays where the window system puts it.
    CentredDialog(QWidget* mainWindow, Qt::WindowFlags flags);

protected:
    // Where the dialog's frame goes for the main window's frame; centred unless overridden.
    virtual QPoint placeOver(const QRect& mainFrame) const;
    // Fills the dialog just before it shows.
    virtual void prepareToShow() {}

    void showEvent(QShowEvent* event) override;
};

} // namespace quintora
