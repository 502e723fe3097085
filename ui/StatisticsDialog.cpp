// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A grid of three narrow columns: what, how many, which share.
#include "ui/StatisticsDialog.h"

#include "game/Statistics.h"
#include "ui/DialogLayout.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace quintora {
namespace {

constexpr int RowCount = 4;
constexpr std::array<int, 3> ColumnWidths{130, 30, 30};
constexpr std::array<const char*, RowCount> RowLabelKeys{"s31", "s32", "s33", "s34"};
constexpr int CellMargin = 2;

// The style's item margins leave too little of a 30-pixel column for "100%", so the
// cells are drawn with narrow margins, as classic string grids draw them.
class NarrowMarginCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(QPalette::Text));
        painter->drawText(cell.rect.adjusted(CellMargin, 0, -CellMargin, 0), static_cast<int>(cell.displayAlignment),
                          cell.text);
        painter->restore();
    }
};

void setCell(QTableWidget& grid, int row, int column, const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    grid.setItem(row, column, item);
}

} // namespace

StatisticsDialog::StatisticsDialog(const std::array<int32_t, 4>& stats, TextLookup text, QWidget* mainWindow)
    : CentredDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , stats_(stats)
    , text_(std::move(text))
{
    setFixedSize(206, 109);

    grid = new QTableWidget(RowCount, static_cast<int>(ColumnWidths.size()), this);
    grid->setGeometry(3, 2, 199, 105);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    grid->setItemDelegate(new NarrowMarginCells(grid));
    // A four-digit count and a full "100%" have to fit the narrow columns.
    grid->setFont(fittedFont(grid->font(), {QStringLiteral("9999"), QStringLiteral("100%")},
                            ColumnWidths[1] - 2 * CellMargin, 12));
    for (int column = 0; column < static_cast<int>(ColumnWidths.size()); ++column)
        grid->setColumnWidth(column, ColumnWidths[static_cast<std::size_t>(column)]);
    grid->verticalHeader()->setMinimumSectionSize(1);
    // The rows share the grid's height; the pixels left over go to the top rows.
    const int inside = grid->height() - 2 * grid->frameWidth();
    for (int row = 0; row < RowCount; ++row)
        grid->setRowHeight(row, inside / RowCount + (row < inside % RowCount ? 1 : 0));
}

void StatisticsDialog::prepareToShow()
{
    for (int row = 0; row < RowCount; ++row) {
        setCell(*grid, row, 0, text_(RowLabelKeys[static_cast<std::size_t>(row)]), Qt::AlignLeft);
        setCell(*grid, row, 1, QString::number(stats_[static_cast<std::size_t>(row)]), Qt::AlignRight);
        const QString share = row == 0 ? QString() : QString::fromStdString(shareText(stats_, row));
        setCell(*grid, row, 2, share, Qt::AlignRight);
    }
}

} // namespace quintora
