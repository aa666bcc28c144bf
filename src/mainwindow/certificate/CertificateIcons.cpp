/*
 * Paints the certificate tab's command pictures with QPainter on a 24 × 24 grid. Each public
 * function hands a drawing lambda to Draw, which passes it to GridIcon with the sizes 16, 24 and
 * 32 and a grid of 24. The helpers Lock, Glass and Arrow each serve a pair through a boolean:
 * Locked/Unlocked, ZoomIn/ZoomOut and PreviousPage/NextPage.
 */
#include "mainwindow/certificate/CertificateIcons.h"

#include "widgets/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace werdana::CertificateIcons {

namespace {

// The certificate tab's icons are drawn on a 24 × 24 grid.
QIcon Draw(std::function<void(QPainter &)> draw)
{
    // The drawing function is moved into the capture, and the boolean the callback receives is
    // ignored.
    return GridIcon([draw = std::move(draw)](QPainter &p, bool) { draw(p); }, {16, 24, 32}, false, 24);
}

void Lock(QPainter &p, bool closed)
{
    p.setPen(QPen(QColor(60, 60, 60), 2.2));
    p.setBrush(Qt::NoBrush);
    // The closed shackle spans x 7 to 17, centred over the body, with both legs reaching y 11
    // where the body starts. The open one is shifted right to x 12 to 22, and only its right leg
    // is drawn, stopping at y 10.
    if (closed)
        p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
    else
        p.drawArc(QRectF(12, 2, 10, 12), 0, 180 * 16);
    if (closed) {
        p.drawLine(QPointF(7, 9), QPointF(7, 11));
        p.drawLine(QPointF(17, 9), QPointF(17, 11));
    } else {
        p.drawLine(QPointF(22, 8), QPointF(22, 10));
    }
    p.setPen(QPen(QColor(120, 80, 0), 1));
    // The body is gold when locked and green when unlocked, with the same brown outline either
    // way.
    p.setBrush(closed ? QColor(230, 170, 30) : QColor(120, 200, 90));
    p.drawRoundedRect(QRectF(4, 11, 16, 11), 2, 2);
}

void Glass(QPainter &p, bool plus)
{
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // The minus bar always crosses the lens centre (9.5, 9.5). The plus adds a vertical bar
    // through the same point.
    p.drawLine(QPointF(6, 9.5), QPointF(13, 9.5));
    if (plus)
        p.drawLine(QPointF(9.5, 6), QPointF(9.5, 13));
}

void Arrow(QPainter &p, bool right)
{
    QPainterPath path;
    // Both triangles are the same size, mirrored about x 12: the right one points to (19, 12) and
    // the left one to (5, 12).
    if (right) {
        path.moveTo(7, 4);
        path.lineTo(19, 12);
        path.lineTo(7, 20);
    } else {
        path.moveTo(17, 4);
        path.lineTo(5, 12);
        path.lineTo(17, 20);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(0, 60, 120), 1));
    p.setBrush(QColor(60, 130, 210));
    p.drawPath(path);
}

} // namespace

QIcon Locked()
{
    return Draw([](QPainter &p) { Lock(p, true); });
}

QIcon Unlocked()
{
    return Draw([](QPainter &p) { Lock(p, false); });
}

QIcon Annotation()
{
    return Draw([](QPainter &p) {
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 16, 20));
        p.setPen(QPen(QColor(160, 0, 0), 1.5));
        for (int y : {8, 12, 16})
            p.drawLine(QPointF(7, y), QPointF(17, y));
    });
}

QIcon Print()
{
    return Draw([](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 2, 10, 8));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 7));
    });
}

QIcon TextFormat()
{
    return Draw([](QPainter &p) {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRectF(0, 0, 16, 22), Qt::AlignCenter, QStringLiteral("A"));
        font.setPixelSize(13);
        font.setItalic(true);
        p.setFont(font);
        p.setPen(QColor(150, 0, 0));
        p.drawText(QRectF(11, 8, 13, 16), Qt::AlignCenter, QStringLiteral("a"));
    });
}

QIcon PreviousPage()
{
    return Draw([](QPainter &p) { Arrow(p, false); });
}

QIcon NextPage()
{
    return Draw([](QPainter &p) { Arrow(p, true); });
}

QIcon ZoomIn()
{
    return Draw([](QPainter &p) { Glass(p, true); });
}

QIcon ZoomOut()
{
    return Draw([](QPainter &p) { Glass(p, false); });
}

} // namespace werdana::CertificateIcons
