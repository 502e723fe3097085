// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lifetime counters of finished games with the share of each outcome.
#include "ui/dialogs/CentredDialog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QTableWidget;

namespace quintora {

// The interface text of a key such as TextKey::GamesFinished; empty for a key the language does not have.
using TextLookup = std::function<QString(const char* key)>;

class StatisticsDialog : public CentredDialog {
    Q_OBJECT

public:
    StatisticsDialog(const std::array<int32_t, 4>& stats, TextLookup text, QWidget* mainWindow);

    QTableWidget* grid = nullptr;

protected:
    void prepareToShow() override;

private:
    const std::array<int32_t, 4>& stats_;
    TextLookup text_;
};

} // namespace quintora
