// The first show applies the stored settings; closing keeps them.
#include "ui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "files/AppContext.h"
#include "files/SettingsStore.h"
#include "media/MusicPlayer.h"
#include "ui/ClosingScreen.h"

namespace quintora {

namespace {

int32_t inRange(int32_t value, int32_t low, int32_t high, int32_t fallback)
{
    return value >= low && value <= high ? value : fallback;
}

} // namespace

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void MainWindow::FormShow()
{
    if (StartupDone)
        return;
    GameState& s = app_.state;
    Settings& c = app_.settings;
    buildSizeItems();
    if (!Mp->open(app_.dataDir + QStringLiteral("music.mid"))) {
        c.musicOn = 0;
        c.soundOn = 0;
    }
    const int32_t music = c.musicOn;
    const int32_t sound = c.soundOn;
    c.musicOn = 0;
    c.soundOn = 0;
    TileBitmap = QImage(20, 20, QImage::Format_RGB32);

    c.skillLevel = inRange(c.skillLevel, 1, 3, 2);
    c.skinIndex = inRange(c.skinIndex, 1, 18, 4);
    s.boardSize = inRange(s.boardSize, MinBoardSize, MaxBoardSize, DefaultBoardSize);
    if (c.frameStyle != FrameStyle::Square && c.frameStyle != FrameStyle::Round && c.frameStyle != FrameStyle::Classic)
        c.frameStyle = FrameStyle::Round;

    // The new game started by the skill item moves a cyclic skin on by one; stepping
    // back before and after it shows the stored skin again.
    if (c.skinIndex > 8)
        --c.skinIndex;
    QAction* const skills[] = {ba, me, ha};
    setSkill(c.skillLevel, skills[c.skillLevel - 1]);
    if (c.skinIndex >= 1 && c.skinIndex <= 8) {
        changeskin(skinItems_[c.skinIndex - 1]);
    } else {
        --c.skinIndex;
        changeskin(skinItems_[8]);
    }
    kr1Click(c.frameStyle == FrameStyle::Round ? kr1 : c.frameStyle == FrameStyle::Square ? kv1 : kl1);

    c.musicOn = music;
    c.soundOn = sound;
    c.musicOn = c.musicOn == 0 ? 1 : 0;
    toggleMusic();
    c.soundOn = c.soundOn == 0 ? 1 : 0;
    toggleSound();

    FindLngFiles();
    setLng();
    StartupDone = true;

    // The window first appears centred on the screen, at the size the settings gave it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Whatever asks to close (menu, key, drawn button, window system) comes here, once.
    if (!closing_) {
        closing_ = true;
        FormCloseQuery();
        FormClose();
    }
    event->accept();
}

void MainWindow::closeForTermination()
{
    if (!closing_) {
        closing_ = true;
        FormClose();
    }
    QCoreApplication::quit();
}

void MainWindow::FormCloseQuery()
{
    Ad->setTexts(text("s26"), text("s23") + QLatin1Char(' ') + text("s24"));
    Ad->exec();
}

void MainWindow::FormClose()
{
    countFinishedGame(app_.state);
    if (app_.store != nullptr)
        saveSettings(*app_.store, app_.state, app_.settings);
    // Nothing may start the music or a sound any more.
    app_.settings.musicOn = 0;
    app_.settings.soundOn = 0;
    Timer1->stop();
    Mp->close();
}

} // namespace quintora
