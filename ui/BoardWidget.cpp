#include "ui/BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace quintora {

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void BoardWidget::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void BoardWidget::paintEvent(QPaintEvent*)
{
    // No smoothing hint: at 200 % each pixel becomes a sharp 2 x 2 block.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (rect().contains(position))
        emit pressed(event->button(), position);
}

} // namespace quintora
