// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window puts its parts together; each part does its own job.
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "assets/ArtworkSizes.h"
#include "files/AppContext.h"
#include "files/LanguageFile.h"
#include "files/Links.h"
#include "files/SettingsStore.h"
#include "game/Statistics.h"
#include "media/AudioDevice.h"
#include "media/MoveSound.h"
#include "media/MusicPlayer.h"
#include "media/MusicSwitches.h"
#include "ui/board/Accessibility.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/CellNames.h"
#include "ui/board/GameAnnouncer.h"
#include "ui/board/MoveNumberBand.h"
#include "ui/board/NewsNotice.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ClosingScreen.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/drawn/Artwork.h"
#include "ui/drawn/ClickArea.h"
#include "ui/frame/ScreenFit.h"
#include "ui/frame/WindowBackground.h"
#include "ui/frame/WindowShape.h"
#include "ui/menus/LanguageMenu.h"
#include "ui/menus/MainMenus.h"
#include "ui/menus/ShortcutKeys.h"
#include "ui/menus/TitleMenuBar.h"
#include "ui/play/GameCommands.h"
#include "ui/play/WindowGameView.h"

namespace quintora {

// Builds the parts in the order they need each other: the widgets first, then audio, then the
// announcer on the board and the notice, the game view on both announcer and sound, the commands
// on the view, and the menus on the commands. Each constructor dereferences the pointers made
// before it, so moving one up would use a null pointer. The signals are connected once both of
// their ends exist.
MainWindow::MainWindow(AppContext& app, bool smoothEdges) : QWidget(nullptr), app_(app), smoothEdges_(smoothEdges)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quintora"));
    setFocusPolicy(Qt::StrongFocus);
    // The background picture covers the window: opaque, or transparent beside the shape.
    setAttribute(smoothEdges_ ? Qt::WA_TranslucentBackground : Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    installAccessibility();
    createWidgets();
    // Keys reach the board first; those it does not use go on to the window.
    setFocusProxy(board_);

    // The audio libraries load after the first frame, so they do not hold up the window.
    audio_ = std::make_unique<AudioDevice>(AudioDevice::Opening::AfterFirstFrame);
    music_ = std::make_unique<MusicPlayer>(*audio_);
    // Queued, so the restart runs from the event loop after the player has finished emitting its
    // signal, not from inside that emission.
    connect(
        music_.get(), &MusicPlayer::finished, this, [this] { restartMusicAtEnd(app_.settings, *music_); },
        Qt::QueuedConnection);
    moveSound_ =
        std::make_unique<MoveSound>(*audio_, app_.dataDir + QStringLiteral("open.wav"), [] { QApplication::beep(); });
    announcer_ =
        std::make_unique<GameAnnouncer>(*board_, *news_, app_.state, [this](const char* key) { return text(key); });
    view_ = std::make_unique<WindowGameView>(app_, *board_, *announcer_, *moveSound_, *this);
    connect(view_.get(), &WindowGameView::wholeBoardDrawn, this, &MainWindow::placeBoardPanel);
    connect(view_.get(), &WindowGameView::moveNumberDue, this, &MainWindow::updateMoveNumber);

    commands_ = new GameCommands(app_, *view_, *board_, *announcer_, *music_, *this);
    menus_ = new MainMenus(*commands_, *this);
    titleMenus_ = new TitleMenuBar(*this, titles_, {menus_->gameMenu(), menus_->optionsMenu(), menus_->helpMenu()});
    // The text is looked up at each call, so cell names follow a change of language without
    // setting the namer again.
    board_->setCellNamer([this](int x, int y) {
        return describedCell(app_.state, x, y, [this](const char* key) { return text(key); });
    });
    languages_ = new LanguageMenu(menus_->languageMenu(), app_);
    connect(board_, &BoardWidget::cellPressed, commands_, &GameCommands::pressCell);
    // Each change of the game passes through here: the menus and the move number are brought up to
    // date before the announcer speaks about it.
    connect(commands_, &GameCommands::changed, this, [this](GameChange what) {
        menus_->update(app_);
        updateMoveNumber();
        announcer_->follow(what);
    });
    connect(commands_, &GameCommands::skillChanged, this, &MainWindow::setSkillPattern);
    connect(commands_, &GameCommands::layoutChanged, this, &MainWindow::applyFrameLayout);
    connect(commands_, &GameCommands::stoneRefused, this, [this](int x, int y) { announcer_->refusedStone(x, y); });
    connect(commands_, &GameCommands::thinkingChanged, this,
            [this](bool thinking) { board_->setCursor(thinking ? Qt::BusyCursor : Qt::PointingHandCursor); });
    connect(menus_, &MainMenus::statisticsRequested, this, &MainWindow::showStatistics);
    connect(menus_, &MainMenus::aboutRequested, this, &MainWindow::showAbout);
    connect(menus_, &MainMenus::helpRequested, this, &MainWindow::openHelp);
    connect(menus_, &MainMenus::webSiteRequested, this, &MainWindow::openWebSite);
    connect(menus_, &MainMenus::closeRequested, this, &QWidget::close);
    connect(menus_, &MainMenus::minimiseRequested, this, &MainWindow::minimise);
    connect(menus_, &MainMenus::moveNumberAsked, this,
            [this] { announcer_->commandDone(GameAnnouncer::Command::MoveNumberAsked); });
    connect(languages_, &LanguageMenu::textsChanged, this, &MainWindow::applyTexts);
    connect(languages_, &LanguageMenu::failed, commands_, &GameCommands::reportError);
    connect(music_.get(), &MusicPlayer::unavailable, commands_, &GameCommands::switchAudioOffForMissingDevice);
}

// Defaulted here, where the classes held by unique_ptr are complete; their deletion needs the full
// definitions.
MainWindow::~MainWindow() = default;

QString MainWindow::text(const char* key) const
{
    return app_.text(key);
}

// Makes the child widgets without their final places: the title areas and caption buttons get
// theirs from paintBackground(), the board panel from applyFrameLayout() and placeBoardPanel().
void MainWindow::createWidgets()
{
    backgroundLabel_ = new QLabel(this);
    backgroundLabel_->setObjectName(QStringLiteral("background"));
    // The label is stretched over the whole window, so mouse events have to pass through it as if
    // it were not there.
    backgroundLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sized with its picture; without a size the first show would measure its empty text.
    backgroundLabel_->setGeometry(0, 0, 0, 0);

    band_ = new MoveNumberBand(this);

    boardPanel_ = new QFrame(this);
    boardPanel_->setObjectName(QStringLiteral("boardPanel"));
    boardPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    boardPanel_->setLineWidth(1);
    board_ = new BoardWidget(boardPanel_);
    board_->setObjectName(QStringLiteral("board"));

    // Game, options, help: the menus given to the title bar, the accessible names and the painted
    // title areas use the same order, and startsDrag() takes the first and last entries as the
    // left and right ends of the row.
    const char* titleNames[] = {"gameTitle", "optionsTitle", "helpTitle"};
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        titles_[i] = new ClickArea(this);
        titles_[i]->setObjectName(QLatin1String(titleNames[i]));
    }
    closeButton_ = new ClickArea(this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton_, &ClickArea::clicked, this, &QWidget::close);
    minimiseButton_ = new ClickArea(this);
    minimiseButton_->setObjectName(QStringLiteral("minimiseButton"));
    connect(minimiseButton_, &ClickArea::clicked, this, &MainWindow::minimise);
    // Hidden until paintBackground() knows whether the current frame style draws its own caption
    // buttons.
    closeButton_->hide();
    minimiseButton_->hide();
    news_ = new NewsNotice(this);
}

bool MainWindow::loadLanguage()
{
    return languages_->loadSettingsLanguage();
}

QString MainWindow::lastLanguageError() const
{
    return languages_->lastError();
}

QString MainWindow::lastLanguageNotice() const
{
    return languages_->lastNotice();
}

// Puts the current language into everything that holds a copy of a text. It has to cope with being
// called before the first show and before the dialogs exist.
void MainWindow::applyTexts()
{
    setWindowTitle(QStringLiteral("Quintora"));
    menus_->applyTexts([this](const char* key) { return text(key); });
    // Names for screen readers: the titles and buttons are drawn, so they carry no text.
    const char* titleKeys[] = {TextKey::GameMenu, TextKey::OptionsMenu, TextKey::HelpMenu};
    for (std::size_t i = 0; i < titles_.size(); ++i)
        titles_[i]->setAccessibleName(text(titleKeys[i]));
    board_->setAccessibleName(text(TextKey::Board));
    closeButton_->setAccessibleName(text(TextKey::Close));
    minimiseButton_->setAccessibleName(text(TextKey::Minimise));
    // A dialog not made yet needs nothing here, as it takes its caption from the current language
    // when it is created.
    if (statistics_ != nullptr)
        statistics_->setWindowTitle(dialogCaption(TextKey::Statistics));
    if (about_ != nullptr)
        about_->setWindowTitle(dialogCaption(TextKey::About));
    // The menu titles are part of the background picture, so new texts mean a new picture. Before
    // the first show there is no need, since showing the window paints it.
    if (firstShowDone_)
        paintBackground();
}

// ---- Frame, shape and background ----

void MainWindow::setInitialFrame()
{
    // Square and round windows draw their own outline and go without a system frame; other styles
    // get one. This has to run before the first show, because applyFrameLayout() leaves the border
    // alone until then.
    const FrameStyle style = app_.settings.frameStyle;
    applyBorderStyle(style != FrameStyle::Square && style != FrameStyle::Round);
}

void MainWindow::applyBorderStyle(bool framed)
{
    const Qt::WindowFlags flags = framed ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                               | Qt::WindowCloseButtonHint
                                         : Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint;
    // Setting the flags hides the window and makes a new native one, so an unchanged style must
    // not get that far or the window would flicker on every layout change.
    if (windowFlags() == flags)
        return;
    // Changing the frame recreates the native window: keep its place and visibility.
    const QPoint topLeft = pos();
    // Read before setWindowFlags(), which hides the window; afterwards the answer would be false
    // and the window would stay hidden.
    const bool visible = isVisible();
    setWindowFlags(flags);
    move(topLeft);
    if (visible)
        show();
}

// Fits the window to the current frame style and board size. The layout is stored first because
// the painting, the board panel and the move number band all read it, and the size is set before
// painting because the picture is made for size().
void MainWindow::applyFrameLayout()
{
    const int32_t size = app_.state.boardSize;
    layout_ = computeFrameLayout(app_.settings.frameStyle, size, topBandFor(size));
    // Before the first show the frame was set from the settings already.
    if (firstShowDone_)
        applyBorderStyle(layout_.framed);
    setFixedSize(layout_.width, layout_.height);
    // A larger board or a new frame may push the window over the screen's edge. On the first show
    // centreOnScreen() does the placing instead.
    if (firstShowDone_)
        keepOnScreen();
    boardPanel_->move(layout_.panelLeft, layout_.panelTop);
    paintBackground();
    // A translucent window still takes clicks on its transparent pixels unless the mask
    // leaves them out; the mask then covers every pixel the smooth edge touches.
    if (layout_.shape.empty())
        clearMask();
    else
        setMask(smoothEdges_ ? smoothShapeRegion(QSize(layout_.width, layout_.height), layout_.shape)
                             : shapeRegion(layout_.shape));
}

void MainWindow::setSkillPattern(int32_t level)
{
    skillPattern_ = Artwork::instance().skillPattern(level);
    paintBackground();
}

// Paints the whole background and moves the click areas to where the painter drew the titles and
// buttons, so what is seen and what is clicked come from the same result.
void MainWindow::paintBackground()
{
    // A request made during the wait is not lost: the first expose event paints from the settings,
    // texts and pattern as they are by then.
    if (backgroundWaitsForExpose_)
        return;
    const WindowBackground painted = paintWindowBackground(
        size(), skillPattern_, {text(TextKey::GameMenu), text(TextKey::OptionsMenu), text(TextKey::HelpMenu)},
        layout_.tabOffset, app_.settings.frameStyle, app_.state.boardSize);
    // Only a smooth edge is cut into the picture itself. Otherwise the picture stays a full
    // rectangle and the window mask from applyFrameLayout() gives the outline.
    background_ = smoothEdges_ && !layout_.shape.empty() ? cutToShape(painted.picture, layout_.shape) : painted.picture;
    for (std::size_t i = 0; i < titles_.size(); ++i)
        titles_[i]->setGeometry(painted.titleAreas[i]);
    closeButton_->setGeometry(painted.closeArea);
    minimiseButton_->setGeometry(painted.minimiseArea);
    closeButton_->setVisible(painted.hasCaptionButtons);
    minimiseButton_->setVisible(painted.hasCaptionButtons);
    backgroundLabel_->setGeometry(0, 0, width(), height());
    backgroundLabel_->setPixmap(QPixmap::fromImage(background_));
    // Kept at the bottom of the stack, or the label would cover the board, the band and the click
    // areas.
    backgroundLabel_->lower();
    // The band is drawn from the background picture, so it has to be redrawn once that has
    // changed.
    updateMoveNumber();
}

void MainWindow::drawWholeBoard()
{
    view_->drawWholeBoard();
}

// Answers the view's signal that the whole board was drawn. applyFrameLayout() only moves the
// panel; its size is set here, one pixel more each way than the tiles take up.
void MainWindow::placeBoardPanel()
{
    const int side = app_.state.boardSize * artwork_sizes::TileSize;
    boardPanel_->setGeometry(layout_.panelLeft, layout_.panelTop, side + 1, side + 1);
}

void MainWindow::updateMoveNumber()
{
    const int top = moveNumberBandTop(app_.settings.frameStyle, app_.state.boardSize, layout_.shapeInset);
    band_->showNumber(app_.state.moveNumber, background_, QRect(0, top, width(), 24));
    // Before the first move the name is empty, so a screen reader is given no number zero.
    band_->setAccessibleName(app_.state.moveNumber > 0 ? text(TextKey::MoveNumber).arg(app_.state.moveNumber)
                                                       : QString());
    // The band spans the full window width, so the board panel is put back above it after each
    // update.
    boardPanel_->raise();
}

QImage MainWindow::bandPicture() const
{
    return band_->picture();
}

// ---- Other windows ----

// The dialogs are made when first asked for: the first frame needs none of them.
StatisticsDialog& MainWindow::statisticsDialog()
{
    // Made once and then kept, so later calls return the same dialog and applyTexts() can renew
    // its caption.
    if (statistics_ == nullptr) {
        statistics_ = new StatisticsDialog(
            app_.state.stats, [this](const char* key) { return text(key); }, this);
        statistics_->setWindowTitle(dialogCaption(TextKey::Statistics));
    }
    return *statistics_;
}

AboutDialog& MainWindow::aboutDialog()
{
    if (about_ == nullptr) {
        about_ = new AboutDialog(this, app_.state, app_.settings);
        about_->setWindowTitle(dialogCaption(TextKey::About));
    }
    return *about_;
}

// The menu texts double as dialog captions. Their accelerator mark means something only in a menu,
// so it is taken out; both conversions use UTF-8, which keeps letters outside ASCII whole.
QString MainWindow::dialogCaption(const char* key) const
{
    return QString::fromStdString(withoutAccelerator(text(key).toStdString()));
}

void MainWindow::showStatistics()
{
    statisticsDialog().exec();
}

void MainWindow::showAbout()
{
    aboutDialog().exec();
}

void MainWindow::minimise()
{
    // Said before the window goes, while the screen reader still follows it.
    announcer_->commandDone(GameAnnouncer::Command::Minimised);
    showMinimized();
}

void MainWindow::openHelp()
{
    QDesktopServices::openUrl(helpUrl(app_.dataDir));
}

void MainWindow::openWebSite()
{
    QDesktopServices::openUrl(webSiteUrl(app_.settings.languageFile));
}

// ---- First show and closing ----

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // True for one show only: applyStoredSettings() sets firstShowDone_, so the show() that
    // follows a change of frame does not load the settings or centre the window again.
    if (!firstShowDone_) {
        // The first background waits until the window is up, as a bare window's text does:
        // its titles need the fonts, and loading those takes longer than the rest of the
        // first show. It is still painted before the window's first frame.
        backgroundWaitsForExpose_ = true;
        windowHandle()->installEventFilter(this);
        // Runs with the wait flag already set, so the paintBackground() calls it leads to return
        // at once and the picture is painted a single time, at the expose event.
        applyStoredSettings();
    }
    // A new frame recreates the native window, which forgets its focus.
    if (focusWidget() == nullptr)
        board_->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (backgroundWaitsForExpose_ && watched == windowHandle() && event->type() == QEvent::Expose) {
        // Cleared before painting, since paintBackground() returns early while it is set. The
        // event is then passed on, so the window's own drawing finds the picture ready.
        backgroundWaitsForExpose_ = false;
        watched->removeEventFilter(this);
        paintBackground();
    }
    return QWidget::eventFilter(watched, event);
}

// Brings the window to the state the settings describe. The music file is opened first because the
// commands need to know whether there is music to play.
void MainWindow::applyStoredSettings()
{
    menus_->buildSizeItems(app_.state.boardSize);
    const bool musicAvailable = music_->open(app_.dataDir + QStringLiteral("music.mid"));
    // The device opens only after the first frame, so one still opening counts as present; it is
    // missing only when it is neither open nor opening.
    commands_->applyStoredSettings(musicAvailable, !audio_->isOpen() && !audio_->isOpening());
    languages_->fill();
    paintBackground();
    // Set after the settings are applied, so layout changes up to here neither rebuild the frame
    // nor move the window; centring comes last, when the size is known.
    firstShowDone_ = true;
    centreOnScreen();
}

// The window first appears centred on the screen, at the size the settings gave it.
void MainWindow::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the outer frame is taken off the centre. In a free area of 1920 by 1040 at the
        // origin the centre is (959, 519), so a frame of 400 by 450 goes to (759, 294).
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

// A window grown past the bottom or right edge of its screen comes back just enough.
void MainWindow::keepOnScreen()
{
    // The screen the window is on now, which need not be the primary one used for the first
    // placing.
    if (const QScreen* shownOn = screen()) {
        const QRect frame = frameGeometry();
        const QPoint topLeft = keptOnScreen(frame, shownOn->availableGeometry());
        if (topLeft != frame.topLeft())
            move(topLeft);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Whatever asks to close (menu, key, drawn button, window system) comes here, once.
    if (!closing_) {
        // Set before the closing screen opens: its exec() runs an event loop, and a second close
        // request arriving there must not open another one or save twice.
        closing_ = true;
        // Stops the computer's search first, so no answer comes in to change the game while the
        // closing screen is up or the settings are written.
        commands_->cancelThinking();
        ClosingScreen closingScreen(app_.dataDir, app_.random, this);
        closingScreen.setTexts(text(TextKey::Goodbye),
                               text(TextKey::ThankYou) + QLatin1Char(' ') + text(TextKey::ComeBackSoon));
        closingScreen.exec();
        // Saved after the closing screen is dismissed, which also means the music is closed only
        // then.
        const QString failure = keepSettings();
        if (!failure.isEmpty())
            commands_->reportError(failure);
    }
    event->accept();
}

// The way out when the system ends the program: the same saving as closeEvent(), without the
// closing screen. Setting closing_ also lets a close event that comes with quitting go straight
// through to being accepted.
void MainWindow::closeForTermination()
{
    if (!closing_) {
        closing_ = true;
        commands_->cancelThinking();
        // Nobody may be there to dismiss a message box: the system asked the program to end.
        if (const QString failure = keepSettings(); !failure.isEmpty())
            qWarning().noquote() << failure;
    }
    QCoreApplication::quit();
}

// Saves the game and settings and then silences the audio. Returns an empty string on success, or
// a message for the user; both callers test it with isEmpty().
QString MainWindow::keepSettings()
{
    // This and the next call may change what is stored, so they come before saveSettings().
    countFinishedGame(app_.state);
    commands_->restoreChoiceKeptFromMissingDevice();
    QString failure;
    // Without a store nothing is written, and that is not reported as a failure.
    if (app_.store != nullptr) {
        if (const StoreWrite written = saveSettings(*app_.store, app_.state, app_.settings); !written.ok)
            failure =
                text(TextKey::SettingsNotWritten).arg(QDir::toNativeSeparators(app_.store->fileName()), written.reason);
    }
    // Nothing may start the music or a sound any more.
    app_.settings.musicOn = 0;
    // Both switches are cleared only after the save; done earlier, the zeros would be stored and
    // the next start would be silent.
    app_.settings.soundOn = 0;
    music_->close();
    return failure;
}

// ---- Keys and dragging ----

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // A held key acts once, so keeping it down does not run the same command over and over.
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier)
        titleMenus_->open(0, true);
    else
        menus_->runShortcut(shortcutKey(*event), event->modifiers());
}

// Tells whether a press at this point moves the window. Below row 20 it does; in the strip above,
// the title row and the visible caption buttons are left out.
bool MainWindow::startsDrag(QPoint position) const
{
    if (position.y() > 20)
        return true;
    const int x = position.x();
    // The gaps between the titles count as part of the row, and both of its ends are included.
    if (x >= titles_[0]->x() && x <= titles_[2]->x() + titles_[2]->width())
        return false;
    // The edges are left out here: a button at 280 with width 18 blocks 281 to 297, while 280 and
    // 298 still allow a drag. A hidden button blocks nothing.
    const auto strictlyInside = [x](const QWidget* area) {
        return area->isVisible() && x > area->x() && x < area->x() + area->width();
    };
    return !strictlyInside(closeButton_) && !strictlyInside(minimiseButton_);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !startsDrag(event->position().toPoint()))
        return;
    // The window system does the move where it can; the manual drag below is for platforms where
    // startSystemMove() returns false.
    if (windowHandle() != nullptr && windowHandle()->startSystemMove())
        return;
    dragging_ = true;
    // Measured from the outer frame, because move() places the frame too. A press at (500, 300) on
    // a frame at (420, 280) keeps (80, 20), so a pointer at (510, 305) puts the window at (430,
    // 285).
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        move(event->globalPosition().toPoint() - dragOffset_);
}

void MainWindow::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

} // namespace quintora
