// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program keeps for its whole run: the game, the choices, the texts and the store.
#include <QString>

#include "core/Random.h"
#include "files/LanguageFile.h"
#include "files/TextKeys.h"
#include "game/GameState.h"
#include "game/Settings.h"

class QSettings;

namespace quintora {

// Everything the program keeps for its whole run, owned by the start-up code and lent to
// the windows.
struct AppContext {
    GameState state;
    Settings settings;
    Random random;
    Texts texts;                // the chosen language
    Texts defaultTexts;         // English, for every key the chosen language lacks
    QString dataDir;            // data folder, ending with a separator
    QSettings* store = nullptr; // the settings store; none in tests that do not close

    QString text(const char* key) const
    {
        std::optional<std::string> found = texts.find(key);
        return QString::fromStdString(found ? *found : defaultTexts.lookup(key));
    }
};

} // namespace quintora
