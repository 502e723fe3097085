/*
 * Finds the program's data folder and the files in it, whatever letter case their names have on
 * disk. AppDirFor picks the folder once. ResolveDataPath and FindLanguageNames then look up names
 * below it through FindEntryAnyCase, so a case-sensitive file system behaves like one that ignores
 * case. No state is kept: each call reads the folders again.
 */
#include "app/AppPaths.h"

#include "app/LanguageFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace quintora {
namespace {

const QString LanguagesFolder = QStringLiteral("Languages");

enum class EntryKind { Any, Folder };

// The entry of dir called name, matched exactly first and then in any letter case (the
// first in name order when several differ only in case); empty when there is none.
QString FindEntryAnyCase(const QDir& dir, const QString& name, EntryKind kind)
{
    const QFileInfo exact(dir.filePath(name));
    if (exact.exists() && (kind == EntryKind::Any || exact.isDir()))
        return name;
    // System also lists special files and dangling links, which exists() above does not report.
    const QDir::Filters filters = kind == EntryKind::Folder ? QDir::Dirs : QDir::AllEntries | QDir::System;
    for (const QString& entry : dir.entryList(filters | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

QString WithTrailingSlash(const QString& dir) { return dir.endsWith('/') ? dir : dir + '/'; }

} // namespace

QString AppDirFor(const QString& executableDir)
{
    const QDir dir(executableDir);
    // A languages folder beside the program wins, even in bin. Otherwise /usr/bin leads to
    // /usr/share/quintora/ if that folder exists.
    if (FindEntryAnyCase(dir, LanguagesFolder, EntryKind::Folder).isEmpty() && dir.dirName() == QLatin1String("bin")) {
        const QString installed = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/quintora")));
        if (QFileInfo(installed).isDir())
            return WithTrailingSlash(installed);
    }
    return WithTrailingSlash(QDir::cleanPath(dir.absolutePath()));
}

QString AppDir() { return AppDirFor(QCoreApplication::applicationDirPath()); }

QString ResolveDataPath(const QString& appDir, const QString& relativePath)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]+"));
    const QStringList parts = relativePath.split(separators, Qt::SkipEmptyParts);
    // Rebuilds the path part by part with the spelling found on disk. After the first miss, found
    // stays false and the remaining parts are added as given, so a missing file still yields a
    // full path.
    QString path = appDir;
    bool found = true;
    for (const QString& part : parts) {
        QString entry;
        if (found)
            entry = FindEntryAnyCase(QDir(path), part, EntryKind::Any);
        found = !entry.isEmpty();
        path = WithTrailingSlash(path) + (found ? entry : part);
    }
    return path;
}

LanguageMenuNames FindLanguageNames(const QString& appDir)
{
    LanguageMenuNames result;
    const QString folder = FindEntryAnyCase(QDir(appDir), LanguagesFolder, EntryKind::Folder);
    if (folder.isEmpty())
        return result;

    std::vector<std::string> names;
    const QDir languages(WithTrailingSlash(appDir) + folder);
    for (const QString& file : languages.entryList(QDir::Files | QDir::Hidden)) {
        if (!file.endsWith(QLatin1String(".lng"), Qt::CaseInsensitive))
            continue;
        std::string name = LanguageNameOf(file.toStdString());
        if (!name.empty())
            names.push_back(std::move(name));
    }
    SortByByteCodes(names);
    // Trimming comes after sorting, so the names kept are the first in byte order. With three
    // names too many, omitted is 3.
    if (names.size() > static_cast<std::size_t>(MaxLanguageItems)) {
        result.omitted = static_cast<int>(names.size()) - MaxLanguageItems;
        names.resize(MaxLanguageItems);
    }
    for (const std::string& name : names)
        result.names.append(QString::fromStdString(name));
    return result;
}

} // namespace quintora
