#pragma once
#include <QString>
#include <memory>

#include "app/LanguageFile.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/Settings.h"

class QSettings;

namespace quintora {

// Everything the program keeps for its whole run, owned by the start-up code and lent to
// the windows.
struct AppContext {
    GameState state;
    Settings settings;
    Random random;
    Texts texts;
    QString appDir;              // data folder, ending with a separator
    QSettings* store = nullptr;  // the settings store; none in tests that do not close

    QString text(const char* key) const { return QString::fromStdString(texts.lookup(key)); }
};

} // namespace quintora
