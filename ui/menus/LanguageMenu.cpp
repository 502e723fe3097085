// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stored language paths use "\" and any letter case, as written on the system that made them.
#include "ui/menus/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "files/AppContext.h"
#include "files/DataPaths.h"

namespace quintora {

LanguageMenu::LanguageMenu(QMenu* menu, AppContext& app)
    : QObject(menu), menu_(menu), app_(app), group_(new QActionGroup(this))
{
}

bool LanguageMenu::loadSettingsLanguage()
{
    removeAmpersands(app_.settings.languageFile);
    const QString stored = QString::fromStdString(app_.settings.languageFile);
    const QString path = resolveDataPath(app_.dataDir, stored);
    lastNotice_.clear();
    // The reason is told in the language still in use, since the new one did not load.
    QString reason;
    TextsLoadReport report;
    if (!isInLanguagesFolder(stored))
        reason = app_.text(TextKey::OutsideLanguagesFolder);
    else if (!app_.texts.loadFromFile(QFileInfo(path).filesystemFilePath(), &report))
        reason =
            report.notRegularFile ? app_.text(TextKey::NotRegularFile) : QString::fromStdString(report.systemError);
    if (!reason.isEmpty()) {
        lastError_ = QStringLiteral("Can't load language file %1\n\n%2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    if (report.cutLines > 0)
        lastNotice_ =
            app_.text(TextKey::LanguageLinesCut).arg(QDir::toNativeSeparators(path)).arg(MaxLanguageLineBytes);
    emit textsChanged();
    return true;
}

void LanguageMenu::fill()
{
    QList<QAction*> items;
    for (const QString& name : findLanguageNames(app_.dataDir).names) {
        QAction* item = menu_->addAction(name);
        item->setCheckable(true);
        item->setData(name);
        item->setObjectName(name);
        group_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { choose(item); });
        items.append(item);
    }
    for (QAction* item : items)
        if (equalsIgnoringAsciiCase("Languages\\" + item->data().toString().toStdString() + ".lng",
                                    app_.settings.languageFile)) {
            // The start has told of this file's overlong lines already.
            switchTo(item);
            return;
        }
}

bool LanguageMenu::choose(QAction* item)
{
    const bool switched = switchTo(item);
    if (switched && !lastNotice_.isEmpty())
        emit failed(lastNotice_);
    return switched;
}

bool LanguageMenu::switchTo(QAction* item)
{
    const std::string previousFile = app_.settings.languageFile;
    item->setChecked(true);
    std::string file = "languages\\" + item->data().toString().toStdString() + ".lng";
    removeAmpersands(file);
    app_.settings.languageFile = file;
    if (!loadSettingsLanguage()) {
        // The language in use stays, and so does its check mark.
        app_.settings.languageFile = previousFile;
        if (current_ != nullptr)
            current_->setChecked(true);
        else
            item->setChecked(false);
        emit failed(lastError_);
        return false;
    }
    current_ = item;
    return true;
}

} // namespace quintora
