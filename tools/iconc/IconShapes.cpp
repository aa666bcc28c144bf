/*
 * Builds each icon as a list of filled and stroked shapes in pixel coordinates, laid out anew for
 * the requested size. DesignIcon picks a layout for each kind, and each layout places its parts on
 * a 16-unit grid through Grid, which rounds every position to a whole pixel and puts odd-width
 * outlines on pixel centres. The helpers sheet, textLines, tick and band append to one shared
 * list. Later shapes are painted over earlier ones, so the order of the calls decides what covers
 * what. At small sizes some details are dropped, such as the seal ribbon and the text beside the
 * bullets.
 */
#include "IconShapes.h"

#include <cmath>

namespace {

const QColor Paper(0xfd, 0xfc, 0xf6);
const QColor Ink(0x3d, 0x4b, 0x5c);
const QColor TextLine(0x9c, 0xa9, 0xb8);
const QColor Seal(0xc6, 0x28, 0x28);
const QColor Tick(0x2e, 0x8b, 0x3d);
const QColor Pencil(0xf2, 0xb1, 0x34);
const QColor PencilTip(0x5a, 0x3d, 0x22);

// Pixel grid helpers: u(n) is n sixteenths of the icon, rounded to a pixel.
struct Grid
{
    int size;
    // For example, at size 24 u(2) = round(3.0) = 3 and u(2.5) = round(3.75) = 4. line() rounds
    // halves away from zero, so sizes 16 and 32 give 1, sizes 48 and 64 give 2, and size 128 gives
    // 4.
    double u(double sixteenths) const { return std::round(size * sixteenths / 16.0); }
    // The stroke width of outlines: one pixel up to 32, then growing.
    double line() const { return std::max(1.0, std::round(size / 32.0)); }
    // Thin lines sit on pixel centres when their width is odd.
    double centre(double edge) const { return static_cast<int>(line()) % 2 ? edge + 0.5 : edge; }
};

// The two corners are stored as points, and both the painter and the SVG writer read them as
// top-left and bottom-right.
IconShape rect(double x0, double y0, double x1, double y1, QColor fill, QColor stroke = {}, double width = 0)
{
    return {IconShape::Kind::Rect, {{x0, y0}, {x1, y1}}, fill, stroke, width};
}

IconShape polygon(QList<QPointF> points, QColor fill, QColor stroke = {}, double width = 0)
{
    return {IconShape::Kind::Polygon, std::move(points), fill, stroke, width};
}

IconShape polyline(QList<QPointF> points, QColor stroke, double width)
{
    return {IconShape::Kind::Polyline, std::move(points), {}, stroke, width};
}

IconShape ellipse(double x0, double y0, double x1, double y1, QColor fill, QColor stroke = {}, double width = 0)
{
    return {IconShape::Kind::Ellipse, {{x0, y0}, {x1, y1}}, fill, stroke, width};
}

// A sheet of paper with its outline; the corner is folded on file icons.
void sheet(QList<IconShape> &out, const Grid &g, double left, double top, double right, double bottom, bool folded)
{
    // The outline is centred on its edges, so the right and bottom edges move in by one line width
    // to keep the stroke inside the area. At size 16 the werdana sheet gets l 2.5, t 1.5, r 13.5
    // and b 14.5, and its one-pixel stroke covers pixel columns 2 and 13.
    const double w = g.line();
    const double l = g.centre(left), t = g.centre(top), r = g.centre(right - w), b = g.centre(bottom - w);
    if (!folded) {
        out.append(rect(l, t, r, b, Paper, Ink, w));
        return;
    }
    // The cut corner is four sixteenths wide. The flap polygon is appended after the sheet, so it
    // lies on top of it.
    const double fold = g.u(4);
    out.append(polygon({{l, t}, {r - fold, t}, {r, t + fold}, {r, b}, {l, b}}, Paper, Ink, w));
    out.append(polygon({{r - fold, t}, {r - fold, t + fold}, {r, t + fold}}, TextLine.lighter(120), Ink, w));
}

// Lines of text across the sheet; fewer at small sizes, so they stay apart.
void textLines(QList<IconShape> &out, const Grid &g, double left, double right, double top, double bottom)
{
    // Sizes 16, 24 and 48 give steps of 3, 4 and 6. The thickness is one pixel up to size 59 and
    // becomes 2 at size 64 and 3 at size 128.
    const double step = g.size <= 16 ? 3 : g.size <= 32 ? g.u(2.5) : g.u(2);
    const double thickness = std::max(1.0, std::round(g.size / 40.0));
    // A line is added only while it fits whole above bottom, so an area shorter than one thickness
    // gets no lines.
    for (double y = top; y + thickness <= bottom; y += step)
        out.append(rect(left, y, right, y + thickness, TextLine));
}

void tick(QList<IconShape> &out, const Grid &g, double x, double y, double s, QColor colour = Tick)
{
    // The stroke is never thinner than two pixels, and size 48 gives 4. The three points trace a
    // check mark inside an s by s box: it drops from 55% to 90% of the height at 38% across, then
    // rises to the top-right corner.
    const double width = std::max(2.0, std::round(g.size / 12.0));
    out.append(polyline({{x, y + s * 0.55}, {x + s * 0.38, y + s * 0.9}, {x + s, y}}, colour, width));
}

// A coloured band with the file kind's mark; letters only where they can be read.
void band(QList<IconShape> &out, const Grid &g, QColor colour)
{
    // The band lies below the text lines, which werdana and fileIcon end at u(9).
    out.append(rect(g.u(3), g.u(10), g.u(13), g.u(14), colour));
}

QList<IconShape> werdana(const Grid &g)
{
    QList<IconShape> out;
    sheet(out, g, g.u(2), g.u(1), g.u(14), g.u(15), false);
    textLines(out, g, g.u(4), g.u(12), g.u(3.5), g.u(9));
    // The certificate's seal with its ribbon, and the teacher's tick.
    const double sealLeft = g.u(8), sealTop = g.u(9.5), sealRight = g.u(12.5), sealBottom = g.u(14);
    // The ribbon is appended before the seal disc, so the disc covers its top. The ribbon reaches
    // the icon's bottom edge at u(16) and is left out below 24 pixels.
    if (g.size >= 24)
        out.append(polygon({{sealLeft + g.u(0.7), sealBottom - g.u(1)}, {sealLeft + g.u(0.7), g.u(16)},
                               {sealLeft + g.u(2.2), sealBottom + g.u(1)}, {sealRight - g.u(0.7), g.u(16)},
                               {sealRight - g.u(0.7), sealBottom - g.u(1)}},
            Seal.darker(130)));
    out.append(ellipse(sealLeft, sealTop, sealRight, sealBottom, Seal));
    tick(out, g, g.u(3.5), g.u(10), g.u(4));
    return out;
}

QList<IconShape> rubrika(const Grid &g)
{
    QList<IconShape> out;
    sheet(out, g, g.u(1), g.u(1), g.u(13), g.u(15), false);
    // A scheme tree: bullets at two depths.
    const double dot = std::max(2.0, g.u(1.5));
    // The first and last bullets sit at u(3) in seal colour, and the middle two are indented to
    // u(5) in tick colour. The text line beside each bullet is left out at 16 pixels and below.
    const double rows[] = {3.5, 6.5, 9.5, 12.5};
    for (int i = 0; i < 4; ++i) {
        const double y = g.u(rows[i]);
        const double x = i == 0 || i == 3 ? g.u(3) : g.u(5);
        out.append(rect(x, y - dot / 2, x + dot, y + dot / 2, i == 0 || i == 3 ? Seal : Tick));
        if (g.size > 16)
            out.append(rect(x + dot + g.u(1), y - std::max(1.0, std::round(g.size / 40.0)) / 2, g.u(11),
                y + std::max(1.0, std::round(g.size / 40.0)) / 2, TextLine));
    }
    // A pencil across the corner.
    const double w = g.u(2.2);
    const QPointF tip(g.u(8.5), g.u(15));
    const QPointF end(g.u(15.5), g.u(6));
    // across is half the pencil's width at right angles to the tip-to-end direction. along is 1.4
    // widths from the tip, where the painted body starts. The body is a quadrilateral from there
    // to the end, and the point is the triangle from the tip to the body's start, appended after
    // the body.
    const double dx = end.x() - tip.x(), dy = end.y() - tip.y();
    const double length = std::hypot(dx, dy);
    const QPointF across(-dy / length * w / 2, dx / length * w / 2);
    const QPointF along(dx / length * w * 1.4, dy / length * w * 1.4);
    out.append(polygon({tip + along + across, end + across, end - across, tip + along - across}, Pencil, Ink,
        g.line()));
    out.append(polygon({tip, tip + along + across, tip + along - across}, PencilTip));
    return out;
}

QList<IconShape> fileIcon(const Grid &g, QColor colour, IconKind kind)
{
    QList<IconShape> out;
    sheet(out, g, g.u(2), g.u(0.5), g.u(14), g.u(15.5), true);
    textLines(out, g, g.u(4), g.u(9.5), g.u(3), g.u(9));
    band(out, g, colour);
    // The kind's mark in the band, in paper colour: a tick for a class, tree
    // bullets for a scheme, a seal for old certificate data, brackets for XML.
    const double markWidth = std::max(1.0, std::round(g.size / 16.0));
    // Each mark is drawn in paper colour on the band. The default case covers Werdana and Rubrika,
    // which DesignIcon sends to their own layouts and never here.
    switch (kind) {
    case IconKind::GroupFile:
        tick(out, g, g.u(6.5), g.u(10.7), g.u(3), Paper);
        break;
    case IconKind::SchemeFile: {
        const double d = std::max(2.0, g.u(1.2));
        out.append(rect(g.u(5), g.u(10.8), g.u(5) + d, g.u(10.8) + d, Paper));
        out.append(rect(g.u(7.5), g.u(12.2), g.u(7.5) + d, g.u(12.2) + d, Paper));
        out.append(rect(g.u(10), g.u(12.2), g.u(10) + d, g.u(12.2) + d, Paper));
        break;
    }
    case IconKind::UczFile:
        out.append(ellipse(g.u(6.5), g.u(10.5), g.u(9.5), g.u(13.5), Paper));
        break;
    case IconKind::SouFile:
        out.append(polyline({{g.u(7), g.u(10.8)}, {g.u(5.3), g.u(12)}, {g.u(7), g.u(13.2)}}, Paper, markWidth));
        out.append(polyline({{g.u(9), g.u(10.8)}, {g.u(10.7), g.u(12)}, {g.u(9), g.u(13.2)}}, Paper, markWidth));
        break;
    default:
        break;
    }
    return out;
}

} // namespace

QList<IconSpec> AllIcons()
{
    // The context is the theme folder each icon is written into, under each size folder and under
    // scalable.
    return {{IconKind::Werdana, QStringLiteral("werdana"), QStringLiteral("apps")},
        {IconKind::Rubrika, QStringLiteral("rubrika"), QStringLiteral("apps")},
        {IconKind::GroupFile, QStringLiteral("application-x-werdana-group"), QStringLiteral("mimetypes")},
        {IconKind::SchemeFile, QStringLiteral("application-x-werdana-scheme"), QStringLiteral("mimetypes")},
        {IconKind::UczFile, QStringLiteral("application-x-werdana-ucz"), QStringLiteral("mimetypes")},
        {IconKind::SouFile, QStringLiteral("application-x-werdana-sou+xml"), QStringLiteral("mimetypes")}};
}

QList<IconShape> DesignIcon(IconKind kind, int size)
{
    // One Grid serves the whole request, so every shape of the icon is laid out for this one pixel
    // size.
    const Grid g {size};
    switch (kind) {
    case IconKind::Werdana:
        return werdana(g);
    case IconKind::Rubrika:
        return rubrika(g);
    case IconKind::GroupFile:
        return fileIcon(g, Tick, kind);
    case IconKind::SchemeFile:
        return fileIcon(g, QColor(0x2f, 0x6d, 0xb5), kind);
    case IconKind::UczFile:
        return fileIcon(g, QColor(0x8a, 0x5a, 0x9e), kind);
    case IconKind::SouFile:
        return fileIcon(g, QColor(0xd9, 0x7a, 0x1c), kind);
    }
    // Reached only for a value outside the enumeration, and it gives an empty icon.
    return {};
}
