// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// The stone shapes of the skins, drawn with a soft shadow, a dark rim and a gloss, at
// any size, so the board tiles, the about picture and the icon share one look.
namespace artwork::stones {

void cross(QPainter& p, QPointF centre, double radius, const QColor& colour);
void ring(QPainter& p, QPointF centre, double radius, const QColor& colour);
void ball(QPainter& p, QPointF centre, double radius, const QColor& colour);
void star(QPainter& p, QPointF centre, double radius, const QColor& colour);
void square(QPainter& p, QPointF centre, double radius, const QColor& colour);

} // namespace artwork::stones
