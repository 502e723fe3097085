// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The addresses come from the build settings, so a packager can point them elsewhere.
#include "files/Links.h"

#include "BuildConfig.h"
#include "files/LanguageFile.h"

#include <QDir>
#include <QFileInfo>

namespace quintora {

QUrl webSiteUrl(const std::string& languageFile)
{
    const char* page =
        equalsIgnoringAsciiCase(languageFile, "Languages\\Russian.lng") ? build::WebSiteRussian : build::WebSite;
    return QUrl(QString::fromUtf8(page) + QString::fromUtf8(build::WebQuery));
}

QUrl supportMailUrl()
{
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(build::SupportEmail));
}

QUrl helpUrl(const QString& dataDir)
{
    const QDir folder(dataDir);
    const QString compiled = folder.filePath(QStringLiteral("Quintora.chm"));
    return QUrl::fromLocalFile(QFileInfo::exists(compiled) ? compiled
                                                           : folder.filePath(QStringLiteral("Quintora.html")));
}

} // namespace quintora
