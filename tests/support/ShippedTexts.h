// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The interface texts of every language file shipped in data/Languages, for tests that
// must hold in each language.
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <utility>
#include <vector>

#include "files/LanguageFile.h"

namespace quintora::test {

// (file name, texts) for each shipped language file, in name order.
inline std::vector<std::pair<QString, Texts>> shippedLanguages()
{
    std::vector<std::pair<QString, Texts>> languages;
    const QDir folder(QStringLiteral(QUINTORA_DATA_DIR "Languages"));
    for (const QString& name : folder.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name)) {
        Texts texts;
        if (texts.loadFromFile(QFileInfo(folder.filePath(name)).filesystemFilePath()))
            languages.emplace_back(name, std::move(texts));
    }
    return languages;
}

} // namespace quintora::test
