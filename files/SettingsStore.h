// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/GameState.h"
#include "game/Settings.h"

#include <QSettings>

#include <memory>

// The user's settings and lifetime counters between runs. Value names are matched without
// regard to letter case on every system, as the Windows registry matches them.
namespace quintora {

// The program's store: HKEY_CURRENT_USER\Software\Orlenda\Quintora on Windows,
// ~/.config/Orlenda/Quintora.conf elsewhere.
std::unique_ptr<QSettings> openUserSettings();

// Reads every value into its variable (BoardSize and Stats into state, the rest into
// settings); an absent value, or one that is not of its kind (Skill=abc), gives the
// variable its default. Returns false, reading nothing, when the store cannot be opened.
bool loadSettings(QSettings& store, GameState& state, Settings& settings);

// Writes every value under its canonical name, removing copies of it that differ only in
// letter case. Returns false when the store cannot be written; nothing is written when it
// could not be opened.
bool saveSettings(QSettings& store, const GameState& state, const Settings& settings);

} // namespace quintora
