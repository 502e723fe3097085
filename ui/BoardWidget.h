#pragma once
#include <QImage>
#include <QWidget>

namespace quintora {

// The board picture. Everything drawn on the board goes into picture() and stays there
// until it is drawn over; the widget only shows it, pixel for pixel at any screen scale.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit BoardWidget(QWidget* parent);

    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

signals:
    void pressed(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace quintora
