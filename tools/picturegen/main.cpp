// Draws the pictures that ship with the certificate templates: the two
// screen-only guilloche backgrounds, the emblem and the school badge.
// Run once after changing a drawing; the PNG files are kept in data/ship.
//
//   picturegen OUTPUT_FOLDER

#include "Emblem.h"
#include "SchoolBadge.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

// Background pictures are stretched over an A4 page; at about 60 pixels per
// inch they stay small and still read as a security print on screen.
constexpr int PageW = 500;
constexpr int PageH = 707;

// A spirograph rosette (a hypotrochoid), the centre of a guilloche.
void Rosette(QPainter &p, QPointF centre, double big, double small, double pen, const QColor &colour)
{
    QPainterPath path;
    const int turns = int(small);
    const int steps = 6000;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * M_PI * turns * i / steps;
        const double k = (big - small) / small;
        const QPointF pt(centre.x() + (big - small) * std::cos(t) + pen * std::cos(k * t),
            centre.y() + (big - small) * std::sin(t) - pen * std::sin(k * t));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.setPen(QPen(colour, 0.7));
    p.drawPath(path);
}

// Interlaced sine lines across the whole width.
void WaveBand(QPainter &p, double y0, double amplitude, double period, int lines, const QColor &colour)
{
    p.setPen(QPen(colour, 0.7));
    for (int k = 0; k < lines; ++k) {
        QPainterPath path;
        const double phase = k * 2 * M_PI / lines;
        for (int x = 0; x <= PageW; ++x) {
            const double y = y0 + amplitude * std::sin(2 * M_PI * x / period + phase);
            if (x == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.drawPath(path);
    }
}

// A few pale colours only, so that the PNG palette stays small.
QImage Indexed(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

QImage Guilloche(const QColor &paper, const QColor &ink1, const QColor &ink2, bool centralRosette)
{
    QImage image(PageW, PageH, QImage::Format_RGB32);
    image.fill(paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int band = 0; band < 24; ++band)
        WaveBand(p, 15 + band * 29.0, 13, 60 + band % 4 * 6, 4, band % 2 ? ink1 : ink2);
    if (centralRosette) {
        Rosette(p, QPointF(PageW / 2.0, PageH / 2.0), 150, 37, 60, ink2);
        Rosette(p, QPointF(PageW / 2.0, PageH / 2.0), 95, 23, 35, ink1);
    } else {
        for (int i = 0; i < 4; ++i)
            Rosette(p, QPointF(i % 2 ? PageW - 80 : 80, i < 2 ? 90 : PageH - 90), 60, 17, 28, ink1);
        Rosette(p, QPointF(PageW / 2.0, PageH / 2.0), 130, 31, 50, ink2);
    }
    p.end();
    return Indexed(image);
}

bool Save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG", 9))
        return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturegen OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool ok = Save(Guilloche(QColor(246, 250, 240), QColor(196, 222, 190), QColor(226, 206, 196), true),
        out + "gilosz_menis.png");
    ok = Save(Guilloche(QColor(244, 247, 252), QColor(190, 206, 232), QColor(232, 200, 214), false),
             out + "gilosz_szkolny.png")
        && ok;
    ok = Save(DrawEmblem(1000), out + "godlo.png") && ok;
    ok = Save(DrawSchoolBadge(1040), out + "znak_szkoly.png") && ok;
    return ok ? 0 : 1;
}
