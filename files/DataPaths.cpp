// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Data files are found beside the program, or in the installed data folder.
#include "files/DataPaths.h"

#include "files/LanguageFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <string>
#include <vector>

namespace quintora {
namespace {

const QString LanguagesFolder = QStringLiteral("Languages");

enum class EntryKind { Any, Folder };

// The entry of dir called name, matched exactly first and then in any letter case (the
// first in name order when several differ only in case); empty when there is none.
QString findEntryAnyCase(const QDir& dir, const QString& name, EntryKind kind)
{
    const QFileInfo exact(dir.filePath(name));
    if (exact.exists() && (kind == EntryKind::Any || exact.isDir()))
        return name;
    const QDir::Filters filters = kind == EntryKind::Folder ? QDir::Dirs : QDir::AllEntries | QDir::System;
    for (const QString& entry : dir.entryList(filters | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

QString withTrailingSlash(const QString& dir)
{
    return dir.endsWith('/') ? dir : dir + '/';
}

// The parts of a stored path, which may use "\\" or "/" between them.
QStringList pathParts(const QString& relativePath)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]+"));
    return relativePath.split(separators, Qt::SkipEmptyParts);
}

} // namespace

QString dataDirFor(const QString& executableDir)
{
    const QDir dir(executableDir);
    // Debian and its kin install games into "games" rather than "bin".
    const bool installedFolder = dir.dirName() == QLatin1String("bin") || dir.dirName() == QLatin1String("games");
    if (findEntryAnyCase(dir, LanguagesFolder, EntryKind::Folder).isEmpty() && installedFolder) {
        const QString installed = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/quintora")));
        if (QFileInfo(installed).isDir())
            return withTrailingSlash(installed);
    }
    return withTrailingSlash(QDir::cleanPath(dir.absolutePath()));
}

QString dataDir()
{
    return dataDirFor(QCoreApplication::applicationDirPath());
}

QString resolveDataPath(const QString& dataDir, const QString& relativePath)
{
    const QStringList parts = pathParts(relativePath);
    QString path = dataDir;
    bool found = true;
    for (const QString& part : parts) {
        QString entry;
        if (found)
            entry = findEntryAnyCase(QDir(path), part, EntryKind::Any);
        found = !entry.isEmpty();
        path = withTrailingSlash(path) + (found ? entry : part);
    }
    return path;
}

bool isInLanguagesFolder(const QString& relativePath)
{
    QStringList kept;
    for (const QString& part : pathParts(relativePath)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (kept.isEmpty())
                return false;
            kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    return kept.size() >= 2 && kept.first().compare(LanguagesFolder, Qt::CaseInsensitive) == 0;
}

LanguageMenuNames findLanguageNames(const QString& dataDir)
{
    LanguageMenuNames result;
    const QString folder = findEntryAnyCase(QDir(dataDir), LanguagesFolder, EntryKind::Folder);
    if (folder.isEmpty())
        return result;

    std::vector<std::string> names;
    const QDir languages(withTrailingSlash(dataDir) + folder);
    for (const QString& file : languages.entryList(QDir::Files | QDir::Hidden)) {
        if (!file.endsWith(QLatin1String(".lng"), Qt::CaseInsensitive))
            continue;
        std::string name = languageNameOf(file.toStdString());
        if (!name.empty())
            names.push_back(std::move(name));
    }
    // std::string compares bytes as unsigned codes, which for UTF-8 is code point order.
    std::sort(names.begin(), names.end());
    if (names.size() > static_cast<std::size_t>(MaxLanguageItems)) {
        result.omitted = static_cast<int>(names.size()) - MaxLanguageItems;
        names.resize(MaxLanguageItems);
    }
    for (const std::string& name : names)
        result.names.append(QString::fromStdString(name));
    return result;
}

} // namespace quintora
