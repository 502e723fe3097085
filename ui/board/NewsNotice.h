// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// News for screen readers that no change of focus carries: an invisible notification that
// appears anew with each piece of news, which screen readers speak as it appears.
#include <QString>
#include <QWidget>

namespace quintora {

class NewsNotice : public QWidget {
    Q_OBJECT
public:
    explicit NewsNotice(QWidget* window);

    // Says message as soon as the window's thread is free, also when it is the same as the last
    // one; messages told meanwhile are said together, in one utterance.
    void tell(const QString& message);
    // The news being told or told last.
    QString lastNews() const;

private:
    void appear();

    QString pending_;
};

} // namespace quintora
