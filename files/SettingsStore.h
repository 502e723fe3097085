// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/GameState.h"
#include "game/Settings.h"

#include <QSettings>
#include <QString>

#include <memory>

// The user's settings and lifetime counters between runs. Value names are matched without
// regard to letter case on every system, as the Windows registry matches them.
namespace quintora {

// The program's store: HKEY_CURRENT_USER\Software\Orlenda\Quintora on Windows,
// ~/.config/Orlenda/Quintora.conf elsewhere.
std::unique_ptr<QSettings> openUserSettings();

// Reads every value into its variable (BoardSize and Stats into state, the rest into
// settings); an absent value, or one that is not of its kind (Skill=abc), gives the
// variable its default, and a counter below 0 reads as 0. Returns false, reading nothing,
// when the store cannot be opened.
bool loadSettings(QSettings& store, GameState& state, Settings& settings);

// Whether the store was written, and if not the system's reason.
struct StoreWrite {
    bool ok = true;
    QString reason;
};

// Writes every value under its canonical name, removing copies of it that differ only in
// letter case. The counters are those stored by now plus what this run counted
// (state.countedThisRun), read and written under a lock that other runs of the game take
// too, so that runs closing one after another add up. The earlier file stays whole when
// the new one cannot be written.
StoreWrite saveSettings(QSettings& store, const GameState& state, const Settings& settings);

} // namespace quintora
