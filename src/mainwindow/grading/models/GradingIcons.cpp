/*
 * Supplies the grading view's small pictures as QIcons, each built once per index and then reused.
 * GradingIcon takes each of the sizes 16, 24 and 32 from a picture baked under GradingIconName. It
 * falls back to the local draw routine, which paints on a 16 x 16 grid scaled to the size.
 * GradingImages, DrawGradingPicture and GradingIconName give the indexes, drawing and names used
 * to bake the pictures ahead of time. GradingImageText gives the matching descriptions.
 */
#include "mainwindow/grading/models/GradingIcons.h"

#include "widgets/BakedIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace werdana {

namespace {

// One picture on a 16 x 16 grid, drawn at `size` pixels.
QImage draw(int image, int size)
{
    // A transparent premultiplied ARGB image lets the antialiased edges blend with any background.
    QImage pixmap(size, size, QImage::Format_ARGB32_Premultiplied);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling lets every shape below use grid coordinates. At size 32 the factor is 2, so the disc
    // (2, 2, 12, 12) covers pixels 4 to 28.
    p.scale(size / 16.0, size / 16.0);

    // This disc is shared by the state pictures. Each case shrinks or grows it to suit its pen
    // width; ImageNoStudent, for example, uses 3..13 on the grid.
    const QRectF disc(2, 2, 12, 12);
    switch (image) {
    case ImageAssessment: {
        // A notebook: blue cover, white pages, a ring binding.
        p.setPen(QPen(QColor(40, 70, 140), 1));
        p.setBrush(QColor(80, 125, 205));
        p.drawRoundedRect(QRectF(3.5, 1.5, 10, 13), 1.2, 1.2);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(6, 4, 5.5, 1.5));
        p.drawRect(QRectF(6, 7, 5.5, 1.5));
        p.setPen(QPen(QColor(40, 40, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
        // The three short dark strokes cross the cover's left edge at three heights to form the
        // binding.
        for (double y : {3.5, 7.5, 11.5})
            p.drawLine(QPointF(2.2, y), QPointF(4.8, y));
        break;
    }
    case ImageNoExpressions: {
        // A folder: an element that only groups others.
        p.setPen(QPen(QColor(150, 120, 50), 1));
        p.setBrush(QColor(240, 205, 110));
        QPainterPath folder;
        folder.moveTo(1.5, 4.5);
        folder.lineTo(6, 4.5);
        folder.lineTo(7.5, 6);
        folder.lineTo(14.5, 6);
        folder.lineTo(14.5, 13.5);
        folder.lineTo(1.5, 13.5);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case ImageNoStudent:
        // A plain blue ring: nothing to tell without a student.
        p.setPen(QPen(QColor(90, 120, 170), 1.6));
        p.setBrush(QColor(225, 232, 245));
        p.drawEllipse(disc.adjusted(1, 1, -1, -1));
        break;
    case ImageNotAssessed:
        // A grey disc struck through: not subject to assessment.
        p.setPen(QPen(QColor(110, 110, 110), 1.4));
        p.setBrush(QColor(215, 215, 215));
        p.drawEllipse(disc);
        p.setPen(QPen(QColor(150, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
        break;
    case ImageNotTicked:
        // An empty amber ring: still to do.
        p.setPen(QPen(QColor(205, 125, 0), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case ImageTicked: {
        // A green disc with a white tick: done.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 60));
        p.drawEllipse(disc.adjusted(-0.5, -0.5, 0.5, 0.5));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(4.8, 8.2);
        tick.lineTo(7, 10.5);
        tick.lineTo(11.2, 5.5);
        // The tick is an open path; clearing the brush keeps it from being filled between its
        // ends.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case ImageRecommendation: {
        // A light bulb: advice.
        p.setPen(QPen(QColor(170, 130, 0), 1));
        p.setBrush(QColor(255, 215, 60));
        p.drawEllipse(QRectF(3.5, 1.5, 9, 9));
        p.setBrush(QColor(140, 140, 140));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRect(QRectF(6, 10.5, 4, 3.5));
        p.setPen(QPen(QColor(90, 90, 90), 0.8));
        p.drawLine(QPointF(6, 12.2), QPointF(10, 12.2));
        break;
    }
    default:
        // An index without a case, such as 1 or 7, gives a null image. GradingIcon then adds no
        // pixmap for it.
        return QImage();
    }
    return pixmap;
}

} // namespace

QIcon GradingIcon(int image)
{
    // The cache is a function-local static keyed by index. It also keeps icons with no pixmaps, so
    // an unknown index is built only once.
    static QHash<int, QIcon> cache;
    auto it = cache.find(image);
    if (it != cache.end())
        return *it;
    QIcon icon;
    for (int size : GradingIconSizes()) {
        // Drawn when the program was built; drawn now only if not.
        QImage picture = BakedIcon(GradingIconName(image), size, false);
        if (picture.isNull())
            picture = draw(image, size);
        // A size with no picture is left out, so an unknown index yields an icon with no pixmaps.
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    cache.insert(image, icon);
    return icon;
}

QList<int> GradingImages()
{
    // The list follows the enum, which has no 1 or 7, so those indexes are not listed.
    return {ImageAssessment, ImageNoExpressions, ImageNoStudent, ImageNotAssessed, ImageNotTicked, ImageTicked,
        ImageRecommendation};
}

QList<int> GradingIconSizes()
{
    return {16, 24, 32};
}

QImage DrawGradingPicture(int image, int size)
{
    return draw(image, size);
}

QString GradingIconName(int image)
{
    // Example: index 5 gives "grading-5".
    return QStringLiteral("grading-%1").arg(image);
}

QString GradingImageText(int image)
{
    // Each case matches one enum value, and any other index gives an empty string, matching draw's
    // null image.
    switch (image) {
    case ImageAssessment: return QStringLiteral("ocena");
    case ImageNoExpressions: return QStringLiteral("element bez wyrażeń oceniających");
    case ImageNoStudent: return QStringLiteral("nie wybrano ucznia");
    case ImageNotAssessed: return QStringLiteral("nie podlega ocenianiu");
    case ImageNotTicked: return QStringLiteral("nic jeszcze nie zaznaczono");
    case ImageTicked: return QStringLiteral("zaznaczono wyrażenia");
    case ImageRecommendation: return QStringLiteral("zalecenie");
    default: return {};
    }
}

} // namespace werdana
