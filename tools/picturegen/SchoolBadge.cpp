/*
 * Renders a round badge into a transparent square image. DrawSchoolBadge scales a 600-unit grid to
 * the requested pixel size and hands the painter to BadgePainter, whose Draw paints the parts in a
 * fixed order. Later parts lie over earlier ones, so the white-filled outer ring comes first and
 * the quill comes last, over the right page of the book. All parts share one ink colour. Points on
 * the ring come from OnCircle, which measures angles clockwise from the top.
 */
#include "SchoolBadge.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Drawn on a grid of 600 x 600 units around the centre (300, 300).
constexpr double Grid = 600;
const QPointF Centre(300, 300);
const QColor Ink(22, 44, 110);

// Angle 0 points straight up and grows clockwise, because y grows downwards. For 90 degrees, sin
// gives 1 and -cos gives 0, so the point lies radius units right of the centre.
QPointF OnCircle(double radius, double degreesFromTop)
{
    const double a = degreesFromTop * M_PI / 180;
    return Centre + QPointF(std::sin(a), -std::cos(a)) * radius;
}

class BadgePainter
{
public:
    explicit BadgePainter(QPainter &p) : m_p(p) {}

    void Draw()
    {
        Rings();
        Lettering(QStringLiteral("SZKOŁA PODSTAWOWA"));
        Laurel();
        Book();
        Quill();
    }

private:
    QPen Pen(double width) const { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

    void Rings()
    {
        // The outer ring is filled white so the inside does not show the transparent ground. Its
        // 12-unit pen centred on radius 284 reaches out to 290, inside the grid's 300-unit half
        // width.
        m_p.setBrush(Qt::white);
        m_p.setPen(Pen(12));
        m_p.drawEllipse(Centre, 284, 284);
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(Pen(4));
        m_p.drawEllipse(Centre, 268, 268);
        m_p.drawEllipse(Centre, 196, 196);
    }

    // Capitals along the top of the ring, upright, spaced evenly.
    void Lettering(const QString &text)
    {
        QFont font(QStringLiteral("Liberation Serif"));
        // The size is in grid units, because the painter is already scaled by DrawSchoolBadge.
        font.setPixelSize(50);
        font.setBold(true);
        const QFontMetricsF metrics(font);
        const double radius = 214; // baseline
        const double tracking = 6;
        // Sums every advance plus tracking, then drops the last tracking. The text's arc length is
        // then split evenly either side of the top by starting at -length/2.
        double length = 0;
        for (const QChar c : text)
            length += metrics.horizontalAdvance(c) + tracking;
        length -= tracking;
        double at = -length / 2;
        m_p.setFont(font);
        m_p.setPen(Ink);
        for (const QChar c : text) {
            const double advance = metrics.horizontalAdvance(c);
            // Turns an arc distance into degrees from the top. For example, a letter whose middle
            // lies 37 units right of the top on radius 214 sits at 37/214 rad, about 9.9 degrees.
            const double middle = (at + advance / 2) / radius * 180 / M_PI;
            m_p.save();
            m_p.translate(OnCircle(radius, middle));
            // Rotating by the same angle stands each letter upright on the ring, with its baseline
            // tangent to the circle.
            m_p.rotate(middle);
            // Shifting by half the advance centres the glyph on its point, with the baseline on
            // the circle.
            m_p.drawText(QPointF(-advance / 2, 0), QString(c));
            m_p.restore();
            at += advance + tracking;
        }
    }

    // Two laurel branches along the bottom of the ring, meeting below.
    void Laurel()
    {
        const double radius = 232;
        for (const int side : {-1, 1}) {
            QPainterPath stem;
            // 41 points from 8 to 64 degrees away from the bottom (8 + 40 * 1.4) give a smooth arc
            // for each branch.
            for (int i = 0; i <= 40; ++i) {
                const QPointF p = OnCircle(radius, 180 + side * (8 + i * 1.4));
                i == 0 ? stem.moveTo(p) : stem.lineTo(p);
            }
            m_p.setBrush(Qt::NoBrush);
            m_p.setPen(Pen(4));
            m_p.drawPath(stem);
            for (int i = 0; i < 8; ++i) {
                // Leaves sit from 14 to 60.2 degrees (14 + 7 * 6.6), inside the stem's arc.
                const double angle = 180 + side * (14 + i * 6.6);
                for (const int outward : {-1, 1}) {
                    // a pointed leaf leaning along the stem, towards the top
                    const QPointF base = OnCircle(radius, angle);
                    // The tip lies 7 degrees further from the bottom and 26 units out or in, so
                    // each pair of leaves fans to both sides of the stem.
                    const QPointF tip = OnCircle(radius + outward * 26, angle + side * 7);
                    const QPointF d = tip - base;
                    // n is perpendicular to d at 0.32 of its length. Each quadratic bulges half as
                    // far as its control point, so the leaf is about 0.16 of its length wide on
                    // each side.
                    const QPointF n(-d.y() * 0.32, d.x() * 0.32);
                    QPainterPath leaf;
                    leaf.moveTo(base);
                    leaf.quadTo(base + d * 0.5 + n, tip);
                    leaf.quadTo(base + d * 0.5 - n, base);
                    m_p.setPen(Pen(2));
                    m_p.setBrush(Ink);
                    m_p.drawPath(leaf);
                }
            }
        }
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(Ink);
        // The dot covers the gap at the bottom, where the two stems start 8 degrees to either
        // side.
        m_p.drawEllipse(OnCircle(radius, 180), 7, 7);
    }

    void Book()
    {
        // the cover under the pages
        QPainterPath cover;
        // The cover spans 142 to 458 and reaches down to 404. The pages span 150 to 450 and reach
        // 386 at the edge, so a dark border shows around them.
        cover.moveTo(300, 412);
        cover.cubicTo(262, 392, 196, 388, 142, 404);
        cover.lineTo(142, 286);
        cover.lineTo(160, 286);
        cover.lineTo(440, 286);
        cover.lineTo(458, 286);
        cover.lineTo(458, 404);
        cover.cubicTo(404, 388, 338, 392, 300, 412);
        cover.closeSubpath();
        m_p.setPen(Pen(5));
        m_p.setBrush(Ink);
        m_p.drawPath(cover);
        for (const int side : {-1, 1}) {
            // Mirrors offsets about x = 300: side -1 builds the left page and side 1 the right
            // page.
            const auto x = [side](double dx) { return 300 + side * dx; };
            QPainterPath page;
            page.moveTo(x(0), 396);
            page.cubicTo(x(40), 376, x(104), 372, x(150), 386);
            page.lineTo(x(150), 262);
            page.cubicTo(x(104), 248, x(40), 254, x(0), 276);
            page.closeSubpath();
            m_p.setPen(Pen(5));
            m_p.setBrush(Qt::white);
            m_p.drawPath(page);
            // lines of writing
            m_p.setPen(Pen(3));
            m_p.setBrush(Qt::NoBrush);
            for (int row = 0; row < 5; ++row) {
                const double y = 288 + row * 20;
                QPainterPath line;
                line.moveTo(x(18), y + 6);
                line.cubicTo(x(50), y - 6, x(100), y - 10, x(134), y - 4);
                if (side > 0 && row == 4)
                    continue; // room for the quill's nib
                m_p.drawPath(line);
            }
        }
    }

    void Quill()
    {
        // the feather leaning over the right page, its nib on the page
        const QPointF nib(348, 372), top(412, 158);
        // d is the unit vector from nib to top and n is its normal. at(t, side) is the point a
        // fraction t of the way along the quill, side units across it; the length is about 223
        // units.
        const QPointF d = (top - nib) / std::hypot(top.x() - nib.x(), top.y() - nib.y());
        const QPointF n(-d.y(), d.x());
        const double length = std::hypot(top.x() - nib.x(), top.y() - nib.y());
        const auto at = [&](double t, double side) { return nib + d * (length * t) + n * side; };
        QPainterPath vane;
        vane.moveTo(at(0.3, 0));
        // The vane runs from 30% along to the top. It bulges up to 32 units to one side and 22 to
        // the other, so it is lopsided like a real feather.
        vane.cubicTo(at(0.42, 30), at(0.8, 32), top);
        vane.cubicTo(at(0.86, -18), at(0.55, -22), at(0.3, 0));
        m_p.setPen(Pen(4));
        m_p.setBrush(Qt::white);
        m_p.drawPath(vane);
        m_p.setPen(Pen(2.5));
        // Eight barbs run from t = 0.405 to 0.86. The last is shortened to 0.6 of the reach
        // because the vane narrows near the tip.
        for (int i = 1; i < 9; ++i) {
            const double t = 0.34 + i * 0.065;
            const double reach = i < 8 ? 1.0 : 0.6;
            m_p.drawLine(at(t, 0), at(t + 0.05, 22 * reach));
            m_p.drawLine(at(t, 0), at(t + 0.05, -16 * reach));
        }
        // the shaft and the nib
        m_p.setPen(Pen(5));
        // The shaft is drawn after the vane so that it lies on top of it.
        m_p.drawLine(at(0.06, 0), at(0.96, 0));
        QPainterPath point;
        point.moveTo(nib);
        // The nib is a triangle from the nib point to 8% along the quill, 12 units wide at its
        // base.
        point.lineTo(at(0.08, 6));
        point.lineTo(at(0.08, -6));
        point.closeSubpath();
        m_p.setPen(Pen(2));
        m_p.setBrush(Ink);
        m_p.drawPath(point);
    }

    QPainter &m_p;
};

} // namespace

// For example, size 1040 gives a scale of 1040 / 600, about 1.73 pixels per grid unit on both
// axes.
QImage DrawSchoolBadge(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / Grid, size / Grid);
    BadgePainter(p).Draw();
    p.end();
    return image;
}
