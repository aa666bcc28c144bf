// Draws the program's icons into a hicolor theme folder: a PNG for each size,
// each laid out for its own pixel grid, and an SVG of the full-size design.
//   iconc OUTPUT_FOLDER

#include "IconShapes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

#include <cstdio>

namespace {

// These are the pixel sizes drawn as PNGs, each with its own layout from DesignIcon. Each size is
// written into a folder named like 48x48.
const int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The SVG uses the 256-pixel layout with a view box of the same size, so its coordinates are the
// same pixels as the largest PNG.
const int SvgSize = 256;

void paint(QPainter &painter, const IconShape &shape)
{
    // Rects and ellipses get square caps and mitred joins, which keeps rectangle corners sharp. A
    // shape with an invalid stroke colour gets no pen, and one with an invalid fill gets no brush.
    painter.setPen(shape.stroke.isValid() ? QPen(shape.stroke, shape.width, Qt::SolidLine, Qt::SquareCap,
                                                Qt::MiterJoin)
                                          : QPen(Qt::NoPen));
    painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
    // Only rects and ellipses read this box. value() returns a null point when the list is
    // shorter, so building the box works for every kind.
    const QRectF box(shape.points.value(0), shape.points.value(1));
    switch (shape.kind) {
    case IconShape::Kind::Rect:
        painter.drawRect(box);
        break;
    case IconShape::Kind::Ellipse:
        painter.drawEllipse(box);
        break;
    case IconShape::Kind::Polygon:
        // Polygons use bevelled joins instead, matching the stroke-linejoin that svgElement writes
        // for them.
        if (shape.stroke.isValid())
            painter.setPen(QPen(shape.stroke, shape.width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPolygon(QPolygonF(shape.points));
        break;
    case IconShape::Kind::Polyline:
        // Polylines are always given a pen, with round ends and joins, matching the SVG attributes
        // for polylines.
        painter.setPen(QPen(shape.stroke, shape.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF(shape.points));
        break;
    }
}

QString colour(const QColor &c)
{
    // "none" is SVG's value for no paint, just as an invalid colour means none in IconShape.
    return c.isValid() ? c.name() : QStringLiteral("none");
}

// For example, the points (1.5, 2) and (3, 4) become "1.5,2 3,4".
QString points(const QList<QPointF> &list)
{
    QStringList out;
    for (const QPointF &p : list)
        out.append(QStringLiteral("%1,%2").arg(p.x()).arg(p.y()));
    return out.join(QLatin1Char(' '));
}

QString svgElement(const IconShape &s)
{
    // The stroke width is written as 0 whenever the shape has no stroke.
    const QString paint = QStringLiteral(" fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\"")
                              .arg(colour(s.fill), colour(s.stroke))
                              .arg(s.stroke.isValid() ? s.width : 0);
    const QPointF a = s.points.value(0), b = s.points.value(1);
    switch (s.kind) {
    case IconShape::Kind::Rect:
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                   .arg(a.x()).arg(a.y()).arg(b.x() - a.x()).arg(b.y() - a.y())
            + paint + QStringLiteral(" stroke-linejoin=\"miter\"/>");
    case IconShape::Kind::Ellipse:
        // The corners become a centre and radii. For example, corners (8, 9.5) and (12.5, 14) give
        // cx 10.25, cy 11.75, rx 2.25 and ry 2.25.
        return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"")
                   .arg((a.x() + b.x()) / 2).arg((a.y() + b.y()) / 2).arg((b.x() - a.x()) / 2).arg((b.y() - a.y()) / 2)
            + paint + QStringLiteral("/>");
    case IconShape::Kind::Polygon:
        return QStringLiteral("<polygon points=\"%1\"").arg(points(s.points)) + paint
            + QStringLiteral(" stroke-linejoin=\"bevel\"/>");
    case IconShape::Kind::Polyline:
        return QStringLiteral("<polyline points=\"%1\"").arg(points(s.points)) + paint
            + QStringLiteral(" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    }
    return {};
}

bool writeSvg(const QString &path, const QList<IconShape> &shapes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << SvgSize << "\" height=\"" << SvgSize
        << "\" viewBox=\"0 0 " << SvgSize << ' ' << SvgSize << "\">\n";
    for (const IconShape &shape : shapes)
        out << "  " << svgElement(shape) << '\n';
    out << "</svg>\n";
    // Success is judged only by the stream's status after the last write.
    return out.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconc OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Each icon is written at every size and then as an SVG. The first failure ends the run with
    // exit code 1, and files already written stay in place.
    for (const IconSpec &icon : AllIcons()) {
        for (int size : Sizes) {
            // For example, a mimetypes icon at size 22 goes into 22x22/mimetypes under the output
            // folder.
            const QString folder = root.filePath(QStringLiteral("%1x%1/%2").arg(size).arg(icon.context));
            // Each size starts from a fully transparent image, so pixels that no shape covers stay
            // clear in the PNG.
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            for (const IconShape &shape : DesignIcon(icon.kind, size))
                paint(painter, shape);
            // The painter has to be ended before the image is saved, so that all drawing has
            // reached the image.
            painter.end();
            if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + icon.name + QStringLiteral(".png"))) {
                std::fprintf(stderr, "iconc: cannot write %s\n", qPrintable(folder));
                return 1;
            }
        }
        // The SVG goes into scalable/ followed by the icon's context, next to the sized folders.
        const QString folder = root.filePath(QStringLiteral("scalable/%1").arg(icon.context));
        if (!QDir().mkpath(folder)
            || !writeSvg(folder + QLatin1Char('/') + icon.name + QStringLiteral(".svg"), DesignIcon(icon.kind, SvgSize))) {
            std::fprintf(stderr, "iconc: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
