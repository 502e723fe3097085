#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

#include "game/GameView.h"
#include "game/TurnCycle.h"
#include "ui/FrameLayout.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class ClosingScreen;

namespace quintora {

struct AppContext;
class BoardWidget;
class ClickArea;
class MoveSound;
class AudioDevice;
class MusicPlayer;
class AboutDialog;
class StatisticsDialog;

// The main window: the board, the drawn titles that open the three menus, and every
// command of the game.
class MainWindow : public QWidget, public GameView {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& app);
    ~MainWindow() override;

    // GameView
    void drawTile(int x, int y, int code) override;
    void drawWholeBoard() override { DrawNewField(); }
    void refreshBoard() override;
    void repaintNow() override;
    void updateMoveNumber() override { mytile(); }
    void frameWinningLine(int x1, int y1, int x2, int y2) override;
    void drawHintMark(int x, int y) override;
    void playMoveSound() override;

    // Drawing
    void copyTile(int32_t skinIndex, int32_t code);
    void DrawNewField();
    void makefon();
    void mytile();
    void newForm();

    // Commands
    void newGame();
    void pressBoard(PressButton button, QPoint position);
    void undoTurn();
    void redoTurn();
    void showHint();
    void save1Click();
    void load1Click();
    void statisticClick();
    void exClick();
    void excClick();
    void micClick();
    void M1Click();
    void M2Click();
    void M3Click();
    void changeskin(QAction* sender);
    void kr1Click(QAction* sender);
    void SizeItemClick(QAction* sender);
    void baClick();
    void meClick();
    void haClick();
    void toggleMusic();
    void toggleSound();
    void heClick();
    void weClick();
    void abClick();
    void Timer1Timer();

    // Texts
    // False, with nothing changed on screen, when the language file cannot be read.
    bool setLng();
    void FindLngFiles();
    bool Qwe(QAction* sender);
    QString lastLanguageError() const { return languageError_; }
    // Frames the window as the stored frame style asks, before its first show.
    void setInitialBorderStyle();

    // The first show applies the stored settings; later shows change nothing.
    void FormShow();
    // Keeps the statistics and settings and ends the program without the closing screen,
    // for a process asked to end by the system.
    void closeForTermination();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);

    // Seams for tests: the file dialogs and error boxes run their own event loops.
    using FilePicker = std::function<QString(const QString& filter, const QString& folder)>;
    using ErrorReporter = std::function<void(const QString& message)>;
    void setFilePickers(FilePicker save, FilePicker open);
    void setErrorReporter(ErrorReporter reporter);

    const FrameLayout& layout() const { return layout_; }
    const QImage& boardPicture() const;
    QImage backgroundPicture() const;
    QImage bandPicture() const;
    bool startupDone() const { return StartupDone; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString text(const char* key) const;
    void createControls();
    void createMenus();
    void createDialogs();
    void buildSizeItems();
    void applyBorderStyle(bool framed);
    void setSkill(int32_t level, QAction* item);
    void drawAllCells();
    void FormCloseQuery();
    void FormClose();
    bool startsDrag(QPoint position) const;
    void updateMediaMarks();
    void syncChoiceMarks();
    void reportError(const QString& message);

    AppContext& app_;

    // Controls
    QLabel* com = nullptr;
    QLabel* band_ = nullptr;
    QFrame* Panel1 = nullptr;
    BoardWidget* Im = nullptr;
    ClickArea* M1 = nullptr;
    ClickArea* M2 = nullptr;
    ClickArea* M3 = nullptr;
    ClickArea* exc = nullptr;
    ClickArea* mic = nullptr;
    QTimer* Timer1 = nullptr;

    // Menus and their items
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* ne = nullptr;
    QAction* save1 = nullptr;
    QAction* load1 = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* hint = nullptr;
    QAction* statistic = nullptr;
    QAction* ex = nullptr;
    QMenu* la = nullptr;
    QMenu* vv = nullptr;
    QMenu* si = nullptr;
    QMenu* sk = nullptr;
    QMenu* in2 = nullptr;
    QAction* kl1 = nullptr;
    QAction* kv1 = nullptr;
    QAction* kr1 = nullptr;
    QMenu* sizeGroups_[4] = {};
    QAction* CurrentSizeItem = nullptr;
    QAction* skinItems_[9] = {}; // N12 .. N82, Cy
    QAction* ba = nullptr;
    QAction* me = nullptr;
    QAction* ha = nullptr;
    QAction* mu = nullptr;
    QAction* so = nullptr;
    QAction* he = nullptr;
    QAction* we = nullptr;
    QAction* ab = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    QList<QAction*> LangItems;
    QAction* currentLanguageItem_ = nullptr;
    QString languageError_;

    // Pictures
    QImage TileBitmap;
    QImage BoardBitmap;
    QImage BackBitmap;
    QImage background_;

    struct BandContent {
        int32_t moveNumber = -1;
        qint64 background = 0;
        QRect place;
        bool operator==(const BandContent&) const = default;
    };
    BandContent bandContent_;

    int32_t TopBand = 30;
    FrameLayout layout_;
    bool StartupDone = false;
    bool closing_ = false;

    // Dragging by following the mouse, where the window system offers no move of its own.
    bool dragging_ = false;
    QPoint dragOffset_;

    // The device outlives the player and the sound that play through it.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<MusicPlayer> Mp;
    std::unique_ptr<MoveSound> moveSound_;
    std::unique_ptr<::ClosingScreen> Ad;
    std::unique_ptr<AboutDialog> AForm;
    std::unique_ptr<StatisticsDialog> StatForm;

    FilePicker pickSaveFile_;
    FilePicker pickOpenFile_;
    ErrorReporter reportError_;
};

} // namespace quintora
