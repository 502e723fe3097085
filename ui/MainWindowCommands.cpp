// The game commands of the main window, its dialogs, music and sound.
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "files/AppContext.h"
#include "core/WinningLine.h"
#include "game/SavedGame.h"
#include "game/UndoRedo.h"
#include "media/AudioDevice.h"
#include "media/MoveSound.h"
#include "media/MusicPlayer.h"
#include "media/MusicSwitches.h"
#include "game/Hint.h"
#include "ui/Artwork.h"
#include "ui/AboutDialog.h"
#include "ui/ClosingScreen.h"
#include "ui/StatisticsDialog.h"

namespace quintora {

namespace {

// Saved games go where the user can write: beside the program when that folder is
// writable (a copy unpacked by hand), else the documents folder (an installed program).
QString savedGamesFolder(const QString& dataDir)
{
    if (QFileInfo(dataDir).isWritable())
        return dataDir;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Has to run before the first show: FormShow opens the music through Mp, and setLng sets captions
// on StatForm and AForm, all without a null check.
void MainWindow::createDialogs()
{
    audio_ = std::make_unique<AudioDevice>();
    Mp = std::make_unique<MusicPlayer>(*audio_);
    // Queued, so the restart runs from the event loop after the player has finished emitting, not
    // from inside its own signal.
    connect(Mp.get(), &MusicPlayer::finished, this, [this] { restartMusicAtEnd(app_.settings, *Mp); }, Qt::QueuedConnection);
    moveSound_ = std::make_unique<MoveSound>(*audio_, app_.dataDir + QStringLiteral("open.wav"), [] { QApplication::beep(); });

    Ad = std::make_unique<::ClosingScreen>(app_.dataDir, app_.random, this);
    AForm = std::make_unique<AboutDialog>(this, app_.state, app_.settings);
    StatForm = std::make_unique<StatisticsDialog>(app_.state.stats, [this](const char* key) { return text(key); }, this);

    pickSaveFile_ = [this](const QString& filter, const QString& folder) {
        // The name picked here still goes through saveFileName in save1Click, so a question from
        // the dialog could concern another file than the one written.
        return QFileDialog::getSaveFileName(this, QString(), folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    pickOpenFile_ = [this](const QString& filter, const QString& folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder, filter);
    };
    reportError_ = [this](const QString& message) {
        QMessageBox::critical(this, QStringLiteral("Quintora"), message);
    };
}

// Defined here and not in the header, because the unique_ptr members need the complete types to
// delete their objects.
MainWindow::~MainWindow() = default;

// A picker takes the filter and the starting folder and returns the chosen path; an empty path
// means cancelled, and the save or load then ends without effect. Call this after createDialogs,
// which would overwrite pickers set earlier.
void MainWindow::setFilePickers(FilePicker save, FilePicker open)
{
    pickSaveFile_ = std::move(save);
    pickOpenFile_ = std::move(open);
}

void MainWindow::setErrorReporter(ErrorReporter reporter)
{
    reportError_ = std::move(reporter);
}

void MainWindow::reportError(const QString& message)
{
    reportError_(message);
}

// ---- The game ----

void MainWindow::newGame()
{
    // The qualified name reaches the free function of the namespace; a plain newGame call would
    // find this method again and recurse.
    quintora::newGame(app_.state, app_.settings, *this);
}

void MainWindow::pressBoard(PressButton button, QPoint position)
{
    quintora::pressBoard(app_.state, app_.settings, app_.random, *this, button, position.x(), position.y());
}

void MainWindow::undoTurn()
{
    quintora::undoTurn(app_.state, *this);
}

void MainWindow::redoTurn()
{
    quintora::redoTurn(app_.state, *this);
}

void MainWindow::showHint()
{
    quintora::showHint(app_.state, app_.settings, app_.random, *this);
}

void MainWindow::playMoveSound()
{
    moveSound_->play();
}

// ---- Saved games ----

void MainWindow::save1Click()
{
    // Ctrl+S arrives from FormKeyDown without passing the menu item that Timer1Timer disables, so
    // an empty game is turned down here as well.
    if (app_.state.moveNumber == 0)
        return;
    const QString filter = text("s35") + QStringLiteral(" (*.sav)");
    const QString chosen = pickSaveFile_(filter, savedGamesFolder(app_.dataDir));
    if (chosen.isEmpty())
        return;
    const QString name = QString::fromStdString(saveFileName(chosen.toStdString()));
    const FileResult result = saveGameFile(QFileInfo(name).filesystemFilePath(), app_.state, app_.settings);
    if (!result.ok)
        reportError(QStringLiteral("%1\n\n%2").arg(name, QString::fromStdString(result.error)));
}

void MainWindow::load1Click()
{
    const QString filter = text("s35") + QStringLiteral(" (*.sav)");
    const QString chosen = pickOpenFile_(filter, savedGamesFolder(app_.dataDir));
    if (chosen.isEmpty())
        return;
    const FileResult result = loadGameFile(QFileInfo(chosen).filesystemFilePath(), app_.state, app_.settings);
    if (!result.ok) {
        reportError(QStringLiteral("%1\n\n%2").arg(chosen, QString::fromStdString(result.error)));
        return;
    }
    const Artwork& art = Artwork::instance();
    const int32_t level = app_.settings.skillLevel;
    BackBitmap = level == 1 ? art.skillPatterns[0] : level == 2 ? art.skillPatterns[1] : art.skillPatterns[2];
    mytile();
    DrawNewField();
    newForm();
    makefon();
    drawAllCells();
    const GameState& s = app_.state;
    // A game can be loaded already won; its lines are then marked again, starting from the loaded
    // moveX and moveY.
    if (s.gameResult == GameResult::HumanFive || s.gameResult == GameResult::ComputerFive)
        markWinningLines(s, *this, s.moveX, s.moveY);
    syncChoiceMarks();
}

// The check marks of skill, size and skin follow a loaded game.
void MainWindow::syncChoiceMarks()
{
    QAction* const skills[] = {ba, me, ha};
    // The index needs a level from 1 to 3. setChecked does not emit triggered, so moving the marks
    // here starts no new game.
    skills[app_.settings.skillLevel - 1]->setChecked(true);
    const int32_t skin = app_.settings.skinIndex;
    // Skins 1 to 8 have an item each and higher ones share the ninth: skin 4 gives index 3, skin
    // 12 gives index 8.
    skinItems_[skin <= 8 ? skin - 1 : 8]->setChecked(true);
    // Found by the name buildSizeItems gave it, such as size15 for a board of 15. Without a match
    // the old mark stays.
    QAction* size = findChild<QAction*>(QStringLiteral("size%1").arg(app_.state.boardSize));
    if (size != nullptr) {
        size->setChecked(true);
        CurrentSizeItem = size;
    }
}

// ---- Other windows ----

void MainWindow::statisticClick()
{
    StatForm->exec();
}

void MainWindow::abClick()
{
    AForm->exec();
}

void MainWindow::weClick()
{
    QDesktopServices::openUrl(webSiteUrl(app_.settings.languageFile));
}

void MainWindow::heClick()
{
    QDesktopServices::openUrl(helpUrl(app_.dataDir));
}

// ---- Music and sound ----

void MainWindow::updateMediaMarks()
{
    // Qt has already flipped the mark after a click but not after a key press; setting it from the
    // settings is right for both.
    mu->setChecked(app_.settings.musicOn == 1);
    so->setChecked(app_.settings.soundOn == 1);
}

void MainWindow::toggleMusic()
{
    quintora::toggleMusic(app_.settings, *Mp);
    updateMediaMarks();
}

void MainWindow::toggleSound()
{
    quintora::toggleSound(app_.settings);
    updateMediaMarks();
}

// ---- Closing ----

void MainWindow::exClick()
{
    // Leads to closeEvent, where closing_ keeps the closing screen and the saving from running
    // twice.
    close();
}

} // namespace quintora
