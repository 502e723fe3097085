// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor a Qt program cannot go below: a window the game's size with one line of text.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Five in a row against the computer"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(250, 290);
    window.show();
    return application.exec();
}
