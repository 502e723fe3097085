// The game commands of the main window, its dialogs, music and sound.
#include "ui/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "app/AppContext.h"
#include "core/WinningLine.h"
#include "history/SavedGame.h"
#include "history/UndoRedo.h"
#include "media/AudioDevice.h"
#include "media/MoveSound.h"
#include "media/MusicPlayer.h"
#include "media/MusicSwitches.h"
#include "opponent/Hint.h"
#include "ui/Artwork.h"
#include "ui/TAForm.h"
#include "ui/TAd.h"
#include "ui/TStatForm.h"

namespace quintora {

namespace {

// Saved games go where the user can write: beside the program when that folder is
// writable (a copy unpacked by hand), else the documents folder (an installed program).
QString SavedGamesFolder(const QString& appDir)
{
    if (QFileInfo(appDir).isWritable())
        return appDir;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Creates the audio objects and dialogs and installs the default pickers and error reporter. It
// must run before setLng, which sets captions on AForm and StatForm, and before FormShow, which
// opens the music through Mp.
void TForm1::createDialogs()
{
    audio_ = std::make_unique<AudioDevice>();
    Mp = std::make_unique<MusicPlayer>(*audio_);
    // The queued connection runs MpNotify later from the event loop, not inside the player's own
    // signal, so the player has finished emitting before it is used again.
    connect(Mp.get(), &MusicPlayer::finished, this, [this] { MpNotify(app_.settings, *Mp); }, Qt::QueuedConnection);
    // The file name is appended directly, so appDir has to end with a separator.
    moveSound_ = std::make_unique<MoveSound>(*audio_, app_.appDir + QStringLiteral("open.wav"), [] { QApplication::beep(); });

    Ad = std::make_unique<::TAd>(app_.appDir, app_.random, this);
    AForm = std::make_unique<TAForm>(this, app_.state, app_.settings);
    // The form keeps a reference to Stats, so it reads the current counters without being rebuilt.
    StatForm = std::make_unique<TStatForm>(app_.state.Stats, [this](const char* key) { return text(key); }, this);

    pickSaveFile_ = [this](const QString& filter, const QString& folder) {
        return QFileDialog::getSaveFileName(this, QString(), folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    pickOpenFile_ = [this](const QString& filter, const QString& folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder, filter);
    };
    reportError_ = [this](const QString& message) {
        QMessageBox::critical(this, QStringLiteral("Quintora"), message);
    };
}

// Defined here because unique_ptr needs the complete types of the objects it deletes, and this
// file includes their headers.
TForm1::~TForm1() = default;

// Replaces both file dialogs. Call it after createDialogs, which would otherwise overwrite them. A
// picker returns an empty string for a cancelled choice; an empty function throws when it is
// called.
void TForm1::setFilePickers(FilePicker save, FilePicker open)
{
    pickSaveFile_ = std::move(save);
    pickOpenFile_ = std::move(open);
}

void TForm1::setErrorReporter(ErrorReporter reporter)
{
    reportError_ = std::move(reporter);
}

void TForm1::reportError(const QString& message)
{
    reportError_(message);
}

// ---- The game ----

void TForm1::Button1Click()
{
    // The namespace qualifier is needed: without it, name lookup stops at this member and never
    // reaches the free function. The same holds for the other commands that forward this way.
    quintora::Button1Click(app_.state, app_.settings, *this);
}

void TForm1::ImMouseDown(PressButton button, QPoint position)
{
    quintora::ImMouseDown(app_.state, app_.settings, app_.random, *this, button, position.x(), position.y());
}

void TForm1::undoClick()
{
    quintora::undoClick(app_.state, *this);
}

void TForm1::redoClick()
{
    quintora::redoClick(app_.state, *this);
}

void TForm1::hintClick()
{
    quintora::hintClick(app_.state, app_.settings, app_.random, *this);
}

void TForm1::playMoveSound()
{
    moveSound_->play();
}

// ---- Saved games ----

void TForm1::save1Click()
{
    // Ctrl+S arrives through FormKeyDown even while the menu item is disabled, so the check for an
    // empty game has to be here too.
    if (app_.state.MoveNumber == 0)
        return;
    const QString filter = text("s35") + QStringLiteral(" (*.sav)");
    const QString chosen = pickSaveFile_(filter, SavedGamesFolder(app_.appDir));
    if (chosen.isEmpty())
        return;
    const QString name = QString::fromStdString(SaveFileName(chosen.toStdString()));
    const FileResult result = SaveGameFile(QFileInfo(name).filesystemFilePath(), app_.state, app_.settings);
    if (!result.ok)
        reportError(QStringLiteral("%1\n\n%2").arg(name, QString::fromStdString(result.error)));
}

void TForm1::load1Click()
{
    const QString filter = text("s35") + QStringLiteral(" (*.sav)");
    const QString chosen = pickOpenFile_(filter, SavedGamesFolder(app_.appDir));
    if (chosen.isEmpty())
        return;
    // Loading writes straight into the live state and settings, so everything below rebuilds the
    // window from them.
    const FileResult result = LoadGameFile(QFileInfo(chosen).filesystemFilePath(), app_.state, app_.settings);
    if (!result.ok) {
        reportError(QStringLiteral("%1\n\n%2").arg(chosen, QString::fromStdString(result.error)));
        return;
    }
    const Artwork& art = Artwork::instance();
    const int32_t level = app_.settings.SkillLevel;
    // The same choice as in setSkill, which can't be called here because it ends in Button1Click
    // and would start a new game over the loaded one.
    BackBitmap = level == 1 ? art.Ti1 : level == 2 ? art.Ti2 : art.Ti3;
    mytile();
    DrawNewField();
    NewForm();
    makefon();
    drawAllCells();
    const GameState& s = app_.state;
    // A game already won by five gets its line again, after the cells have been drawn.
    if (s.GameResult == ResultHumanFive || s.GameResult == ResultComputerFive)
        Mline(s, *this, s.MoveX, s.MoveY);
    syncChoiceMarks();
}

// The check marks of skill, size and skin follow a loaded game.
void TForm1::syncChoiceMarks()
{
    QAction* const skills[] = {ba, me, ha};
    // SkillLevel must be 1 to 3 here. setChecked doesn't emit triggered, so moving the marks
    // starts no command.
    skills[app_.settings.SkillLevel - 1]->setChecked(true);
    const int32_t skin = app_.settings.SkinIndex;
    // Skins above 8 share the last item: skin 3 marks index 2, skin 12 marks index 8.
    skinItems_[skin <= 8 ? skin - 1 : 8]->setChecked(true);
    // Finds the item by the object name buildSizeItems gave it, such as "size15".
    QAction* size = findChild<QAction*>(QStringLiteral("size%1").arg(app_.state.BoardSize));
    if (size != nullptr) {
        size->setChecked(true);
        CurrentSizeItem = size;
    }
}

// ---- Other windows ----

void TForm1::statisticClick()
{
    StatForm->exec();
}

void TForm1::abClick()
{
    AForm->exec();
}

void TForm1::weClick()
{
    QDesktopServices::openUrl(WebSiteUrl(app_.settings.LangFile));
}

void TForm1::heClick()
{
    QDesktopServices::openUrl(HelpUrl(app_.appDir));
}

// ---- Music and sound ----

void TForm1::updateMediaMarks()
{
    // A menu click toggles a checkable item by itself but a key press doesn't, so both marks are
    // set from the settings after either.
    mu->setChecked(app_.settings.MusicOn == 1);
    so->setChecked(app_.settings.SoundOn == 1);
}

void TForm1::muClick()
{
    quintora::muClick(app_.settings, *Mp);
    updateMediaMarks();
}

void TForm1::soClick()
{
    quintora::soClick(app_.settings);
    updateMediaMarks();
}

// ---- Closing ----

void TForm1::exClick()
{
    // Only asks the window to close; closeEvent then runs FormCloseQuery and FormClose, which
    // saves the settings.
    close();
}

} // namespace quintora
