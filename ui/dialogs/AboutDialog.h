// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The about box: the title art with the version and two links drawn over it.
#include "game/GameState.h"
#include "game/Settings.h"
#include "ui/dialogs/CentredDialog.h"
#include "ui/drawn/ClickArea.h"

#include <QUrl>

#include <functional>

class QLabel;

namespace quintora {

// Hands a link to the desktop, which opens it with the program the user chose for it.
using UrlOpener = std::function<void(const QUrl&)>;

class AboutDialog : public CentredDialog {
    Q_OBJECT

public:
    AboutDialog(QWidget* mainWindow, const GameState& state, const Settings& settings, UrlOpener openUrl = {});

    QLabel* picture = nullptr;
    ClickArea* mailLink = nullptr; // over the support e-mail address
    ClickArea* webLink = nullptr;  // over the web address

protected:
    QPoint placeOver(const QRect& mainFrame) const override;

private:
    const GameState& state_;
    const Settings& settings_;
    UrlOpener openUrl_;
};

} // namespace quintora
