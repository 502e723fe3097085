// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: its frame, shape and dragging, the drawn titles and caption buttons, and
// the parts it is made of (board, band, menus, commands, dialogs, audio).
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>

#include "ui/frame/FrameLayout.h"

class QFrame;
class QLabel;
class QMenu;

namespace quintora {

struct AppContext;
class AboutDialog;
class AudioDevice;
class BoardWidget;
class ClickArea;
class GameAnnouncer;
class GameCommands;
class LanguageMenu;
class MainMenus;
class MoveNumberBand;
class MoveSound;
class MusicPlayer;
class NewsNotice;
class StatisticsDialog;
class TitleMenuBar;
class WindowGameView;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // smoothEdges: the desktop composites, so shaped frames may have translucent edges.
    MainWindow(AppContext& app, bool smoothEdges);
    ~MainWindow() override;

    // Frames the window as the stored frame style asks, before its first show.
    void setInitialFrame();
    // Reads the stored language; false, with the message in lastLanguageError(), when unreadable.
    bool loadLanguage();
    QString lastLanguageError() const;
    // What the player should know of the stored language file although it loaded, or empty.
    QString lastLanguageNotice() const;
    // Keeps the statistics and settings and ends the program without the closing screen,
    // for a process asked to end by the system.
    void closeForTermination();

    // Size, shape, frame and background for the frame style and board size.
    void applyFrameLayout();
    // The background for a skill level's pattern.
    void setSkillPattern(int32_t level);
    // The board from the cells, with its panel sized to it.
    void drawWholeBoard();
    void updateMoveNumber();

    // Minimises the window and says so.
    void minimise();
    void showStatistics();
    void showAbout();
    // Made at first use.
    StatisticsDialog& statisticsDialog();
    AboutDialog& aboutDialog();
    void openHelp();
    void openWebSite();

    BoardWidget& board() const { return *board_; }
    GameCommands& commands() const { return *commands_; }
    MainMenus& menus() const { return *menus_; }
    TitleMenuBar& titleMenus() const { return *titleMenus_; }
    GameAnnouncer& announcer() const { return *announcer_; }
    const FrameLayout& layout() const { return layout_; }
    QImage backgroundPicture() const { return background_; }
    QImage bandPicture() const;
    bool firstShowDone() const { return firstShowDone_; }
    // Whether shaped frames are painted with translucent, antialiased edges.
    bool paintsSmoothEdges() const { return smoothEdges_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    void applyTexts();
    void applyBorderStyle(bool framed);
    void paintBackground();
    void applyStoredSettings();
    void centreOnScreen();
    void keepOnScreen();
    // Counts the game on the board and stores the settings; the message for the player when
    // they could not be stored, else empty.
    QString keepSettings();
    bool startsDrag(QPoint position) const;
    // The board's panel sized to the board just drawn.
    void placeBoardPanel();
    QString text(const char* key) const;
    // A menu item's text without its accelerator, as the title of the dialog it opens.
    QString dialogCaption(const char* key) const;

    AppContext& app_;
    const bool smoothEdges_;
    FrameLayout layout_;
    QImage skillPattern_;
    QImage background_;
    bool firstShowDone_ = false;
    // Until the window is first exposed, the background is only noted as due.
    bool backgroundWaitsForExpose_ = false;
    bool closing_ = false;

    // Dragging by following the mouse, where the window system offers no move of its own.
    bool dragging_ = false;
    QPoint dragOffset_;

    QLabel* backgroundLabel_ = nullptr;
    MoveNumberBand* band_ = nullptr;
    QFrame* boardPanel_ = nullptr;
    BoardWidget* board_ = nullptr;
    std::array<ClickArea*, 3> titles_{}; // Game, Options, Help
    ClickArea* closeButton_ = nullptr;
    ClickArea* minimiseButton_ = nullptr;
    NewsNotice* news_ = nullptr;

    // The device outlives the player and the sound that play through it.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<MoveSound> moveSound_;
    std::unique_ptr<WindowGameView> view_;
    std::unique_ptr<GameAnnouncer> announcer_;
    GameCommands* commands_ = nullptr;
    MainMenus* menus_ = nullptr;
    TitleMenuBar* titleMenus_ = nullptr;
    LanguageMenu* languages_ = nullptr;
    AboutDialog* about_ = nullptr;
    StatisticsDialog* statistics_ = nullptr;
};

} // namespace quintora
