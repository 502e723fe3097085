// The first show applies the stored settings; closing keeps them.
#include "ui/TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "media/MusicPlayer.h"
#include "ui/TAd.h"

namespace quintora {

namespace {

int32_t InRange(int32_t value, int32_t low, int32_t high, int32_t fallback)
{
    return value >= low && value <= high ? value : fallback;
}

} // namespace

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm1::FormShow()
{
    if (StartupDone)
        return;
    GameState& s = app_.state;
    Settings& c = app_.settings;
    buildSizeItems();
    if (!Mp->open(app_.appDir + QStringLiteral("music.mid"))) {
        c.MusicOn = 0;
        c.SoundOn = 0;
    }
    const int32_t music = c.MusicOn;
    const int32_t sound = c.SoundOn;
    c.MusicOn = 0;
    c.SoundOn = 0;
    TileBitmap = QImage(20, 20, QImage::Format_RGB32);

    c.SkillLevel = InRange(c.SkillLevel, 1, 3, 2);
    c.SkinIndex = InRange(c.SkinIndex, 1, 18, 4);
    s.BoardSize = InRange(s.BoardSize, MinBoardSize, MaxBoardSize, DefaultBoardSize);
    if (c.FrameStyle != FrameSquare && c.FrameStyle != FrameRound && c.FrameStyle != FrameClassic)
        c.FrameStyle = FrameRound;

    // The new game started by the skill item moves a cyclic skin on by one; stepping
    // back before and after it shows the stored skin again.
    if (c.SkinIndex > 8)
        --c.SkinIndex;
    QAction* const skills[] = {ba, me, ha};
    setSkill(c.SkillLevel, skills[c.SkillLevel - 1]);
    if (c.SkinIndex >= 1 && c.SkinIndex <= 8) {
        changeskin(skinItems_[c.SkinIndex - 1]);
    } else {
        --c.SkinIndex;
        changeskin(skinItems_[8]);
    }
    kr1Click(c.FrameStyle == FrameRound ? kr1 : c.FrameStyle == FrameSquare ? kv1 : kl1);

    c.MusicOn = music;
    c.SoundOn = sound;
    c.MusicOn = c.MusicOn == 0 ? 1 : 0;
    muClick();
    c.SoundOn = c.SoundOn == 0 ? 1 : 0;
    soClick();

    FindLngFiles();
    setLng();
    StartupDone = true;

    // The window first appears centred on the screen, at the size the settings gave it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Whatever asks to close (menu, key, drawn button, window system) comes here, once.
    if (!closing_) {
        closing_ = true;
        FormCloseQuery();
        FormClose();
    }
    event->accept();
}

void TForm1::closeForTermination()
{
    if (!closing_) {
        closing_ = true;
        FormClose();
    }
    QCoreApplication::quit();
}

void TForm1::FormCloseQuery()
{
    Ad->setTexts(text("s26"), text("s23") + QLatin1Char(' ') + text("s24"));
    Ad->exec();
}

void TForm1::FormClose()
{
    CountFinishedGame(app_.state);
    if (app_.store != nullptr)
        SaveSettings(*app_.store, app_.state, app_.settings);
    // Nothing may start the music or a sound any more.
    app_.settings.MusicOn = 0;
    app_.settings.SoundOn = 0;
    Timer1->stop();
    Mp->close();
}

} // namespace quintora
