#include "ui/StatisticsDialog.h"
#include "ui/DialogLayout.h"

#include "game/Statistics.h"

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
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , stats_(stats)
    , text_(std::move(text))
    , mainWindow_(mainWindow)
{
    setFixedSize(206, 109);

    Sg1 = new QTableWidget(RowCount, static_cast<int>(ColumnWidths.size()), this);
    Sg1->setGeometry(3, 2, 199, 105);
    Sg1->horizontalHeader()->hide();
    Sg1->verticalHeader()->hide();
    Sg1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sg1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sg1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Sg1->setSelectionMode(QAbstractItemView::NoSelection);
    Sg1->setFocusPolicy(Qt::NoFocus);
    Sg1->setWordWrap(false);
    Sg1->setItemDelegate(new NarrowMarginCells(Sg1));
    // A four-digit count and a full "100%" have to fit the narrow columns.
    Sg1->setFont(fittedFont(Sg1->font(), {QStringLiteral("9999"), QStringLiteral("100%")},
                            ColumnWidths[1] - 2 * CellMargin, 12));
    for (int column = 0; column < static_cast<int>(ColumnWidths.size()); ++column)
        Sg1->setColumnWidth(column, ColumnWidths[static_cast<std::size_t>(column)]);
    Sg1->verticalHeader()->setMinimumSectionSize(1);
    // The rows share the grid's height; the pixels left over go to the top rows.
    const int inside = Sg1->height() - 2 * Sg1->frameWidth();
    for (int row = 0; row < RowCount; ++row)
        Sg1->setRowHeight(row, inside / RowCount + (row < inside % RowCount ? 1 : 0));
}

void StatisticsDialog::setCaptionText(const QString& caption)
{
    setWindowTitle(caption);
}

void StatisticsDialog::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void StatisticsDialog::FormShow()
{
    move(centredOver(mainWindow_->frameGeometry(), frameGeometry().size()));
    for (int row = 0; row < RowCount; ++row) {
        setCell(*Sg1, row, 0, text_(RowLabelKeys[static_cast<std::size_t>(row)]), Qt::AlignLeft);
        setCell(*Sg1, row, 1, QString::fromStdString(countText(stats_, row)), Qt::AlignRight);
        const QString share = row == 0 ? QString() : QString::fromStdString(shareText(stats_, row));
        setCell(*Sg1, row, 2, share, Qt::AlignRight);
    }
}

} // namespace quintora
