/*
 * RecordingDevice reports a fixed size and resolution through metric() and hands every QPainter
 * the one RecordingEngine it owns. The engine tracks the painter's latest pen, brush, font and
 * transform from updateState, and appends each drawn text or shape to public vectors that tests
 * read directly. Shapes keep only a kind, a bounding rectangle and the pen and brush in force when
 * drawn, so tests compare positions and counts, not outlines. Clear() empties both vectors so one
 * device can be reused for another drawing.
 */
#pragma once

// A paint device that records what is drawn on it (texts with their
// baseline points and fonts, rectangles, lines, ellipses, pictures) instead
// of making pixels, so a test can ask what went where.

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class RecordingEngine : public QPaintEngine
{
public:
    // at is the baseline point after the painter's transform, and scale is that transform's
    // vertical factor at the time of drawing.
    struct Text
    {
        QString text;
        QPointF at;
        QFont font;
        qreal scale = 1;
    };
    // Each shape keeps only its bounding box; for a line, that is the box spanned by its two ends.
    struct Shape
    {
        enum Kind { Rect, Line, Ellipse, Polygon, Image, Path } kind;
        QRectF bounds;
        QPen pen;
        QBrush brush;
    };

    // Claiming every feature makes QPainter pass its calls to these overrides as they are, instead
    // of emulating some of them.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only the parts marked dirty are copied. The transform places texts, and the pen and brush
    // are stored with each shape.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyFont)
            m_font = state.font();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    // Texts are recorded in device coordinates, with the scale they were
    // drawn at (fonts are scaled to their exact size on print resolutions).
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // Only the text point is mapped; shape rectangles are stored untransformed. With a scale
        // of 2 and a shift of (10,0), text drawn at (5,5) is recorded at (20,10).
        texts.push_back({item.text(), m_transform.map(p), item.font(), m_transform.m22()});
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(Shape::Rect, rects[i]);
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(Shape::Rect, rects[i]);
    }
    void drawLines(const QLineF *lines, int count) override
    {
        // normalized() makes width and height non-negative whichever way the line runs, so (5,5)
        // to (1,1) is stored as a 4×4 box at (1,1).
        for (int i = 0; i < count; ++i)
            add(Shape::Line, QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(Shape::Line, QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())).normalized());
    }
    void drawEllipse(const QRectF &r) override { add(Shape::Ellipse, r); }
    void drawEllipse(const QRect &r) override { add(Shape::Ellipse, r); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        // A polygon is reduced to the bounding rectangle of its points.
        add(Shape::Polygon, polygon.boundingRect());
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPointF(points[i]);
        add(Shape::Polygon, polygon.boundingRect());
    }
    void drawPath(const QPainterPath &path) override { add(Shape::Path, path.boundingRect()); }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { add(Shape::Image, r); }
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        add(Shape::Image, r);
    }

    // All texts joined in drawing order (dots left out).
    QString AllText() const
    {
        QString all;
        for (const Text &t : texts) {
            // Skips blank texts and texts made only of dots. Each kept text is followed by '|', so
            // "Ala" then "ma" give "Ala|ma|".
            if (!t.text.trimmed().isEmpty() && t.text.count(QLatin1Char('.')) != t.text.size())
                all += t.text + QLatin1Char('|');
        }
        return all;
    }
    // Returns the first exact match in drawing order, or null. The pointer stays valid until texts
    // is changed or cleared.
    const Text *Find(const QString &text) const
    {
        for (const Text &t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    int Count(Shape::Kind kind) const
    {
        int n = 0;
        for (const Shape &s : shapes)
            n += s.kind == kind;
        return n;
    }
    int CountTexts(const QString &text) const
    {
        int n = 0;
        for (const Text &t : texts)
            n += t.text == text;
        return n;
    }
    void Clear()
    {
        texts.clear();
        shapes.clear();
    }

    std::vector<Text> texts;
    std::vector<Shape> shapes;

private:
    void add(Shape::Kind kind, const QRectF &bounds) { shapes.push_back({kind, bounds, m_pen, m_brush}); }

    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice
{
public:
    // width and height are in device pixels, and dpi answers every resolution query.
    RecordingDevice(int width, int height, int dpi) : m_width(width), m_height(height), m_dpi(dpi) {}
    ~RecordingDevice() override = default;

    // paintEngine() is const but must hand out a usable engine, which is why the member is
    // mutable.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    RecordingEngine &Engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        // Millimetre sizes follow from pixels and dpi and are truncated, so 2480 px at 300 dpi
        // gives 209 mm.
        case PdmWidthMM: return int(m_width * 25.4 / m_dpi);
        case PdmHeightMM: return int(m_height * 25.4 / m_dpi);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_width, m_height, m_dpi;
    mutable RecordingEngine m_engine;
};
