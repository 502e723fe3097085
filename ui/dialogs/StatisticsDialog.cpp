// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A grid of three narrow columns: what, how many, which share.
#include "ui/dialogs/StatisticsDialog.h"

#include "files/TextKeys.h"
#include "game/Statistics.h"
#include "ui/drawn/FittedFont.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace quintora {
namespace {

constexpr int RowCount = 4;
constexpr std::array<int, 3> ColumnWidths{130, 30, 30};
constexpr std::array<const char*, RowCount> RowLabelKeys{TextKey::GamesFinished, TextKey::YouWon, TextKey::ComputerWon,
                                                         TextKey::Drawn};
constexpr int CellMargin = 2;
constexpr int MaxFontPixels = 12;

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

struct GridFit {
    QFont font;
    std::array<int, 3> columnWidths;
};

// A count wider than its column takes the room it needs from the labels' column.
std::array<int, 3> columnWidthsFor(const QFontMetrics& metrics, const QStringList& counts)
{
    int widestCount = 0;
    for (const QString& count : counts)
        widestCount = std::max(widestCount, metrics.horizontalAdvance(count));
    std::array<int, 3> widths = ColumnWidths;
    widths[1] = std::max(ColumnWidths[1], widestCount + 2 * CellMargin);
    widths[0] = ColumnWidths[0] + ColumnWidths[1] - widths[1];
    return widths;
}

bool allFit(const QFontMetrics& metrics, const QStringList& texts, int columnWidth)
{
    return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
        return metrics.horizontalAdvance(text) + 2 * CellMargin <= columnWidth;
    });
}

// The largest font at which a four-digit count and "100%" fit the narrow columns (the
// grid's look for everyday counts) and every label and count fits its column in full.
GridFit fitGrid(const QFont& base, const QStringList& labels, const QStringList& counts)
{
    const QStringList narrowest{QStringLiteral("9999"), QStringLiteral("100%")};
    const QFont font = largestFittingFont(base, MaxFontPixels, [&](const QFontMetrics& metrics) {
        const std::array<int, 3> widths = columnWidthsFor(metrics, counts);
        return allFit(metrics, narrowest, ColumnWidths[1]) && allFit(metrics, labels, widths[0])
               && allFit(metrics, counts, widths[1]);
    });
    return {font, columnWidthsFor(QFontMetrics(font), counts)};
}

} // namespace

StatisticsDialog::StatisticsDialog(const std::array<int32_t, 4>& stats, TextLookup text, QWidget* mainWindow)
    : CentredDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      stats_(stats), text_(std::move(text))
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
    // Tab walks the cells, for screen readers; no cell is ever shown as chosen.
    grid->setFocusPolicy(Qt::TabFocus);
    grid->setWordWrap(false);
    grid->setItemDelegate(new NarrowMarginCells(grid));
    grid->verticalHeader()->setMinimumSectionSize(1);
    // The rows share the grid's height; the pixels left over go to the top rows.
    const int inside = grid->height() - 2 * grid->frameWidth();
    for (int row = 0; row < RowCount; ++row)
        grid->setRowHeight(row, inside / RowCount + (row < inside % RowCount ? 1 : 0));
}

void StatisticsDialog::prepareToShow()
{
    QStringList labels;
    QStringList counts;
    for (std::size_t row = 0; row < RowCount; ++row) {
        labels.append(text_(RowLabelKeys[row]));
        counts.append(QString::number(stats_[row]));
    }
    const GridFit fit = fitGrid(grid->font(), labels, counts);
    grid->setFont(fit.font);
    for (int column = 0; column < static_cast<int>(ColumnWidths.size()); ++column)
        grid->setColumnWidth(column, fit.columnWidths[static_cast<std::size_t>(column)]);

    // The whole grid as one text too: screen readers read it with the title as the window opens.
    QStringList summary;
    for (int row = 0; row < RowCount; ++row) {
        setCell(*grid, row, 0, labels[row], Qt::AlignLeft);
        setCell(*grid, row, 1, counts[row], Qt::AlignRight);
        const QString share = row == 0 ? QString() : QString::fromStdString(shareText(stats_, row));
        setCell(*grid, row, 2, share, Qt::AlignRight);
        summary.append(labels[row] + QStringLiteral(": ") + counts[row]
                       + (share.trimmed().isEmpty() ? QString() : QStringLiteral(", ") + share.trimmed()));
    }
    setAccessibleDescription(summary.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

} // namespace quintora
