// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

#include "Colours.h"
#include "Stones.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// Draws the icon in layers, from the board up to the red stones, with its measures derived from
// the size. Two limits choose the detail: below 32 pixels there are only the board and five
// enlarged stones, from 32 the grid, edge and blue stones join, and from 48 the winning line.
// Cells sets both the grid and the length of the row.
constexpr int Cells = 5;

} // namespace

QImage drawAppIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the corners outside the rounded board must be
    // transparent.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);

    const bool small = size < 32;
    const double s = size;
    const double margin = small ? 0.0 : s * 0.03;
    const QRectF board(margin, margin, s - 2 * margin, s - 2 * margin);
    QPainterPath outline;
    outline.addRoundedRect(board, s * 0.12, s * 0.12);

    QLinearGradient wood(board.topLeft(), board.bottomRight());
    wood.setColorAt(0.0, QColor(244, 212, 138));
    wood.setColorAt(1.0, QColor(204, 152, 76));
    p.fillPath(outline, wood);

    const double border = small ? s * 0.04 : s * 0.07;
    const QRectF grid = board.adjusted(border, border, -border, -border);
    // From size 32 up the grid is 0.8 of the size, below that 0.92: at 64 it is 51.2 wide, with
    // cells of 10.24.
    const double cell = grid.width() / Cells;
    if (!small) {
        const double lineWidth = std::max(1.0, std::round(s / 128));
        // Thin lines sit on pixel centres so they stay crisp at the small sizes.
        const auto snap = [lineWidth](double v) { return lineWidth < 2 ? std::floor(v) + 0.5 : std::round(v); };
        p.setPen(QPen(QColor(120, 78, 30, size >= 48 ? 200 : 150), lineWidth));
        for (int i = 1; i < Cells; ++i) {
            const double x = snap(grid.left() + i * cell);
            const double y = snap(grid.top() + i * cell);
            p.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
            p.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
        }
    }
    if (!small)
        p.strokePath(outline, QPen(QColor(110, 70, 26), std::max(1.0, s / 64)));

    const auto centreOf = [&](int column, int row) {
        return QPointF(grid.left() + (column + 0.5) * cell, grid.top() + (row + 0.5) * cell);
    };
    if (size >= 48) {
        // The winning line runs under the five stones.
        p.setPen(QPen(QColor(255, 236, 120, 230), s / 40, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centreOf(0, 0), centreOf(Cells - 1, Cells - 1));
    }
    if (!small) {
        for (const auto& [column, row] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{4, 2}})
            stones::ball(p, centreOf(column, row), cell * 0.5, QColor(40, 90, 210));
    }
    // At size 16 a cell is 2.94 and the radius 1.83. The stones are wider than their cells but do
    // not touch, since centres on the diagonal lie 4.16 apart.
    const double radius = cell * (small ? 0.62 : 0.52);
    for (int i = 0; i < Cells; ++i)
        stones::ball(p, centreOf(i, i), radius, QColor(200, 30, 30));
    return icon;
}

} // namespace artwork
