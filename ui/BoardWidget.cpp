// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing on the board picture and showing it pixel for pixel at any screen scale.
#include "ui/BoardWidget.h"

#include "assets/ArtworkSizes.h"
#include "core/Position.h"
#include "ui/Artwork.h"

#include <QMouseEvent>
#include <QPainter>

namespace quintora {

namespace {

using artwork_sizes::TileSize;

// Cells count from 1, so (1, 1) starts at pixel (0, 0) and (3, 2) at (2 * TileSize, TileSize).
QPoint cellCorner(int x, int y)
{
    return {(x - 1) * TileSize, (y - 1) * TileSize};
}

} // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent)
{
    // The picture covers the whole widget, so Qt need not clear it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

// Has to run before the other drawing methods, which paint on the picture made here. It starts a
// new picture, so frames and hint marks are gone afterwards.
void BoardWidget::drawWholeBoard(const Position& position, int32_t skinIndex)
{
    const int side = position.boardSize * TileSize;
    // A new QImage has undefined pixels; the loops fill them by visiting every cell.
    picture_ = QImage(side, side, QImage::Format_RGB32);
    setGeometry(0, 0, side, side);
    QPainter painter(&picture_);
    const Artwork& art = Artwork::instance();
    for (int x = 1; x <= position.boardSize; ++x)
        for (int y = 1; y <= position.boardSize; ++y)
            painter.drawImage(cellCorner(x, y), art.tile(skinIndex, position.cell(x, y)));
    painter.end();
    update();
}

// Draws over whatever the cell held, which is also how a hint mark is wiped off.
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
        // The four edges lie inside the cell, as right() and bottom() are its last pixels, so
        // neighbouring tiles stay untouched.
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
    // repaint() reads the picture at once, so the painter must have finished with it.
    painter.end();
    // Unlike update(), this shows the line before returning, even if the caller does not get back
    // to the event loop for a while.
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
    // drawText places the baseline, so the ascent is added to the top of the centred text.
    painter.drawText(QPoint(left, top + metrics.ascent()), mark);
    painter.end();
    update();
}

void BoardWidget::paintEvent(QPaintEvent*)
{
    // No smoothing hint: at 200 % each pixel becomes a sharp 2 x 2 block.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // While a button is held, presses outside the widget can arrive too. They are dropped, since a
    // small negative coordinate would round to cell 1. Inside, this undoes cellCorner: pixels 0 to
    // TileSize - 1 give cell 1. Every button is reported and the receiver tells them apart.
    if (rect().contains(position))
        emit cellPressed(event->button(), position.x() / TileSize + 1, position.y() / TileSize + 1);
}

} // namespace quintora
