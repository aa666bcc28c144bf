// Draws the pictures that ship beside the program: the splash picture, the
// background of the about box and the light bulb of the tip window.
//
// Build and run (writes into data/ship):
//   g++ -std=c++20 -fPIC data/art/DrawPictures.cpp -o /tmp/draw-pictures \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw-pictures data/ship 4

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Shared palette: the navy of the titles and bands, the sky of the splash gradient, the paper of
// the sheets and the red of the certificate stripe.
const QColor Navy(24, 52, 104);
const QColor Sky(214, 232, 250);
const QColor Paper(255, 253, 246);
const QColor Red(200, 40, 48);

// Sizes are set in pixels, not points, so text in the images has a fixed size whatever the screen.
QFont font(int pixelSize, bool bold, const char *family = "Liberation Sans")
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// A certificate sheet, tilted, with lines of text and the red-white stripe
// of Polish school certificates at its top.
void drawCertificate(QPainter &p, const QPointF &centre, qreal angle, qreal width)
{
    // Sheet height is 1.38 times its width. A 125 wide sheet is 172.5 tall, centred on the origin
    // after translate and rotate.
    const qreal height = width * 1.38;
    // save and restore keep the translation and rotation from leaking into the caller's later
    // drawing.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF sheet(-width / 2, -height / 2, width, height);
    p.setPen(Qt::NoPen);
    // The shadow is the same rounded rectangle shifted by (5, 6) in translucent black. It is drawn
    // first, so the sheet hides all of it but the offset edge.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(sheet.translated(5, 6), 4, 4);
    p.setBrush(Paper);
    p.setPen(QPen(QColor(170, 160, 140), 1.2));
    p.drawRoundedRect(sheet, 4, 4);
    // A 7 pixel band inset by 10: the upper 3.5 pixels are white, the lower 3.5 are red.
    const QRectF stripe(sheet.left() + 10, sheet.top() + 12, width - 20, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(stripe.adjusted(0, 0, 0, -3.5));
    p.setBrush(Red);
    p.drawRect(stripe.adjusted(0, 3.5, 0, 0));
    p.setPen(QPen(QColor(120, 130, 150), 2, Qt::SolidLine, Qt::RoundCap));
    // Lines start 34 below the top and are 11 apart, and stop 30 short of the bottom so they clear
    // the seal. A 125 wide sheet fits all 10 lines. The 70 wide sheet on the about background,
    // 96.6 tall, fits only 3.
    qreal y = sheet.top() + 34;
    const qreal lengths[] = {0.8, 0.92, 0.6, 0.88, 0.95, 0.7, 0.9, 0.5, 0.85, 0.75};
    for (qreal length : lengths) {
        if (y > sheet.bottom() - 30)
            break;
        p.drawLine(QPointF(sheet.left() + 12, y), QPointF(sheet.left() + 12 + (width - 24) * length, y));
        y += 11;
    }
    // The seal.
    p.setPen(QPen(Red.darker(120), 1.5));
    p.setBrush(QColor(220, 70, 70, 200));
    // The seal sits 22 in from the bottom-right corner with radius 11, inside the 30 pixel margin
    // the lines leave.
    p.drawEllipse(QPointF(sheet.right() - 22, sheet.bottom() - 22), 11, 11);
    p.restore();
}

// A yellow pencil lying at an angle.
void drawPencil(QPainter &p, const QPointF &tip, qreal angle, qreal length)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    // Everything is laid out in multiples of w, a ninth of the length (18.3 for 165). The wood
    // cone runs 0 to 1.8w, with the lead at 0.35w. The body runs from 1.8w to length minus 1.4w,
    // then come the ferrule (0.6w) and the eraser (0.8w), ending exactly at length.
    const qreal w = length / 9;
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(w * 1.8, -w / 2);
    wood.lineTo(w * 1.8, w / 2);
    wood.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(235, 200, 150));
    p.drawPath(wood);
    p.setBrush(QColor(50, 50, 50));
    p.drawEllipse(QPointF(w * 0.35, 0), w * 0.25, w * 0.2);
    QLinearGradient body(0, -w / 2, 0, w / 2);
    body.setColorAt(0, QColor(255, 214, 60));
    body.setColorAt(0.5, QColor(250, 190, 20));
    body.setColorAt(1, QColor(210, 150, 10));
    p.setBrush(body);
    p.drawRect(QRectF(w * 1.8, -w / 2, length - w * 3.2, w));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(length - w * 1.4, -w / 2, w * 0.6, w));
    p.setBrush(QColor(240, 130, 150));
    p.drawRoundedRect(QRectF(length - w * 0.8, -w / 2, w * 0.8, w), 2, 2);
    p.restore();
}

// Letter blocks of the first classes.
void drawBlock(QPainter &p, const QRectF &r, const QColor &colour, const QString &letter)
{
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(Qt::white);
    // The letter's pixel size is 62% of the block height, so 27 pixels for a 44 pixel block.
    p.setFont(font(int(r.height() * 0.62), true));
    p.drawText(r, Qt::AlignCenter, letter);
}

QImage splash(int major)
{
    QImage image(520, 320, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, Sky);
    sky.setColorAt(1, Qt::white);
    p.fillRect(image.rect(), sky);
    // A soft band at the bottom.
    p.setPen(Qt::NoPen);
    // A 46 pixel navy band, nearly opaque, across the bottom; the two footer texts below are drawn
    // into the same strip.
    p.setBrush(QColor(Navy.red(), Navy.green(), Navy.blue(), 230));
    p.drawRect(QRectF(0, image.height() - 46, image.width(), 46));

    // Drawing order sets the overlap: the right sheet first, then the left one over it, then the
    // pencil over both.
    drawCertificate(p, QPointF(415, 140), 7, 125);
    drawCertificate(p, QPointF(362, 150), -6, 125);
    drawPencil(p, QPointF(318, 252), -28, 165);
    drawBlock(p, QRectF(36, 196, 44, 44), QColor(220, 70, 70), QStringLiteral("A"));
    drawBlock(p, QRectF(86, 196, 44, 44), QColor(60, 150, 80), QStringLiteral("B"));
    drawBlock(p, QRectF(61, 150, 44, 44), QColor(60, 110, 200), QStringLiteral("C"));

    p.setPen(Navy);
    p.setFont(font(46, true));
    p.drawText(QRectF(30, 34, 300, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("WERDANA"));
    p.setFont(font(16, false));
    p.drawText(QRectF(32, 96, 260, 44), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("dla nauczania zintegrowanego\nw szkole podstawowej"));
    p.setPen(Qt::white);
    p.setFont(font(14, false));
    p.drawText(QRectF(30, image.height() - 46, 300, 46), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Uruchamianie programu…"));
    p.drawText(QRectF(image.width() - 230, image.height() - 46, 200, 46), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("wersja %1").arg(major));
    // A 2 pixel pen centred on a rectangle inset by 1 lays the frame exactly on the image's outer
    // two pixels.
    p.setPen(QPen(Navy, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, image.width() - 2, image.height() - 2));
    return image;
}

QImage aboutBackground()
{
    QImage image(470, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, image.width(), image.height());
    g.setColorAt(0, Navy);
    g.setColorAt(1, QColor(40, 90, 160));
    p.fillRect(image.rect(), g);
    // A faint certificate in the lower right, away from the texts.
    p.setOpacity(0.22);
    drawCertificate(p, QPointF(410, 118), 12, 70);
    p.setOpacity(1);
    // The red-white stripe along the bottom edge.
    p.fillRect(QRectF(0, image.height() - 6, image.width(), 3), Qt::white);
    p.fillRect(QRectF(0, image.height() - 3, image.width(), 3), Red);
    return image;
}

QImage lightBulb()
{
    QImage image(72, 104, QImage::Format_ARGB32_Premultiplied);
    // A new QImage does not have its pixels initialised, and this one is not covered edge to edge
    // as the other two are. The transparent fill is what the glow and the bulb blend onto.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(36, 38);
    QRadialGradient glow(centre, 36);
    glow.setColorAt(0, QColor(255, 240, 150, 200));
    glow.setColorAt(1, QColor(255, 240, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 36, 36);
    // The glass gradient's centre sits up and left of the bulb's centre, so the brightest spot
    // falls where the highlight arc is drawn.
    QRadialGradient glass(centre - QPointF(7, 8), 28);
    glass.setColorAt(0, QColor(255, 255, 230));
    glass.setColorAt(0.6, QColor(255, 226, 90));
    glass.setColorAt(1, QColor(240, 180, 30));
    QPainterPath bulb;
    bulb.addEllipse(centre, 24, 24);
    QPainterPath neck;
    neck.moveTo(22, 52);
    neck.quadTo(27, 64, 27, 70);
    neck.lineTo(45, 70);
    neck.quadTo(45, 64, 50, 52);
    neck.closeSubpath();
    p.setPen(QPen(QColor(190, 140, 20), 1.5));
    p.setBrush(glass);
    // United into one outline, the circle and the neck are stroked without a seam where they join.
    p.drawPath(bulb.united(neck));
    // The filament.
    p.setPen(QPen(QColor(200, 110, 20), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(31, 69);
    filament.lineTo(31, 46);
    filament.cubicTo(31, 38, 41, 38, 41, 46);
    filament.lineTo(41, 69);
    p.drawPath(filament);
    // The screw base.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(110, 110, 120), 1));
        p.setBrush(i % 2 ? QColor(170, 170, 180) : QColor(200, 200, 210));
        p.drawRoundedRect(QRectF(26, 71 + i * 6, 20, 6), 2, 2);
    }
    p.setBrush(QColor(80, 80, 90));
    p.drawRoundedRect(QRectF(31, 89, 10, 5), 2, 2);
    // A highlight.
    p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree: the arc starts at 110° and spans 60°.
    p.drawArc(QRectF(20, 22, 26, 26), 110 * 16, 60 * 16);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <major version>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // QString::toInt gives 0 for text that is not a number, so such an argument names the files
    // with 0.
    const int major = QString::fromLocal8Bit(argv[2]).toInt();
    // The splash and the about background are opaque: 24-bit BMP files,
    // which the programs read without decompressing.
    bool ok = splash(major).convertToFormat(QImage::Format_RGB32).save(
        folder + QStringLiteral("/splash_%1.bmp").arg(major), "BMP");
    // Putting ok after the save makes every save run even when an earlier one failed. The result
    // still reports any failure.
    ok = aboutBackground().convertToFormat(QImage::Format_RGB32).save(
             folder + QStringLiteral("/about_%1.bmp").arg(major), "BMP")
        && ok;
    // Saved as PNG so the transparent surroundings of the bulb are kept. Its name carries no
    // version.
    ok = lightBulb().save(folder + QStringLiteral("/porada.png")) && ok;
    return ok ? 0 : 1;
}
