// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language submenu: one item per language file, and loading the chosen file's texts.
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;

namespace quintora {

struct AppContext;

class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(QMenu* menu, AppContext& app);

    // Reads the texts of the language file the settings name. False, with the texts as they
    // were and lastError() saying why, when the file cannot be read.
    bool loadSettingsLanguage();
    QString lastError() const { return lastError_; }
    // After a load: what the player should know of the file although it loaded (lines cut
    // short), else empty.
    QString lastNotice() const { return lastNotice_; }

    // Lists the language files and switches to the one the settings name, if it is listed.
    void fill();
    // Switches to an item's language; an unreadable file keeps the language in use.
    bool choose(QAction* item);

signals:
    // New texts were loaded: every caption must follow.
    void textsChanged();
    // A chosen language file could not be read, or had to be cut; the message names it.
    void failed(const QString& message);

private:
    // choose() without telling of lines cut short.
    bool switchTo(QAction* item);

    QMenu* menu_;
    AppContext& app_;
    QActionGroup* group_;
    QAction* current_ = nullptr;
    QString lastError_;
    QString lastNotice_;
};

} // namespace quintora
