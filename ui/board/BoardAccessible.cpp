// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cells are numbered row by row from the top, as in any table a screen reader walks.
#include "ui/board/BoardAccessible.h"

#include "assets/ArtworkSizes.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/CellNames.h"

#include <QWindow>

namespace quintora {

using artwork_sizes::TileSize;

// A pane, not a table: screen readers read a whole row of a table whenever the focus changes
// rows, and a row of the board is up to 35 cells. The table interface stays for navigation.
BoardAccessible::BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Pane)
{
}

// The cells belong to Qt's accessibility registry, and the hash holds only their ids, so they are
// deleted through it.
BoardAccessible::~BoardAccessible()
{
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

BoardWidget* BoardAccessible::board() const
{
    return static_cast<BoardWidget*>(widget());
}

// The cast to the exact base comes before the conversion to void*: with several bases, the table
// part has its own address within the object.
void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Description)
        return board()->announcement();
    return QAccessibleWidget::text(kind);
}

// The cursor is a 1-based (x, y) while cellAt takes a 0-based row and column, so cursor (5, 3)
// becomes cellAt(2, 4).
QAccessibleInterface* BoardAccessible::focusChild() const
{
    if (!board()->hasFocus())
        return nullptr;
    const QPoint cursor = board()->cursorCell();
    return cellAt(cursor.y() - 1, cursor.x() - 1);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    const QPoint local = board()->mapFromGlobal(QPoint(x, y));
    // This test must come before the division, which rounds towards zero: a point just left of the
    // board would otherwise land in column 0.
    if (!board()->rect().contains(local))
        return nullptr;
    return cellAt(local.y() / TileSize, local.x() / TileSize);
}

// Splits a row-by-row index: on a board of 15, index 17 is row 1, column 2. The check on side
// avoids dividing by zero before a board is drawn, and cellAt turns away indexes outside the grid.
QAccessibleInterface* BoardAccessible::child(int index) const
{
    const int side = columnCount();
    return side > 0 ? cellAt(index / side, index % side) : nullptr;
}

int BoardAccessible::childCount() const
{
    return rowCount() * columnCount();
}

// The inverse of child(): row 1, column 2 on a board of 15 gives 17. Anything that is not a cell
// of this board gives -1.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (cell == nullptr || child->parent() != this)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    const int side = columnCount();
    if (row < 0 || column < 0 || row >= side || column >= side)
        return nullptr;
    // The key holds for every board size, so a cell keeps its interface across sizes.
    const int key = row * 1000 + column;
    // Row 2, column 4 has key 2004; keys stay distinct while columns are below 1000.
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    // The order swaps here: the cell takes x (column) first, then y (row), both from 1.
    auto* cell = new BoardCellAccessible(board(), column + 1, row + 1);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int BoardAccessible::rowCount() const
{
    return board()->sideCells();
}

int BoardAccessible::columnCount() const
{
    return board()->sideCells();
}

QString BoardAccessible::rowDescription(int row) const
{
    return QString::number(row + 1);
}

// Column 0 is "A" and column 26 is "AA", since columnName counts from 1.
QString BoardAccessible::columnDescription(int column) const
{
    return columnName(column + 1);
}

BoardCellAccessible::BoardCellAccessible(BoardWidget* board, int x, int y) : board_(board), x_(x), y_(y)
{
}

// A cell outlives a change to a smaller board and turns invalid, then valid again once the board
// is large enough. No lower bound is tested, because cellAt makes cells only from 1 up. The null
// check covers a board already destroyed, and the methods below rely on it before they use board_.
bool BoardCellAccessible::isValid() const
{
    return board_ != nullptr && x_ <= board_->sideCells() && y_ <= board_->sideCells();
}

QWindow* BoardCellAccessible::window() const
{
    return board_ != nullptr ? board_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BoardCellAccessible::parent() const
{
    return board_ != nullptr ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
}

QString BoardCellAccessible::text(QAccessible::Text kind) const
{
    if (!isValid())
        return {};
    switch (kind) {
    case QAccessible::Name: return board_->cellName(x_, y_);
    // The last news of the game is read with the cell that takes the focus after it.
    case QAccessible::Description: return board_->cursorCell() == QPoint(x_, y_) ? board_->announcement() : QString();
    default: return {};
    }
}

// Screen coordinates, matching childAt: cell (3, 2) starts two tiles right of and one tile below
// the board's corner.
QRect BoardCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QPoint corner = board_->mapToGlobal(QPoint((x_ - 1) * TileSize, (y_ - 1) * TileSize));
    return {corner, QSize(TileSize, TileSize)};
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    // Returns before the focus test below, which would dereference board_.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    // Agrees with focusChild(): only the cursor's cell has the focus, and only while the board
    // widget has it.
    state.focused = board_->hasFocus() && board_->cursorCell() == QPoint(x_, y_);
    state.active = state.focused;
    return state;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList BoardCellAccessible::actionNames() const
{
    return {pressAction()};
}

// Emits the board's own signal, as a left click does, so whatever handles clicks handles this too.
// A cell the board no longer holds does nothing.
void BoardCellAccessible::doAction(const QString& name)
{
    if (name == pressAction() && isValid())
        emit board_->cellPressed(Qt::LeftButton, x_, y_);
}

} // namespace quintora
