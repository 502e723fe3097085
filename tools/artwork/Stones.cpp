// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stones.h"

#include "Colours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace artwork::stones {

namespace {

// Draws five stone shapes as vector paths whose measures are all fractions of the radius, so they
// scale to any size. Each public function builds a path around the centre and hands it to one of
// two layered painters: strokeWithRim thickens a centre line, fillWithRim fills a closed outline.
// Both paint the shadow first, so later layers cover it. Glosses, facets and the inner face are
// added last and lie on top, while the ball gets its highlight from its gradient alone.
QColor rimOf(const QColor& c)
{
    return shade(c, 0.42);
}

// Light falls from the top left on every stone.
QLinearGradient litGradient(QPointF centre, double radius, const QColor& c)
{
    // The gradient spans the square around the centre, not the path, so both bars of a cross share
    // one light. For centre 10.5 and radius 8.3 it runs from (2.2, 2.2) to (18.8, 18.8).
    QLinearGradient g(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    g.setColorAt(0.0, shade(c, 1.45));
    g.setColorAt(0.45, c);
    g.setColorAt(1.0, shade(c, 0.7));
    return g;
}

QPointF shadowOffset(double radius)
{
    return {radius * 0.12, radius * 0.16};
}
QColor shadowColour()
{
    return QColor(0, 0, 0, 55);
}

void strokeWithRim(QPainter& p, const QPainterPath& path, double width, const QBrush& body, const QColor& rim,
                   double radius)
{
    // The same path is stroked three times with narrower pens on top. The rim pen is 0.24 radius
    // wider than the body, which leaves 0.12 radius visible on each side, about one pixel at
    // radius 8.3. The translation applies to the shadow alone.
    p.save();
    p.translate(shadowOffset(radius));
    p.strokePath(path, QPen(shadowColour(), width + radius * 0.26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
    p.strokePath(path, QPen(rim, width + radius * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(body, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void fillWithRim(QPainter& p, const QPainterPath& path, const QBrush& body, const QColor& rim, double radius)
{
    p.save();
    p.translate(shadowOffset(radius));
    p.fillPath(path, shadowColour());
    p.restore();
    // The rim comes after the body because its pen is centred on the edge: half of it lies inside
    // and would otherwise be painted over.
    p.fillPath(path, body);
    p.strokePath(path, QPen(rim, radius * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

void cross(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    // The rim's round caps add (0.5 + 0.24) / 2 = 0.37 radius to the arm, so the cross reaches
    // 1.05 radius on each axis, slightly more than the nominal size.
    const double arm = radius * 0.68;
    QPainterPath path;
    path.moveTo(centre + QPointF(-arm, -arm));
    path.lineTo(centre + QPointF(arm, arm));
    path.moveTo(centre + QPointF(arm, -arm));
    path.lineTo(centre + QPointF(-arm, arm));
    strokeWithRim(p, path, radius * 0.5, litGradient(centre, radius, colour), rimOf(colour), radius);

    // A thin gloss along the upper side of each bar.
    QPainterPath gloss;
    const double g = arm * 0.75;
    const QPointF lift(-radius * 0.07, -radius * 0.1);
    gloss.moveTo(centre + lift + QPointF(-g, -g));
    // Both lines stop short of the centre, so only the two upper arms shine.
    gloss.lineTo(centre + lift + QPointF(-radius * 0.15, -radius * 0.15));
    gloss.moveTo(centre + lift + QPointF(g, -g));
    gloss.lineTo(centre + lift + QPointF(radius * 0.15, -radius * 0.15));
    p.strokePath(gloss, QPen(QColor(255, 255, 255, 110), radius * 0.14, Qt::SolidLine, Qt::RoundCap));
}

void ring(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    // With half the rim pen, 0.33 radius, on either side, the ring reaches 0.99 radius outside and
    // leaves a hole of 0.33.
    const double r = radius * 0.66;
    QPainterPath path;
    path.addEllipse(centre, r, r);
    strokeWithRim(p, path, radius * 0.42, litGradient(centre, radius, colour), rimOf(colour), radius);

    QPainterPath gloss;
    // Qt counts these degrees anticlockwise from three o'clock, so the gloss covers 105 to 170,
    // the upper left. Without the move, arcTo would first draw a line from the path's current
    // point.
    gloss.arcMoveTo(centre.x() - r, centre.y() - r, 2 * r, 2 * r, 105);
    gloss.arcTo(centre.x() - r, centre.y() - r, 2 * r, 2 * r, 105, 65);
    p.strokePath(gloss, QPen(QColor(255, 255, 255, 130), radius * 0.14, Qt::SolidLine, Qt::RoundCap));
}

void ball(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    const double r = radius * 0.9;
    QPainterPath path;
    path.addEllipse(centre, r, r);
    // The focal point, where the lightest colour sits, is about 0.57 r up and left of the centre
    // and so stays inside the circle.
    QRadialGradient body(centre, r, centre - QPointF(r * 0.38, r * 0.42));
    body.setColorAt(0.0, shade(colour, 1.75));
    body.setColorAt(0.35, shade(colour, 1.1));
    body.setColorAt(0.8, colour);
    body.setColorAt(1.0, shade(colour, 0.6));
    fillWithRim(p, path, body, QColor(rimOf(colour).red(), rimOf(colour).green(), rimOf(colour).blue(), 150), radius);
}

void star(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    QPainterPath path;
    // An upright star reaches 0.98 radius up but only about 0.79 down, so it is lowered a little
    // to look centred.
    const QPointF middle = centre + QPointF(0, radius * 0.06);
    for (int i = 0; i < 10; ++i) {
        const double reach = (i % 2 == 0 ? 0.98 : 0.42) * radius;
        // Corners are 36 degrees apart, starting straight up because y grows downward; even ones
        // are tips, odd ones the notches between them.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF corner = middle + QPointF(std::cos(angle) * reach, std::sin(angle) * reach);
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    fillWithRim(p, path, litGradient(centre, radius, colour), rimOf(colour), radius);

    // A lighter facet on the upper-left half of each point gives the star some relief.
    QPainterPath facets;
    for (int i = 0; i < 10; i += 2) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        // One step back is the notch before the tip, so the facet's outer edge follows the outline
        // exactly.
        const double before = angle - std::numbers::pi / 5;
        facets.moveTo(middle);
        facets.lineTo(middle + QPointF(std::cos(angle), std::sin(angle)) * 0.98 * radius);
        facets.lineTo(middle + QPointF(std::cos(before), std::sin(before)) * 0.42 * radius);
        facets.closeSubpath();
    }
    p.fillPath(facets, QColor(255, 255, 255, 55));
}

void square(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    const double h = radius * 0.72;
    QPainterPath path;
    path.addRoundedRect(QRectF(centre - QPointF(h, h), centre + QPointF(h, h)), radius * 0.18, radius * 0.18);
    fillWithRim(p, path, litGradient(centre, radius, colour), rimOf(colour), radius);

    const double inner = h * 0.62;
    QPainterPath face;
    face.addRoundedRect(QRectF(centre - QPointF(inner, inner), centre + QPointF(inner, inner)), radius * 0.1,
                        radius * 0.1);
    // This gradient runs from dark to light, against the one outside, so the face looks sunken.
    QLinearGradient faceGradient(centre - QPointF(inner, inner), centre + QPointF(inner, inner));
    faceGradient.setColorAt(0, shade(colour, 0.9));
    faceGradient.setColorAt(1, shade(colour, 1.25));
    p.fillPath(face, faceGradient);
}

} // namespace artwork::stones
