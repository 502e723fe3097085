// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

// Where the program finds its data files, and how stored paths written for a system that
// ignores letter case ("Languages\English.lng") are found on one that does not.
namespace quintora {

inline constexpr int MaxLanguageItems = 100;

// The data folder for an executable in executableDir, ending with "/": the executable's own
// folder, or, when that holds no "Languages" folder and is called "bin" or "games", the
// installed data folder "../share/quintora/" if it exists.
QString dataDirFor(const QString& executableDir);

// AppDirFor the running executable.
QString dataDir();

// dataDir + relativePath, where relativePath may use "\" or "/" between its parts. Each part
// that does not exist as written is looked up in any letter case; the real spelling is used
// when found, the given one otherwise (so that a failed load names the path it tried).
QString resolveDataPath(const QString& dataDir, const QString& relativePath);

// Whether a stored language path, relative to the data folder, names something inside its
// "Languages" folder (any letter case) once its "." and ".." parts are resolved, so that the
// setting cannot make the game read a file elsewhere.
bool isInLanguagesFolder(const QString& relativePath);

struct LanguageMenuNames {
    QStringList names; // sorted by their UTF-8 bytes, at most MaxLanguageItems
    int omitted = 0;   // names found beyond MaxLanguageItems, left out of the menu
};

// Menu captions of the language files (*.lng, any letter case, hidden and read-only files
// too) in the "Languages" folder of dataDir (any letter case). A file called just ".lng"
// has no name and is not listed.
LanguageMenuNames findLanguageNames(const QString& dataDir);

} // namespace quintora
