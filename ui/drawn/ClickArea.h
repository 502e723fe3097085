// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>
#include <functional>

namespace quintora {

// An invisible area that reports a left click (press and release inside it).
class ClickArea : public QWidget {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent);
    // Runs onClick on every click, with a hand cursor to show that the area is a link.
    ClickArea(QWidget* parent, std::function<void()> onClick);

    // A link opens an address; the other areas are buttons drawn into a picture.
    bool isLink() const { return link_; }
    // What a click does, for keys and screen readers.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    bool link_ = false;
};

} // namespace quintora
