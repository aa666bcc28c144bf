#pragma once

// The words of a PDF file with their boxes, as pdftotext -bbox reports
// them (points, origin at the top-left corner of each page).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct PdfWord
{
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

inline std::vector<PdfWord> ReadPdfWords(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<PdfWord> words;
    int page = -1;
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

inline std::optional<PdfWord> FindWord(const std::vector<PdfWord> &words, const QString &text, int page = -1)
{
    for (const PdfWord &w : words)
        if (w.text == text && (page < 0 || w.page == page))
            return w;
    return std::nullopt;
}

inline int PdfPageCount(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Tenths of a millimetre in points.
inline double Pt(double tenths)
{
    return tenths / 254.0 * 72.0;
}

#include <QDir>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTemporaryDir>

#include <cmath>

inline QRectF Box(const PdfWord &w)
{
    return QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
}

// Printers' drivers may turn fonts into pictures of glyphs whose text
// cannot be read back; such a word is found by where it should be: the word
// of that many glyphs on page nearest to the point (points).
inline std::optional<PdfWord> WordNear(const std::vector<PdfWord> &words, int page, QPointF at, int glyphs)
{
    std::optional<PdfWord> best;
    double bestDistance = 1e9;
    for (const PdfWord &w : words) {
        if (w.page != page || w.text.size() != glyphs)
            continue;
        const double d = std::hypot(w.xMin - at.x(), (w.yMin + w.yMax) / 2 - at.y());
        if (d < bestDistance) {
            bestDistance = d;
            best = w;
        }
    }
    return best;
}

// The ink of a part of a page (points) as rendered at 254 dpi, so that one
// pixel is 0.1 mm: the bounding box of the dark pixels in page pixels.
inline QRect InkBox(const QString &pdf, int page, const QRectF &points)
{
    const double k = 254.0 / 72.0;
    const QRect crop(int(std::floor(points.left() * k)) - 3, int(std::floor(points.top() * k)) - 3,
        int(std::ceil(points.width() * k)) + 6, int(std::ceil(points.height() * k)) + 6);
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-f"), QString::number(page + 1),
            QStringLiteral("-l"), QString::number(page + 1), QStringLiteral("-x"), QString::number(crop.x()),
            QStringLiteral("-y"), QString::number(crop.y()), QStringLiteral("-W"), QString::number(crop.width()),
            QStringLiteral("-H"), QString::number(crop.height()), QStringLiteral("-gray"), QStringLiteral("-png"), pdf,
            dir.filePath(QStringLiteral("ink"))});
    process.waitForFinished(60000);
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("ink*.png")});
    if (files.isEmpty())
        return {};
    const QImage image = QImage(dir.filePath(files.first())).convertToFormat(QImage::Format_Grayscale8);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(crop.topLeft());
}
