/*
 * Gives QIcon an engine that draws pixmaps on demand through a painter callback and caches each
 * drawn side and disabled flag. pixmap() picks the smallest listed side not below the request and
 * takes that picture from the cache. Otherwise it draws the picture, or copies a baked image for a
 * named icon. It greys the picture through the style when the painter does not, and scales it down
 * to fit. paint() and actualSize() use the same choice of side. GridIcon wraps a grid painter so
 * that it draws through a scaled QPainter on a transparent premultiplied image.
 */
#include "widgets/DrawnIcon.h"

#include "core/SpeedUps.h"
#include "widgets/BakedIcons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace werdana {

namespace {

class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine(IconPainter painter, QList<int> sizes, bool paintsDisabled, QString bakedName = {})
        : m_painter(std::move(painter)), m_sizes(std::move(sizes)), m_paintsDisabled(paintsDisabled),
          m_bakedName(std::move(bakedName))
    {
        // Sorted so that drawnSide can take the first size not below the request.
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // Example with sizes {16, 24, 32}: a 32 × 20 request gives min 20 and drawn side 24. The
        // 24 × 24 picture is taller than 20, so it is scaled to 20 × 20.
        const int side = drawnSide(std::min(size.width(), size.height()));
        const bool disabled = mode == QIcon::Disabled;
        // The painter is asked for a greyed picture only when it paints disabled itself. Otherwise
        // the normal picture is drawn and cached under the normal key, and the style greys it
        // again on every call.
        QPixmap picture = drawn(side, disabled && m_paintsDisabled);
        if (disabled && !m_paintsDisabled && QApplication::style()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        // Never larger than asked.
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        // The picture is centred in rect; keeping the aspect ratio leaves margins on the long side
        // of a non-square rect.
        const QSize shown = picture.size().scaled(rect.size(), Qt::KeepAspectRatio);
        const QRect target(rect.x() + (rect.width() - shown.width()) / 2,
            rect.y() + (rect.height() - shown.height()) / 2, shown.width(), shown.height());
        painter->drawPixmap(target, picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = drawnSide(std::min(size.width(), size.height()));
        // Matches what pixmap() returns. With {16, 24, 32}, a 20 × 20 request reports 20 × 20 (24
        // bounded) and a 40 × 40 one reports 32 × 32.
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    // The copy takes the cache along, so a detached icon keeps the pictures drawn so far.
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }

    QString key() const override { return QStringLiteral("werdana-drawn"); }

private:
    // The smallest drawn size not below the one asked for (the largest
    // when none is): scaled down, never up.
    int drawnSide(int wanted) const
    {
        for (int side : m_sizes)
            if (side >= wanted)
                return side;
        // With no sizes, the request itself is drawn, at least 1 pixel. Above the largest size,
        // the largest is drawn and pixmap() leaves it unscaled.
        return m_sizes.isEmpty() ? std::max(wanted, 1) : m_sizes.last();
    }

    QPixmap drawn(int side, bool disabled)
    {
        // Even keys hold normal pictures and odd keys greyed ones: side 24 uses 48 and 49.
        const int key = side * 2 + (disabled ? 1 : 0);
        auto it = m_cache.find(key);
        if (it == m_cache.end()) {
            // A baked picture is tried only for a named icon, and only when the "baked-icons"
            // speed-up is on. A null image (nothing baked at that side) falls back to the painter.
            const bool mayBeBaked = !m_bakedName.isEmpty() && !SpeedUpTurnedOff("baked-icons");
            const QImage baked = mayBeBaked ? BakedIcon(m_bakedName, side, disabled) : QImage();
            it = m_cache.insert(key, baked.isNull() ? m_painter(side, disabled) : QPixmap::fromImage(baked));
        }
        return *it;
    }

    IconPainter m_painter;
    QList<int> m_sizes;
    bool m_paintsDisabled;
    QString m_bakedName;
    QHash<int, QPixmap> m_cache;
};

} // namespace

QIcon DrawnIcon(IconPainter painter, QList<int> sizes, bool paintsDisabled)
{
    return QIcon(new DrawnIconEngine(std::move(painter), std::move(sizes), paintsDisabled));
}

QImage DrawGridPicture(const GridPainter &painter, int size, bool disabled, int grid)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so the transparent fill is needed before
    // antialiased drawing.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / grid lets the painter work in grid units: on a 16 grid at 24 pixels, each
    // unit is 1.5 pixels.
    p.scale(size / qreal(grid), size / qreal(grid));
    painter(p, disabled);
    return picture;
}

QIcon GridIcon(const GridRecipe &recipe)
{
    return QIcon(new DrawnIconEngine(
        [painter = recipe.painter, grid = recipe.grid](int size, bool disabled) {
            return QPixmap::fromImage(DrawGridPicture(painter, size, disabled, grid));
        },
        recipe.sizes, recipe.paintsDisabled, recipe.name));
}

QIcon GridIcon(GridPainter painter, QList<int> sizes, bool paintsDisabled, int grid)
{
    // The empty name means this icon is never taken from the baked pictures.
    return GridIcon(GridRecipe{QString(), std::move(painter), std::move(sizes), paintsDisabled, grid});
}

} // namespace werdana
