#include "ui/MainWindow.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "files/AppContext.h"
#include "game/Skins.h"
#include "core/WinningLine.h"
#include "media/AudioDevice.h"
#include "media/MoveSound.h"
#include "media/MusicPlayer.h"
#include "ui/Artwork.h"
#include "ui/BoardWidget.h"
#include "ui/ClickArea.h"
#include "ui/AboutDialog.h"
#include "ui/ClosingScreen.h"
#include "ui/StatisticsDialog.h"
#include "ui/WindowShape.h"

namespace quintora {

namespace {

constexpr int Cell = 20;

QImage digitsPicture(const QString& number)
{
    const QImage& strip = Artwork::instance().digits;
    QImage digits(22 * static_cast<int>(number.size()), 26, QImage::Format_ARGB32);
    QPainter painter(&digits);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < number.size(); ++i) {
        const int d = number[i].digitValue();
        painter.drawImage(QPoint(22 * i, 0), strip, QRect(22 * d, 0, 22, 26));
    }
    painter.end();
    // The strip's white, as found in the first pixel, lets the background show through.
    const QRgb transparent = digits.pixel(0, 0);
    for (int y = 0; y < digits.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(digits.scanLine(y));
        for (int x = 0; x < digits.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return digits;
}

QFont titleFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16); // 12 points on a 96-dpi screen, whatever this screen reports
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace

MainWindow::MainWindow(AppContext& app) : QWidget(nullptr), app_(app)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quintora"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    createControls();
    createMenus();
    createDialogs();

    app_.state.moveNumber = 0;
    app_.state.history.redoCount = 0;
    app_.state.history.top = 0;
    app_.state.hintX = 0;
    app_.state.hintY = 0;

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
    Timer1->start();
}

QString MainWindow::text(const char* key) const
{
    return app_.text(key);
}

void MainWindow::createControls()
{
    com = new QLabel(this);
    com->setObjectName(QStringLiteral("com"));
    com->setAttribute(Qt::WA_TransparentForMouseEvents);

    band_ = new QLabel(this);
    band_->setObjectName(QStringLiteral("band"));
    band_->setAttribute(Qt::WA_TransparentForMouseEvents);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Im = new BoardWidget(Panel1);
    Im->setObjectName(QStringLiteral("Im"));
    connect(Im, &BoardWidget::pressed, this, [this](Qt::MouseButton button, QPoint position) {
        PressButton pressed;
        switch (button) {
        case Qt::LeftButton: pressed = PressButton::Left; break;
        case Qt::MiddleButton: pressed = PressButton::Middle; break;
        case Qt::RightButton: pressed = PressButton::Right; break;
        default: return;
        }
        pressBoard(pressed, position);
    });

    const auto makeArea = [this](const char* name, void (MainWindow::*handler)()) {
        auto* area = new ClickArea(this);
        area->setObjectName(QLatin1String(name));
        connect(area, &ClickArea::clicked, this, handler);
        return area;
    };
    M1 = makeArea("M1", &MainWindow::M1Click);
    M2 = makeArea("M2", &MainWindow::M2Click);
    M3 = makeArea("M3", &MainWindow::M3Click);
    exc = makeArea("exc", &MainWindow::excClick);
    mic = makeArea("mic", &MainWindow::micClick);
    exc->hide();
    mic->hide();
}

void MainWindow::setInitialBorderStyle()
{
    const int32_t style = app_.settings.frameStyle;
    applyBorderStyle(style != FrameStyle::Square && style != FrameStyle::Round);
}

void MainWindow::applyBorderStyle(bool framed)
{
    const Qt::WindowFlags flags = framed
        ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
        : Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint;
    if (windowFlags() == flags)
        return;
    // Changing the frame recreates the native window: keep its place and visibility.
    const QPoint topLeft = pos();
    const bool visible = isVisible();
    setWindowFlags(flags);
    move(topLeft);
    if (visible)
        show();
}

// ---- GameView ----

void MainWindow::drawTile(int x, int y, int code)
{
    copyTile(app_.settings.skinIndex, code);
    QPainter painter(&Im->picture());
    painter.drawImage(QPoint((x - 1) * Cell, (y - 1) * Cell), TileBitmap);
    Im->update();
}

void MainWindow::refreshBoard()
{
    Im->repaint();
}

void MainWindow::repaintNow()
{
    repaint();
}

void MainWindow::frameWinningLine(int x1, int y1, int x2, int y2)
{
    QPainter painter(&Im->picture());
    const auto frameCell = [&painter](int x, int y) {
        const QRect cell((x - 1) * Cell, (y - 1) * Cell, Cell, Cell);
        painter.fillRect(cell.left(), cell.top(), Cell, 1, Qt::black);
        painter.fillRect(cell.left(), cell.bottom(), Cell, 1, Qt::black);
        painter.fillRect(cell.left(), cell.top(), 1, Cell, Qt::black);
        painter.fillRect(cell.right(), cell.top(), 1, Cell, Qt::black);
    };
    frameCell(x1, y1);
    frameCell(x2, y2);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(x1 * Cell - 10, y1 * Cell - 10, x2 * Cell - 10, y2 * Cell - 10);
    painter.end();
    Im->repaint();
}

void MainWindow::drawHintMark(int x, int y)
{
    QPainter painter(&Im->picture());
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const QString mark = QStringLiteral("!");
    const int w = metrics.horizontalAdvance(mark);
    const int h = metrics.height();
    const int left = (x - 1) * Cell + (Cell - w) / 2;
    const int top = (y - 1) * Cell + (Cell - h) / 2;
    painter.drawText(QPoint(left, top + metrics.ascent()), mark);
    painter.end();
    Im->update();
}

// ---- Drawing ----

void MainWindow::CopyTile(int32_t skinIndex, int32_t code)
{
    const int row = skinRow(skinIndex);
    TileBitmap = Artwork::instance().tiles.copy(Cell * code, Cell * (row - 1), Cell, Cell);
}

void MainWindow::DrawNewField()
{
    const GameState& s = app_.state;
    TopBand = topBandFor(s.boardSize);
    const int side = s.boardSize * Cell;
    BoardBitmap = QImage(side, side, QImage::Format_RGB32);
    Im->setGeometry(0, 0, side, side);
    Panel1->setGeometry(layout_.panelLeft, layout_.panelTop, side + 1, side + 1);
    QPainter painter(&BoardBitmap);
    for (int x = 1; x <= s.boardSize; ++x)
        for (int y = 1; y <= s.boardSize; ++y) {
            copyTile(app_.settings.skinIndex, s.cell(x, y));
            painter.drawImage(QPoint((x - 1) * Cell, (y - 1) * Cell), TileBitmap);
        }
    painter.end();
    Im->setPicture(BoardBitmap);
}

void MainWindow::drawAllCells()
{
    for (int x = 1; x <= app_.state.boardSize; ++x)
        for (int y = 1; y <= app_.state.boardSize; ++y)
            drawTile(x, y, app_.state.cell(x, y));
}

void MainWindow::NewForm()
{
    layout_ = computeFrameLayout(app_.settings.frameStyle, app_.state.boardSize, TopBand);
    if (StartupDone)
        applyBorderStyle(layout_.framed);
    setFixedSize(layout_.width, layout_.height);
    if (layout_.shape.empty())
        clearMask();
    else
        setMask(shapeRegion(layout_.shape));
    Panel1->move(layout_.panelLeft, layout_.panelTop);
    makefon();
}

void MainWindow::makefon()
{
    const Artwork& art = Artwork::instance();
    background_ = QImage(size(), QImage::Format_RGB32);
    background_.fill(Qt::black);
    QPainter painter(&background_);
    if (!BackBitmap.isNull()) {
        const int pw = BackBitmap.width();
        const int ph = BackBitmap.height();
        for (int i = 0; i <= width() / pw; ++i)
            for (int j = 0; j <= height() / ph; ++j)
                painter.drawImage(QPoint(i * pw, j * ph), BackBitmap);
    }

    const QFont font = titleFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const auto drawTitle = [&](const QString& title, int x, ClickArea* area) {
        const int baseline = metrics.ascent();
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 1, 3 + baseline), title);
        painter.drawText(QPoint(x + 2, 4 + baseline), title);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(x, 2 + baseline), title);
        const int w = metrics.horizontalAdvance(title);
        area->setGeometry(x, 2, w, title.isEmpty() ? 0 : metrics.height());
        return w;
    };
    const int x1 = layout_.tabOffset + 5;
    const int x2 = x1 + drawTitle(text("s1"), x1, M1) + 10;
    const int x3 = x2 + drawTitle(text("s4"), x2, M2) + 10;
    drawTitle(text("s8"), x3, M3);

    const bool buttons = hasDrawnCaptionButtons(app_.settings.frameStyle, app_.state.boardSize);
    if (buttons) {
        const int x = closeButtonLeft(app_.settings.frameStyle, layout_.tabOffset, width());
        painter.drawImage(QRect(x, 5, 15, 15), art.closeButton, QRect(0, 0, 14, 14));
        painter.drawImage(QRect(x - 20, 4, 16, 16), art.minimiseButton, QRect(0, 0, 14, 14));
        exc->setGeometry(x, 5, 15, 15);
        mic->setGeometry(x - 20, 4, 15, 15);
    }
    exc->setVisible(buttons);
    mic->setVisible(buttons);
    painter.end();

    com->setGeometry(0, 0, width(), height());
    com->setPixmap(QPixmap::fromImage(background_));
    com->lower();
}

void MainWindow::mytile()
{
    if (background_.isNull())
        return;
    const int top = moveNumberBandTop(app_.settings.frameStyle, app_.state.boardSize, layout_.shapeInset);
    // The band is its own widget, which nothing paints over; composing it again every
    // tick only costs the idle game its CPU.
    const BandContent content{app_.state.moveNumber, background_.cacheKey(), QRect(0, top, width(), 24)};
    if (content == bandContent_)
        return;
    bandContent_ = content;
    QImage band = background_.copy(0, top, width(), 24);
    if (app_.state.moveNumber > 0) {
        const QImage digits = digitsPicture(QString::number(app_.state.moveNumber));
        QPainter painter(&band);
        painter.drawImage(QPoint((width() - digits.width()) / 2, 0), digits);
    }
    band_->setGeometry(0, top, width(), 24);
    band_->setPixmap(QPixmap::fromImage(band));
    band_->raise();
    Panel1->raise();
}

const QImage& MainWindow::boardPicture() const
{
    return Im->picture();
}

QImage MainWindow::backgroundPicture() const
{
    return background_;
}

QImage MainWindow::bandPicture() const
{
    return band_->pixmap().toImage();
}

void MainWindow::changeskin(QAction* sender)
{
    sender->setChecked(true);
    app_.settings.skinIndex = skinIndexAfterPick(app_.settings.skinIndex, sender->data().toInt());
    DrawNewField();
    if (app_.state.isOver())
        markWinningLines(app_.state, *this, app_.state.moveX, app_.state.moveY);
}

void MainWindow::kr1Click(QAction* sender)
{
    sender->setChecked(true);
    app_.settings.frameStyle = sender->data().toInt();
    DrawNewField();
    newForm();
    if (app_.state.isOver())
        markWinningLines(app_.state, *this, app_.state.moveX, app_.state.moveY);
}

// ---- Window moves and caption controls ----

bool MainWindow::startsDrag(QPoint position) const
{
    if (position.y() > 20)
        return true;
    const int x = position.x();
    if (x >= M1->x() && x <= M3->x() + M3->width())
        return false;
    const auto strictlyInside = [x](const QWidget* area) {
        return area->isVisible() && x > area->x() && x < area->x() + area->width();
    };
    return !strictlyInside(exc) && !strictlyInside(mic);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !startsDrag(event->position().toPoint()))
        return;
    if (windowHandle() != nullptr && windowHandle()->startSystemMove())
        return;
    dragging_ = true;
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

void MainWindow::M1Click()
{
    PopupMenu1->popup(frameGeometry().topLeft() + QPoint(M1->x(), 25));
}

void MainWindow::M2Click()
{
    PopupMenu2->popup(frameGeometry().topLeft() + QPoint(M2->x(), 25));
}

void MainWindow::M3Click()
{
    PopupMenu3->popup(frameGeometry().topLeft() + QPoint(M3->x(), 25));
}

void MainWindow::excClick()
{
    close();
}

void MainWindow::micClick()
{
    showMinimized();
}

} // namespace quintora
