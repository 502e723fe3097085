// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board: a picture of tiles that keeps whatever is drawn on it until it is drawn over.
#include <QImage>
#include <QWidget>

#include <cstdint>

namespace quintora {

struct Position;

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit BoardWidget(QWidget* parent);

    // Resizes to the position's board and draws every cell in the skin.
    void drawWholeBoard(const Position& position, int32_t skinIndex);
    // The tile of a cell code at play cell (x, y).
    void drawTile(int x, int y, int code, int32_t skinIndex);
    // Frames the two end cells of a five and joins their centres.
    void frameWinningLine(int x1, int y1, int x2, int y2);
    // The bold "!" centred in a cell.
    void drawHintMark(int x, int y);

    const QImage& picture() const { return picture_; }

signals:
    // A press on play cell (x, y), 1-based.
    void cellPressed(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace quintora
