// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice takes no room and no input: it exists only for the accessibility bus, where its
// appearing is the event a screen reader reads out. The reader asks for the text when it gets
// to the event, later than it was sent, so the notice must not change again before then:
// everything one command has to say appears once, together.
#include "ui/board/NewsNotice.h"

namespace quintora {

NewsNotice::NewsNotice(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("newsNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void NewsNotice::tell(const QString& message)
{
    if (message.isEmpty())
        return;
    if (!pending_.isEmpty()) {
        pending_ += QLatin1Char(' ') + message;
        return;
    }
    pending_ = message;
    QMetaObject::invokeMethod(this, &NewsNotice::appear, Qt::QueuedConnection);
}

QString NewsNotice::lastNews() const
{
    return pending_.isEmpty() ? accessibleName() : pending_;
}

void NewsNotice::appear()
{
    hide();
    setAccessibleName(pending_);
    pending_.clear();
    show();
}

} // namespace quintora
