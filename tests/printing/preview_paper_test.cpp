// The preview lays a page out exactly as the PDF (and the printer) do: on a
// grade sheet with long descriptive texts, every line starts and ends in the
// same place in the preview at 100 % as in the PDF read back with pdftotext.

#include "MessageRecorder.h"
#include "PrintingTestApp.h"
#include "TempEnv.h"

#include "core/FileIO.h"
#include "printing/OtworzProjektRaportow.h"
#include "printing/PdfRenderer.h"
#include "printing/ReportDocument.h"
#include "printing/TRvProject.h"
#include "printing/ui/PreviewPageView.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextItem>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

constexpr double PointsPerMm = 72 / 25.4;

// One line of text as drawn: where its first word starts and its last word
// ends, in millimetres from the page's left edge.
struct DrawnLine
{
    double top;
    double left;
    double right;
    QString text;
};

// A paint device that keeps the text a page draws on it, with the
// resolution of the picture the preview shows.
class TextRecorder : public QPaintDevice
{
public:
    TextRecorder(QSize size, int dpi) : m_size(size), m_dpi(dpi) {}
    ~TextRecorder() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }
    std::vector<DrawnLine> lines() const
    {
        std::vector<DrawnLine> lines;
        const double pxPerMm = m_dpi / 25.4;
        for (const Run &run : m_engine.runs)
            lines.push_back({run.top / pxPerMm, run.left / pxPerMm, run.right / pxPerMm, run.text});
        return lines;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        }
        return 0;
    }

private:
    struct Run
    {
        double top, left, right;
        QString text;
    };
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const QTransform transform = state->transform();
            const QFontMetricsF metrics(item.font());
            const QPointF start = transform.map(p - QPointF(0, metrics.ascent()));
            const QPointF end = transform.map(p + QPointF(item.width(), 0));
            // Pieces of one line (a change of font) join into one.
            const bool continues = !runs.empty() && std::abs(runs.back().top - start.y()) < 0.5
                && std::abs(runs.back().right - start.x()) < 0.5;
            if (continues) {
                runs.back().right = end.x();
                runs.back().text += item.text();
            } else {
                runs.push_back({start.y(), start.x(), end.x(), item.text()});
            }
        }
        Type type() const override { return User; }
        std::vector<Run> runs;
    };
    mutable Engine m_engine;
    QSize m_size;
    int m_dpi;
};

// A word of a PDF page as pdftotext -bbox reads it, in millimetres.
struct PdfWord
{
    QString text;
    double left, right, bottom;
};

std::vector<PdfWord> FirstPageWords(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                   QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble() / PointsPerMm, m.captured(3).toDouble() / PointsPerMm,
            m.captured(4).toDouble() / PointsPerMm});
    }
    return words;
}

// The word of the PDF that is the given word of a line drawn at top (its
// box's bottom lies below the line's top by less than a line), nearest to
// the place x by the edge given (its left or its right).
const PdfWord *Printed(const std::vector<PdfWord> &words, const QString &text, double top, double x,
    double PdfWord::*edge)
{
    const PdfWord *best = nullptr;
    for (const PdfWord &word : words) {
        if (word.text != text || word.bottom <= top || word.bottom - top > 8)
            continue;
        if (!best || std::abs(word.*edge - x) < std::abs(best->*edge - x))
            best = &word;
    }
    return best;
}

} // namespace

TEST(PreviewAndPaper, EveryLineStartsAndEndsWhereThePdfPutsIt)
{
    PrintingTestApp();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing";
    TempEnv env;
    MessageRecorder messages;
    TRvProject sheets(QStringLiteral("arkusze.rav"));
    ASSERT_TRUE(OtworzProjektRaportow(sheets));
    ASSERT_TRUE(sheets.selectReport(QStringLiteral("Arkusz ocen – klasa II")));
    const QString description = QStringLiteral(
        "Oliwia czyta płynnie i ze zrozumieniem teksty przeznaczone dla dzieci, odpowiada na pytania do "
        "przeczytanego tekstu, układa oryginalne opowiadania i opisy, pisze starannie i poprawnie pod względem "
        "ortograficznym. Liczy w zakresie stu, sprawnie dodaje i odejmuje, rozwiązuje zadania tekstowe wymagające "
        "kilku działań. Z zaciekawieniem obserwuje przyrodę, wykonuje oryginalne prace plastyczne, chętnie śpiewa "
        "piosenki i tańczy. Jest koleżeńska, pomaga innym, aktywnie pracuje w grupie, odpowiada na pytania "
        "nauczyciela pełnymi zdaniami i dba o porządek w swoim miejscu pracy.");
    sheets.setParameter(QStringLiteral("edukacja_wczesnoszkolna"), description + QStringLiteral("\n") + description);
    sheets.setParameter(QStringLiteral("zachowanie"), description);
    ReportDocument document;
    ASSERT_TRUE(sheets.layoutInto(document));
    ASSERT_GE(document.pageCount(), 1);

    const QString pdf = env.file("arkusz.pdf");
    WriteWholeFile(pdf, PdfRenderer::pdfBytes(document).toStdString());
    const std::vector<PdfWord> paper = FirstPageWords(pdf);

    // The preview at 100 %, drawn as its page picture is.
    PreviewPageView view;
    const double pixelsPerMm = view.pixelsPerMm();
    const QImage picture = document.pageImage(0, pixelsPerMm);
    TextRecorder recorder(picture.size(), picture.logicalDpiX());
    {
        QPainter painter(&recorder);
        document.drawPage(0, painter);
    }
    const std::vector<DrawnLine> preview = recorder.lines();

    ASSERT_GT(preview.size(), 15u);
    // A tenth of a millimetre: far less than a letter, and less than a pixel
    // of the preview at 100 %.
    const double tolerance = 0.1;
    for (const DrawnLine &line : preview) {
        SCOPED_TRACE(line.text.toStdString());
        const QStringList words = line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_FALSE(words.isEmpty());
        const PdfWord *first = Printed(paper, words.first(), line.top, line.left, &PdfWord::left);
        const PdfWord *last = Printed(paper, words.last(), line.top, line.right, &PdfWord::right);
        ASSERT_TRUE(first && last);
        EXPECT_NEAR(line.left, first->left, tolerance);
        EXPECT_NEAR(line.right, last->right, tolerance);
    }
}
