// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>

class QObject;

namespace quintora {

// Runs keepData on the window thread when the process is asked to end by SIGTERM, SIGINT
// or SIGHUP, or when the desktop session ends, so that a run's statistics and settings are
// kept even though nobody sees the closing screen. The handler stays for the process's life.
void keepDataOnTermination(QObject* owner, std::function<void()> keepData);

} // namespace quintora
