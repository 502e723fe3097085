// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "EnumPrinters.h"
#include "files/AppContext.h"
#include "ui/MainWindow.h"
#include "ui/board/BoardWidget.h"
#include "ui/menus/MainMenus.h"
#include "ui/play/GameCommands.h"

namespace quintora::test {

// A main window over the shipped data files and a settings store of its own, shown
// offscreen. Tests fill `stored` before calling start().
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the stored settings, applies the language and runs the first show.
    void start();
    QAction* item(const char* name) const;
    QString caption(const char* name) const;
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton);

    QTemporaryDir folder;
    std::unique_ptr<QSettings> stored;
    AppContext app;
    bool smoothEdges = false; // as on a desktop that composites
    std::unique_ptr<MainWindow> window;
};

} // namespace quintora::test
