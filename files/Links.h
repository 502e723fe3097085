// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The addresses the game opens: its web site and its help page.
#include <QString>
#include <QUrl>

#include <string>

namespace quintora {

// The maker's web page for the current language file: the Russian page for
// "Languages\Russian.lng" in any letter case, the main page for every other file.
QUrl webSiteUrl(const std::string& languageFile);

// The support address as a mailto link.
QUrl supportMailUrl();

// The help file in the data folder: the compiled help when it is there, else the HTML one.
QUrl helpUrl(const QString& dataDir);

} // namespace quintora
