// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing on the board picture and showing it pixel for pixel at any screen scale.
#include "ui/board/BoardWidget.h"

#include "assets/ArtworkSizes.h"
#include "core/Position.h"
#include "ui/board/BoardAccessible.h"
#include "ui/drawn/Artwork.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quintora {

namespace {

using artwork_sizes::TileSize;

QPoint cellCorner(int x, int y)
{
    return {(x - 1) * TileSize, (y - 1) * TileSize};
}

// Two lines, dark outside and light inside, so that one of them stands out on every skin.
void drawCursorFrame(QPainter& painter, QPoint corner)
{
    const QRect cell(corner, QSize(TileSize, TileSize));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(255, 236, 64), 1));
    painter.drawRect(cell.adjusted(2, 2, -3, -3));
}

} // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

int BoardWidget::sideCells() const
{
    return picture_.width() / TileSize;
}

void BoardWidget::drawWholeBoard(const Position& position, int32_t skinIndex)
{
    const int side = position.boardSize * TileSize;
    picture_ = QImage(side, side, QImage::Format_RGB32);
    setGeometry(0, 0, side, side);
    QPainter painter(&picture_);
    const Artwork& art = Artwork::instance();
    for (int x = 1; x <= position.boardSize; ++x)
        for (int y = 1; y <= position.boardSize; ++y)
            painter.drawImage(cellCorner(x, y), art.tile(skinIndex, position.cell(x, y)));
    painter.end();
    // A smaller board keeps the cursor on it.
    setCursorCell(cursor_.x(), cursor_.y());
    update();
}

void BoardWidget::drawTile(int x, int y, int code, int32_t skinIndex)
{
    QPainter painter(&picture_);
    painter.drawImage(cellCorner(x, y), Artwork::instance().tile(skinIndex, code));
    update();
}

void BoardWidget::frameWinningLine(int x1, int y1, int x2, int y2)
{
    QPainter painter(&picture_);
    const auto frameCell = [&painter](int x, int y) {
        const QRect cell(cellCorner(x, y), QSize(TileSize, TileSize));
        painter.fillRect(cell.left(), cell.top(), TileSize, 1, Qt::black);
        painter.fillRect(cell.left(), cell.bottom(), TileSize, 1, Qt::black);
        painter.fillRect(cell.left(), cell.top(), 1, TileSize, Qt::black);
        painter.fillRect(cell.right(), cell.top(), 1, TileSize, Qt::black);
    };
    frameCell(x1, y1);
    frameCell(x2, y2);
    const QPoint centre(TileSize / 2, TileSize / 2);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(cellCorner(x1, y1) + centre, cellCorner(x2, y2) + centre);
    painter.end();
    repaint();
}

void BoardWidget::drawHintMark(int x, int y)
{
    QPainter painter(&picture_);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const QString mark = QStringLiteral("!");
    const QPoint corner = cellCorner(x, y);
    const int left = corner.x() + (TileSize - metrics.horizontalAdvance(mark)) / 2;
    const int top = corner.y() + (TileSize - metrics.height()) / 2;
    painter.drawText(QPoint(left, top + metrics.ascent()), mark);
    painter.end();
    update();
}

void BoardWidget::drawPlayedMark(int x, int y)
{
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF cell(cellCorner(x, y), QSizeF(TileSize, TileSize));
    // Red on a white rim, so that it shows on light and dark skins and on either stone.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(cell.adjusted(2.5, 2.5, -2.5, -2.5));
    painter.setPen(QPen(QColor(210, 20, 20), 2));
    painter.drawEllipse(cell.adjusted(2.5, 2.5, -2.5, -2.5));
    painter.end();
    update();
}

void BoardWidget::setCaption(const QString& text, bool atTop)
{
    caption_ = text;
    captionAtTop_ = atTop;
    update();
}

void BoardWidget::paintEvent(QPaintEvent*)
{
    // No smoothing hint: at 200 % each pixel becomes a sharp 2 x 2 block.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
    if (cursorShown_)
        drawCursorFrame(painter, cellCorner(cursor_.x(), cursor_.y()));
    if (caption_.isEmpty())
        return;
    // Light text on a dark band, whatever the skin beneath.
    const int margin = 3;
    const QRect room = rect().adjusted(margin, 0, -margin, 0);
    const QRect needed = painter.fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignHCenter, caption_);
    const int height = std::min(needed.height() + 2 * margin, rect().height());
    const QRect band(0, captionAtTop_ ? 0 : rect().height() - height, rect().width(), height);
    painter.fillRect(band, QColor(20, 20, 20, 215));
    painter.setPen(Qt::white);
    painter.drawText(band.adjusted(margin, margin, -margin, -margin), Qt::TextWordWrap | Qt::AlignCenter, caption_);
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (rect().contains(position))
        emit cellPressed(event->button(), position.x() / TileSize + 1, position.y() / TileSize + 1);
}

bool BoardWidget::setCursorCell(int x, int y)
{
    const int last = std::max(sideCells(), 1);
    const QPoint cell(std::clamp(x, 1, last), std::clamp(y, 1, last));
    if (cell == cursor_)
        return false;
    if (cursorShown_)
        update(QRect(cellCorner(cursor_.x(), cursor_.y()), QSize(TileSize, TileSize)));
    cursor_ = cell;
    if (cursorShown_)
        update(QRect(cellCorner(cursor_.x(), cursor_.y()), QSize(TileSize, TileSize)));
    reportCursorToScreenReader();
    return true;
}

bool BoardWidget::centreCursor()
{
    const int centre = (sideCells() + 1) / 2;
    return setCursorCell(centre, centre);
}

void BoardWidget::moveCursor(int dx, int dy)
{
    announcement_.clear();
    setCursorCell(cursor_.x() + dx, cursor_.y() + dy);
}

// Other keys go on to the window, whose commands they run.
void BoardWidget::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || sideCells() == 0) {
        event->ignore();
        return;
    }
    const bool wasShown = cursorShown_;
    cursorShown_ = true;
    // The first arrow only shows where the cursor is.
    const int step = wasShown ? 1 : 0;
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(-step, 0); break;
    case Qt::Key_Right: moveCursor(step, 0); break;
    case Qt::Key_Up: moveCursor(0, -step); break;
    case Qt::Key_Down: moveCursor(0, step); break;
    case Qt::Key_Home:
        announcement_.clear();
        centreCursor();
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit cellPressed(Qt::LeftButton, cursor_.x(), cursor_.y());
        break;
    default:
        cursorShown_ = wasShown;
        event->ignore();
        return;
    }
    if (!wasShown) {
        update(QRect(cellCorner(cursor_.x(), cursor_.y()), QSize(TileSize, TileSize)));
        reportCursorToScreenReader();
    }
}

void BoardWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Back from a menu or a dialog the news was heard already.
    announcement_.clear();
    // Qt reports the board's own focus after this handler; the cell's focus must come after it,
    // or the screen reader stays on the board and never reads the cell.
    QMetaObject::invokeMethod(this, &BoardWidget::reportCursorToScreenReader, Qt::QueuedConnection);
}

void BoardWidget::setCellNamer(CellNamer namer)
{
    cellNamer_ = std::move(namer);
}

QString BoardWidget::cellName(int x, int y) const
{
    return cellNamer_ ? cellNamer_(x, y) : QString();
}

// A screen reader reads the cell that takes the focus: the cursor's cell stands for the board.
void BoardWidget::reportCursorToScreenReader()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    if (auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(this))) {
        if (QAccessibleInterface* cell = board->cellAt(cursor_.y() - 1, cursor_.x() - 1)) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

} // namespace quintora
