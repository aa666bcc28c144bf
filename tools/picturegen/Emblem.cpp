#include "Emblem.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>

namespace {

// Drawn on a grid of 600 x 700 units; the head is turned to the eagle's
// right (the viewer's left), everything else is drawn for the left half and
// mirrored.
constexpr double GridW = 600;
constexpr double GridH = 700;

QPointF Direction(double degrees)
{
    const double a = degrees * M_PI / 180;
    return {std::cos(a), std::sin(a)};
}

QPointF Normal(QPointF d)
{
    return {-d.y(), d.x()};
}

QPointF Bezier(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// A long wing or tail feather: narrow at its root, widest past the middle,
// with a rounded tip; and its shaft.
struct Feather
{
    QPainterPath outline;
    QPainterPath shaft;
};

Feather MakeFeather(QPointF root, double degrees, double length, double width)
{
    const QPointF d = Direction(degrees);
    const QPointF n = Normal(d);
    const QPointF tip = root + d * length;
    const double h = width / 2;
    Feather f;
    QPainterPath &p = f.outline;
    p.moveTo(root + n * (h * 0.55));
    p.cubicTo(root + d * (length * 0.4) + n * (h * 1.05), tip - d * (width * 1.1) + n * (h * 1.1),
        tip - d * (width * 0.45) + n * (h * 0.95));
    p.cubicTo(tip - d * (width * 0.05) + n * (h * 0.8), tip + d * (width * 0.1) + n * (h * 0.3), tip);
    p.cubicTo(tip + d * (width * 0.1) - n * (h * 0.3), tip - d * (width * 0.05) - n * (h * 0.8),
        tip - d * (width * 0.45) - n * (h * 0.95));
    p.cubicTo(tip - d * (width * 1.1) - n * (h * 1.1), root + d * (length * 0.4) - n * (h * 1.05),
        root - n * (h * 0.55));
    p.closeSubpath();
    f.shaft.moveTo(root + d * (length * 0.18));
    f.shaft.quadTo(root + d * (length * 0.6) + n * (h * 0.08), tip - d * (width * 0.55));
    return f;
}

// A small covert feather: the rounded lower edge of a scale, open at the top.
QPainterPath Scale(QPointF centre, double degrees, double size)
{
    const QPointF d = Direction(degrees);
    const QPointF n = Normal(d);
    const double h = size / 2;
    QPainterPath p;
    p.moveTo(centre - d * (size * 0.35) + n * h);
    p.cubicTo(centre + d * (size * 0.2) + n * h, centre + d * (size * 0.5) + n * (h * 0.45), centre + d * (size * 0.6));
    p.cubicTo(centre + d * (size * 0.5) - n * (h * 0.45), centre + d * (size * 0.2) - n * h,
        centre - d * (size * 0.35) - n * h);
    return p;
}

class EmblemPainter
{
public:
    explicit EmblemPainter(QPainter &p) : m_p(p) {}

    void Draw()
    {
        Mirrored([this] { Wing(); });
        Tail();
        Mirrored([this] { Leg(); });
        Body();
        Head();
        Crown();
    }

private:
    template <typename F>
    void Mirrored(F part)
    {
        part();
        m_p.save();
        m_p.translate(GridW, 0);
        m_p.scale(-1, 1);
        part();
        m_p.restore();
    }

    void Shape(const QPainterPath &path, double pen = 4.5)
    {
        m_p.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::white);
        m_p.drawPath(path);
    }

    void Line(const QPainterPath &path, double pen = 2.4)
    {
        m_p.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
    }

    void Solid(const QPainterPath &path)
    {
        m_p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::black);
        m_p.drawPath(path);
    }

    // The lower edge of the wing's covert part, from the wrist (t = 0) to
    // where the wing meets the body (t = 1); the long feathers grow from it.
    static constexpr QPointF EdgeA{118, 100}, EdgeB{112, 222}, EdgeC{174, 308}, EdgeD{250, 330};
    static QPointF WingEdge(double t) { return Bezier(EdgeA, EdgeB, EdgeC, EdgeD, t); }

    void Wing()
    {
        // The long feathers grow from the covert part's lower edge; their
        // tips draw the wing's outline, the outer ones raised, the inner ones
        // hanging down. Drawn inner first, so each outer one lies on top.
        const QPointF tips[] = {{24, 118}, {12, 200}, {18, 282}, {44, 354}, {90, 414}, {148, 456}, {210, 478}};
        const int count = int(std::size(tips));
        for (int i = count - 1; i >= 0; --i) {
            const double t = i / double(count - 1);
            const QPointF root = WingEdge(0.04 + t * 0.84);
            const QPointF along = tips[i] - root;
            const double length = std::hypot(along.x(), along.y());
            const double angle = std::atan2(along.y(), along.x()) * 180 / M_PI;
            const double hidden = 50;  // the root lies under the coverts
            const Feather f = MakeFeather(root - Direction(angle) * hidden, angle, length + hidden, 50 - t * 6);
            Shape(f.outline);
            Line(f.shaft, 2.2);
        }
        // The covert part: from the shoulder up to the wrist, down along the
        // roots of the long feathers and back to the body.
        QPainterPath coverts;
        coverts.moveTo(276, 262);
        coverts.cubicTo(264, 176, 214, 80, 152, 60);
        coverts.cubicTo(126, 52, 108, 72, 114, 100);
        coverts.lineTo(EdgeA);
        coverts.cubicTo(EdgeB, EdgeC, EdgeD);
        coverts.cubicTo(268, 322, 278, 298, 276, 262);
        coverts.closeSubpath();
        Shape(coverts);
        // the bone of the wing along its top, and rows of small coverts
        QPainterPath bone;
        bone.moveTo(262, 250);
        bone.cubicTo(252, 180, 214, 104, 156, 82);
        Line(bone, 2.2);
        const int rows = 4;
        for (int row = 0; row < rows; ++row) {
            const double k = 0.14 + row * 0.21;  // from the feather roots towards the bone
            const int n = 6 - row;
            for (int i = 0; i < n; ++i) {
                const double t = 0.1 + (i + 0.5) / n * 0.78;
                const QPointF edge = WingEdge(t);
                const QPointF top = Bezier(QPointF(156, 82), QPointF(214, 104), QPointF(252, 180), QPointF(262, 250),
                    0.15 + t * 0.8);
                const QPointF c = edge + (top - edge) * k;
                const QPointF down = edge - top;
                const double angle = std::atan2(down.y(), down.x()) * 180 / M_PI;
                Line(Scale(c, angle, 34 - row * 3), 2.3);
            }
        }
    }

    void Tail()
    {
        const QPointF root(300, 448);
        const double angles[] = {122, 106, 90, 74, 58};
        for (double a : angles) {
            const double off = std::abs(a - 90);
            const Feather f = MakeFeather(root, a, 176 - off * 0.9, 48);
            Shape(f.outline);
            Line(f.shaft, 2.2);
        }
    }

    void Leg()
    {
        // the feathered thigh, its fringe of feathers pointing down and out
        QPainterPath thigh;
        thigh.moveTo(276, 392);
        thigh.cubicTo(240, 384, 204, 404, 190, 440);
        thigh.lineTo(206, 436);
        thigh.lineTo(198, 458);
        thigh.lineTo(216, 450);
        thigh.lineTo(212, 472);
        thigh.lineTo(230, 460);
        thigh.lineTo(232, 478);
        thigh.lineTo(246, 462);
        thigh.cubicTo(262, 452, 278, 436, 284, 414);
        thigh.closeSubpath();
        Shape(thigh);
        QPainterPath fringe;
        fringe.moveTo(232, 416);
        fringe.quadTo(220, 432, 216, 450);
        fringe.moveTo(256, 420);
        fringe.quadTo(246, 440, 238, 458);
        Line(fringe, 2);

        // the scaled leg down to the foot
        QPainterPath leg;
        leg.moveTo(210, 462);
        leg.cubicTo(200, 478, 190, 494, 180, 508);
        leg.lineTo(198, 516);
        leg.cubicTo(206, 502, 216, 486, 228, 470);
        leg.closeSubpath();
        Shape(leg, 3.6);
        for (int i = 1; i <= 3; ++i) {
            QPainterPath ring;
            const double t = i / 4.0;
            const QPointF a = QPointF(210, 462) * (1 - t) + QPointF(180, 508) * t;
            const QPointF b = QPointF(228, 470) * (1 - t) + QPointF(198, 516) * t;
            ring.moveTo(a);
            ring.quadTo((a + b) / 2 + QPointF(0, 4), b);
            Line(ring, 1.8);
        }

        // three toes forward and one back, each with its claw
        const struct
        {
            QPointF from;
            double angle, length;
        } toes[] = {{{184, 512}, 168, 40}, {{186, 516}, 134, 44}, {{192, 518}, 100, 38}, {{200, 508}, 22, 26}};
        for (const auto &toe : toes) {
            const QPointF d = Direction(toe.angle);
            const QPointF n = Normal(d);
            const QPointF end = toe.from + d * toe.length;
            QPainterPath t;
            t.moveTo(toe.from + n * 9);
            t.cubicTo(toe.from + d * (toe.length * 0.5) + n * 10, end + n * 8, end + d * 5 + n * 3);
            t.quadTo(end + d * 8, end + d * 4 - n * 5);
            t.cubicTo(end - n * 8, toe.from + d * (toe.length * 0.5) - n * 10, toe.from - n * 9);
            t.closeSubpath();
            Shape(t, 3.4);
            // a joint across the toe
            QPainterPath joint;
            const QPointF j = toe.from + d * (toe.length * 0.55);
            joint.moveTo(j + n * 8);
            joint.quadTo(j + d * 4, j - n * 8);
            Line(joint, 1.8);
            // the claw curls down from the toe's end
            const double side = toe.angle > 90 ? -1 : 1;  // claws bend towards the ground
            const QPointF down = n * side;
            QPainterPath claw;
            claw.moveTo(end + d * 4 + n * 5);
            claw.cubicTo(end + d * 20 + n * 5, end + d * 26 + down * 12, end + d * 18 + down * 24);
            claw.cubicTo(end + d * 18 + down * 10, end + d * 12 + down * 2, end + d * 4 - n * 5);
            claw.closeSubpath();
            Solid(claw);
        }
    }

    void Body()
    {
        QPainterPath p;
        p.moveTo(300, 206);
        p.cubicTo(352, 208, 370, 268, 364, 330);
        p.cubicTo(358, 390, 332, 436, 300, 466);
        p.cubicTo(268, 436, 242, 390, 236, 330);
        p.cubicTo(230, 268, 248, 208, 300, 206);
        p.closeSubpath();
        Shape(p);
        // the breast's feathers, row under row
        for (int row = 0; row < 6; ++row) {
            const int count = row < 4 ? 3 : 2;
            const double spread = row < 4 ? 32 : 30;
            for (int i = 0; i < count; ++i) {
                const double x = 300 + (i - (count - 1) / 2.0) * spread;
                const double y = 262 + row * 31;
                Line(Scale(QPointF(x, y), 90, 28), 2.2);
            }
        }
    }

    void Head()
    {
        // the neck with its ruff of pointed feathers, and the head in
        // profile with a hooked beak
        QPainterPath p;
        p.moveTo(336, 250);
        p.cubicTo(342, 208, 336, 170, 318, 146);
        p.cubicTo(302, 122, 276, 110, 252, 112);
        p.cubicTo(232, 114, 218, 124, 210, 136);
        // upper mandible
        p.cubicTo(192, 134, 176, 142, 170, 158);
        p.cubicTo(166, 170, 170, 182, 178, 190);
        p.cubicTo(180, 178, 188, 170, 200, 168);
        // lower mandible and the chin
        p.cubicTo(198, 176, 204, 182, 214, 182);
        p.cubicTo(226, 182, 236, 182, 244, 188);
        // the throat down to the ruff
        p.cubicTo(250, 202, 252, 214, 256, 226);
        p.lineTo(270, 220);
        p.lineTo(270, 242);
        p.lineTo(286, 228);
        p.lineTo(290, 252);
        p.lineTo(304, 234);
        p.lineTo(312, 256);
        p.lineTo(322, 238);
        p.lineTo(330, 258);
        p.closeSubpath();
        Shape(p);
        // the gape and the cere
        QPainterPath mouth;
        mouth.moveTo(200, 168);
        mouth.cubicTo(212, 166, 226, 168, 238, 174);
        Line(mouth, 2.4);
        QPainterPath cere;
        cere.moveTo(210, 136);
        cere.cubicTo(218, 146, 220, 158, 216, 168);
        Line(cere, 2.4);
        // the eye under its brow
        QPainterPath eye;
        eye.addEllipse(QPointF(240, 144), 6, 5.5);
        Solid(eye);
        QPainterPath brow;
        brow.moveTo(226, 134);
        brow.cubicTo(238, 126, 252, 128, 260, 138);
        Line(brow, 2.6);
        // feathers of the neck
        for (int i = 0; i < 4; ++i) {
            QPainterPath l;
            const double x = 262 + i * 16;
            l.moveTo(x, 168 + i * 2);
            l.cubicTo(x + 4, 186, x + 8, 200, x + 10, 214 + (i % 2) * 6);
            Line(l, 2);
        }
    }

    void Crown()
    {
        // An open crown: a band with stones, three leaves and two pearls
        // between them.
        const double cx = 260, bandTop = 90, bandBottom = 108;
        // drawn a third larger than the grid numbers, standing on the head
        m_p.save();
        m_p.translate(cx, bandBottom + 4);
        m_p.scale(1.3, 1.3);
        m_p.translate(-cx, -bandBottom);
        QPainterPath band;
        band.moveTo(cx - 50, bandBottom);
        band.cubicTo(cx - 20, bandBottom + 5, cx + 20, bandBottom + 5, cx + 50, bandBottom);
        band.lineTo(cx + 46, bandTop);
        band.cubicTo(cx + 20, bandTop + 4, cx - 20, bandTop + 4, cx - 46, bandTop);
        band.closeSubpath();
        Shape(band, 3.6);
        for (int i = -1; i <= 1; ++i) {
            QPainterPath stone;
            stone.addEllipse(QPointF(cx + i * 26, (bandTop + bandBottom) / 2 + 2), i == 0 ? 6 : 4.5, 4);
            Solid(stone);
        }
        for (int i = -1; i <= 1; ++i)
            Fleuron(cx + i * 36, bandTop, i == 0 ? 46 : 38);
        for (int i = 0; i < 2; ++i) {
            const double x = cx + (i ? 18 : -18);
            QPainterPath spike;
            spike.moveTo(x - 4, bandTop + 1);
            spike.lineTo(x, bandTop - 14);
            spike.lineTo(x + 4, bandTop + 1);
            Shape(spike, 2.4);
            QPainterPath pearl;
            pearl.addEllipse(QPointF(x, bandTop - 19), 5, 5);
            Shape(pearl, 2.6);
        }
        m_p.restore();
    }

    // A leaf of the crown: a tall middle lobe and two lobes curling outwards.
    void Fleuron(double x, double base, double height)
    {
        const double top = base - height;
        QPainterPath p;
        p.moveTo(x - 6, base);
        // left lobe
        p.cubicTo(x - 8, base - height * 0.3, x - 20, base - height * 0.35, x - 22, base - height * 0.55);
        p.cubicTo(x - 24, base - height * 0.75, x - 12, base - height * 0.78, x - 8, base - height * 0.6);
        // middle lobe
        p.cubicTo(x - 14, base - height * 0.75, x - 6, top + 8, x, top);
        p.cubicTo(x + 6, top + 8, x + 14, base - height * 0.75, x + 8, base - height * 0.6);
        // right lobe
        p.cubicTo(x + 12, base - height * 0.78, x + 24, base - height * 0.75, x + 22, base - height * 0.55);
        p.cubicTo(x + 20, base - height * 0.35, x + 8, base - height * 0.3, x + 6, base);
        p.closeSubpath();
        Shape(p, 3);
    }

    QPainter &m_p;
};

} // namespace

QImage DrawEmblem(int width)
{
    const int height = int(std::lround(width * GridH / GridW));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / GridW, height / GridH);
    p.translate(0, 20);  // the drawing's middle in the middle of the picture
    EmblemPainter(p).Draw();
    p.end();
    return image;
}
