// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Game, Options and Help menus that the window's titles open, and the keys of their
// commands.
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace quintora {

struct AppContext;
struct BoundCommand;
class GameCommands;

class MainMenus : public QObject {
    Q_OBJECT
public:
    // The menus belong to `window`; what concerns the window itself is asked by signals.
    MainMenus(GameCommands& commands, QWidget& window);

    QMenu* gameMenu() const { return gameMenu_; }
    QMenu* optionsMenu() const { return optionsMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
    QMenu* languageMenu() const { return languageMenu_; }

    // The items of the 31 board sizes; the stored size's item is checked when there is one,
    // and the check follows every later change of size.
    void buildSizeItems(int32_t storedSize);
    // Captions from the interface texts.
    void applyTexts(const std::function<QString(const char* key)>& text);
    // Enabled items and check marks after a change of the game or the choices.
    void update(const AppContext& app);
    // Runs the command of a key, the same whether or not its item is enabled.
    void runShortcut(int key, Qt::KeyboardModifiers modifiers);

signals:
    void statisticsRequested();
    void closeRequested();
    void helpRequested();
    void webSiteRequested();
    void aboutRequested();
    void minimiseRequested();
    void moveNumberAsked();

private:
    void run(BoundCommand command);
    // An item that runs its command and shows the command's key.
    QAction* addCommandItem(QMenu* menu, const char* name, BoundCommand command);
    void createGameMenu();
    void createOptionsMenu();
    void createHelpMenu();

    QWidget& window_;
    GameCommands& commands_;

    QMenu* gameMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* frameMenu_ = nullptr;
    QMenu* sizeMenu_ = nullptr;
    QMenu* skinMenu_ = nullptr;
    QMenu* skillMenu_ = nullptr;
    std::array<QMenu*, 4> sizeGroups_{};

    QAction* newGameAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* loadAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* hintAction_ = nullptr;
    QAction* reviewAction_ = nullptr;
    QAction* saveRecordAction_ = nullptr;
    QAction* statisticsAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    std::array<QAction*, 3> frameActions_{}; // classic, square, round
    std::array<QAction*, 9> skinActions_{};  // skins 1..8, then a new skin with every game
    std::array<QAction*, 4> skillActions_{}; // beginner, intermediate, expert, master
    QAction* musicAction_ = nullptr;
    QAction* soundAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* webSiteAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

} // namespace quintora
