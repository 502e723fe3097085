// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board: a picture of tiles that keeps whatever is drawn on it until it is drawn over.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>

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
    // A red ring round a cell, for the move a review speaks of; unlike any tile or the "!".
    void drawPlayedMark(int x, int y);

    // A line of text shown over the top or bottom edge of the board, never drawn into the
    // picture; an empty text shows nothing.
    void setCaption(const QString& text, bool atTop);
    const QString& caption() const { return caption_; }

    const QImage& picture() const { return picture_; }
    // Cells per side of the board drawn last.
    int sideCells() const;

    // The keyboard's cell. It is drawn over the picture, never into it, and only once a
    // cursor key has been pressed; before that it still follows the game unseen.
    QPoint cursorCell() const { return cursor_; }
    bool cursorShown() const { return cursorShown_; }
    // Both return whether the cursor moved.
    bool setCursorCell(int x, int y);
    bool centreCursor();

    // What a screen reader says for a cell; the window supplies the texts and the stones.
    using CellNamer = std::function<QString(int x, int y)>;
    void setCellNamer(CellNamer namer);
    QString cellName(int x, int y) const;
    // The last news of the game, read with the cell that takes the focus next; the cursor
    // keys and the focus coming back drop it.
    void setAnnouncement(const QString& message) { announcement_ = message; }
    const QString& announcement() const { return announcement_; }

signals:
    // A press on play cell (x, y), 1-based.
    void cellPressed(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void moveCursor(int dx, int dy);
    void reportCursorToScreenReader();

    QImage picture_;
    QPoint cursor_{1, 1};
    bool cursorShown_ = false;
    CellNamer cellNamer_;
    QString announcement_;
    QString caption_;
    bool captionAtTop_ = false;
};

} // namespace quintora
