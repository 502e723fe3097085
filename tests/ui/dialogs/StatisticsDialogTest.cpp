// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/StatisticsDialog.h"
#include "ShippedTexts.h"
#include "files/TextKeys.h"
#include "ui/drawn/FittedFont.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace quintora::test {
namespace {

// Checks the statistics dialog by what its grid shows: four rows of outcomes, with a label, a
// count and a share in each. The fixture tests share one count array, one label lookup and one
// dialog; the dialog reads the counts and the main window's place when it is shown, so a test sets
// both before calling show. The count tests build a new dialog for each language and set of
// counts, to see that the text fits and how large its font is. The last test checks the centring
// arithmetic without a dialog.
QString text(const char* key)
{
    static const std::map<std::string, QString> texts{{TextKey::GamesFinished, "Games played"},
                                                      {TextKey::YouWon, "Won"},
                                                      {TextKey::ComputerWon, "Lost"},
                                                      {TextKey::Drawn, "Drawn"}};
    const auto found = texts.find(key);
    return found == texts.end() ? QString() : found->second;
}

// A cell without an item reads as an empty string, so an expected "" passes for a missing item as
// well as for an empty one.
QString Cell(const StatisticsDialog& form, int row, int column)
{
    const QTableWidgetItem* item = form.grid->item(row, column);
    return item == nullptr ? QString() : item->text();
}

class StatisticsWindow : public testing::Test {
protected:
    // The dialog member is built before this body runs, so it can't take its place from this
    // geometry until it is shown.
    StatisticsWindow()
    {
        main_.setGeometry(100, 50, 400, 300);
        main_.show();
    }

    QWidget main_;
    std::array<int32_t, 4> stats_{};
    // Must stay below the two members it uses. Members are destroyed in reverse order, so the
    // dialog goes before its parent, which would otherwise try to delete it as a child.
    StatisticsDialog form_{stats_, text, &main_};
};

TEST_F(StatisticsWindow, ShowsCountsAndSharesOfEachOutcome)
{
    stats_ = {3, 2, 1, 0};
    form_.show();

    // Shares are cut, not rounded: 2 of 3 is 66.67 and shows as 66%, so the three shares add up to
    // 99 here. The first row has no share.
    const QString expected[4][3] = {
        {"Games played", "3", ""}, {"Won", "2", "66%"}, {"Lost", "1", "33%"}, {"Drawn", "0", "0%"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(Cell(form_, row, column), expected[row][column]) << row << ", " << column;
}

TEST_F(StatisticsWindow, WithoutFinishedGamesTheShareColumnHoldsSingleSpaces)
{
    // The counts are still all zero, so there is no total to divide by.
    form_.show();

    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Cell(form_, row, 1), "0");
    EXPECT_EQ(Cell(form_, 0, 2), "");
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(Cell(form_, row, 2), " ");
}

TEST_F(StatisticsWindow, IsFilledAgainEachTimeItIsShown)
{
    form_.show();
    form_.hide();
    // The dialog holds on to the array it was given, so new values written here reach it without a
    // new dialog.
    stats_ = {100, 53, 29, 18};
    main_.setGeometry(300, 200, 400, 300);
    form_.show();

    EXPECT_EQ(Cell(form_, 0, 1), "100");
    EXPECT_EQ(Cell(form_, 1, 2), "53%");
    EXPECT_EQ(Cell(form_, 2, 2), "29%");
    EXPECT_EQ(Cell(form_, 3, 2), "18%");
    // The dialog follows the moved main window: 300 + (400 - 206) / 2 = 397 and 200 + (300 - 109)
    // / 2 = 295, with the half cut off.
    EXPECT_EQ(form_.geometry().topLeft(), QPoint(397, 295));
}

TEST_F(StatisticsWindow, GridFitsTheWindowWithoutHeadersOrScrolling)
{
    form_.show();
    const QTableWidget& grid = *form_.grid;

    EXPECT_EQ(form_.size(), QSize(206, 109));
    EXPECT_EQ(grid.geometry(), QRect(3, 2, 199, 105));
    EXPECT_EQ(grid.columnWidth(0), 130);
    EXPECT_EQ(grid.columnWidth(1), 30);
    EXPECT_EQ(grid.columnWidth(2), 30);
    // These checks need the dialog on screen, since isVisible is false for every child of a hidden
    // window.
    EXPECT_FALSE(grid.horizontalHeader()->isVisible());
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::NoSelection);

    // Compared with the viewport rather than the grid, whose height may include a frame.
    int rowsHeight = 0;
    for (int row = 0; row < 4; ++row)
        rowsHeight += grid.rowHeight(row);
    EXPECT_EQ(rowsHeight, grid.viewport()->height()) << "the rows should fill the grid";
}

TEST(StatisticsCounts, EveryCountShowsInFullInEveryLanguage)
{
    QWidget main;
    main.setGeometry(100, 50, 400, 300);
    main.show();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    // Max has ten digits, the widest count an int32_t can hold. The second set still adds up, as
    // 1073741823 twice plus 1 is 2147483647.
    const std::array<int32_t, 4> counts[] = {
        {Max, Max, 0, 0}, {Max, Max / 2, Max / 2, 1}, {10000, 9999, 1, 0}, {99999, 33333, 33333, 33333}};
    for (const auto& language : shippedLanguages()) {
        const std::string name = language.first.toStdString();
        // The lambda below captures this name; a structured binding could not be captured before
        // C++20.
        const Texts& texts = language.second;
        for (const auto& stats : counts) {
            StatisticsDialog form(
                stats, [&texts](const char* key) { return QString::fromStdString(texts.lookup(key)); }, &main);
            form.show();
            const QTableWidget& grid = *form.grid;
            const QFontMetrics metrics(grid.font());
            int columnsWidth = 0;
            for (int column = 0; column < 3; ++column) {
                columnsWidth += grid.columnWidth(column);
                for (int row = 0; row < 4; ++row) {
                    const QString shown = Cell(form, row, column);
                    // The text needs 4 pixels to spare, measured in the grid's own font, which may
                    // differ between languages and counts.
                    EXPECT_LE(metrics.horizontalAdvance(shown) + 4, grid.columnWidth(column))
                        << name << ": \"" << shown.toStdString() << "\" in column " << column;
                }
            }
            EXPECT_EQ(Cell(form, 0, 1), QString::number(stats[0]));
            EXPECT_LE(columnsWidth, grid.viewport()->width()) << name;
            EXPECT_GE(grid.font().pixelSize(), 7) << name << " stays readable";
        }
    }
}

TEST(StatisticsCounts, NoLanguageMakesTheGridSmallerThanItsCountsDo)
{
    QWidget main;
    main.setGeometry(100, 50, 400, 300);
    main.show();
    // Without texts every label is empty, so the counts alone decide the font size, and that size
    // is the measure for each language.
    const auto fontPixels = [&main](const std::array<int32_t, 4>& stats, const Texts* texts) {
        StatisticsDialog form(
            stats, [texts](const char* key) { return texts ? QString::fromStdString(texts->lookup(key)) : QString(); },
            &main);
        form.show();
        return form.grid->font().pixelSize();
    };
    for (const std::array<int32_t, 4>& stats : {std::array<int32_t, 4>{12, 7, 4, 1}, {99999, 99999, 99999, 99999}}) {
        const int withoutLabels = fontPixels(stats, nullptr);
        EXPECT_GE(withoutLabels, SmallestTextPixels);
        for (const auto& [name, texts] : shippedLanguages())
            EXPECT_EQ(fontPixels(stats, &texts), withoutLabels) << name.toStdString() << ", " << stats[0] << " games";
    }
}

TEST(CentredOver, CentresAndCutsHalvesTowardZero)
{
    struct Case {
        QRect main;
        QSize own;
        QPoint expected;
    };
    // In the first case the offsets are (206 - 400) / 2 = -97 and (109 - 300) / 2 = -95, which are
    // taken off the main window's corner: 100 + 97 = 197 and 50 + 95 = 145. In the third the
    // dialog is wider, so 55 / 2 = 27 moves it left to 73.
    const Case cases[] = {
        {{100, 50, 400, 300}, {206, 109}, {197, 145}},
        {{100, 50, 401, 301}, {206, 109}, {197, 146}}, // (206 - 401) / 2 is -97, not -98
        {{100, 50, 151, 100}, {206, 109}, {73, 46}},   // a wider box reaches past the left edge
        {{-30, -20, 100, 100}, {200, 199}, {-80, -69}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredOver(c.main, c.own), c.expected) << c.main.x() << ", " << c.main.width();
}

} // namespace
} // namespace quintora::test
