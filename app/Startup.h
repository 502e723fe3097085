// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first steps of a run: the default texts, then the main window with the stored settings.
#include <QString>

#include <functional>
#include <memory>

namespace quintora {

struct AppContext;
class MainWindow;

// Shows a message with one OK button and no owner window; tests watch it instead.
using MessageSink = std::function<void(const QString& text, const QString& caption)>;

// The first step of all: the default language file must be readable, whatever language
// the settings name, or the program cannot show a single text.
bool loadDefaultTexts(AppContext& app, const MessageSink& showMessage);

// Creates the windows, reads the settings, frames the main window and applies the stored
// language. When that language cannot be read, or lies outside the languages folder: a
// message naming the file, then the default language, which the settings then name. A
// file whose overlong lines were cut gets a message too.
std::unique_ptr<MainWindow> createMainWindow(AppContext& app, const MessageSink& showMessage);

} // namespace quintora
