// Every line of every text block lies on its slot: read back from PDF files
// drawn at 300, 600 and 1200 dpi, and as drawn on the screen; fonts are drawn
// at their exact size on print resolutions.

#include "certificate/CertificateBatch.h"
#include "certificate/PagePainter.h"
#include "certificate/Positions.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "GuiTestApp.h"
#include "PdfWords.h"
#include "RecordingDevice.h"
#include "TempEnv.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace werdana;

namespace {

// Baselines are compared in PDF points, so the allowed error of a tenth of a millimetre is
// converted to points.
constexpr double Tolerance = 1.0 * PointsPerTenthMm; // 0.1 mm

// A text long enough to fill every slot of every block.
const QString Filler = QStringLiteral("Uczennica czyta płynnie, pisze starannie, liczy sprawnie, rysuje chętnie. ")
                           .repeated(60);

// The bottom of a text's box below its baseline, as a part of the font size.
double DescentEm(const QFont &font)
{
    // The font is measured at 100 points so that rounded metrics lose little, then scaled back to
    // one point. For example, a descent of 22 pixels gives 0.22, which is 3.08 points for a
    // 14-point font.
    QFont large(font);
    large.setPointSizeF(100);
    QImage points(1, 1, QImage::Format_RGB32);
    points.setDotsPerMeterX(2835); // 72 dpi: a point is a pixel
    points.setDotsPerMeterY(2835);
    return QFontMetricsF(large, &points).descent() / 100;
}

// Pairs a text block field with its format, found by the format's name. The format is null when no
// format has that name, which the tests assert against.
struct Block
{
    const TDokPole *pole;
    const TDokFormat *format;
    // The baseline of slot k in 0.1 mm from the top of the page.
    double Baseline(int k) const
    {
        // The field's y is its bottom edge. The last slot sits on it, and each earlier slot is one
        // slot height higher. For example, y=2000, h=300 and 3 lines give a slot of 100, so slot 0
        // is at 1800 and slot 2 at 2000.
        const double slot = double(pole->h) / pole->linijek;
        // With dots under the text, every baseline rises by the format's odstep. With 15, slot 0
        // above would move to 1785.
        const double lift = format->kropki == KropkiPod ? format->odstep : 0;
        return pole->y - (pole->linijek - 1 - k) * slot - lift;
    }
};

// One student whose every text block is full, on one template set.
class FullCertificate
{
public:
    explicit FullCertificate(int set)
    {
        // The GUI application must exist before templates and fonts are loaded.
        EnsureGuiApp();
        m_folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        // The template file of the chosen set is read from the folder of the test executable.
        m_doc = LoadTemplateFile(m_folder + TemplateFileName(set));
        // The group gets one assessment and one student, both numbered 1. The student's
        // certificate data is filled through that assessment number.
        m_group = NewGroup();
        auto assessment = std::make_unique<TOcena>();
        assessment->Numer = 1;
        m_group->assessments.push_back(std::move(assessment));
        auto student = std::make_unique<TUczen>();
        student->Numer = 1;
        student->pd(PdNazwisko) = "Nowak";
        student->pd(PdImie) = "Ola";
        m_group->students.push_back(std::move(student));
        // Every block gets the same long filler, converted to Windows-1250, so each of its slots
        // receives a line.
        TUczenWypDok *data = StudentCertificateData(*m_group->students[0], 1, true);
        for (const Block &block : Blocks())
            SetValue(data->values, block.pole->nazwa, ToWin1250(Filler));
        // The positions get the document before the batch is built from them, so the batch is the
        // last thing made.
        m_pozycje.UstawDokument(m_doc.get());
        m_batch = std::make_unique<TCertificateBatch>(*m_doc, m_folder, m_pozycje, false, false);
    }

    // The text blocks of the second page.
    std::vector<Block> Blocks() const
    {
        // Only page index 1 is read. A missing page gives an empty list, and empty slots and
        // fields of other kinds are skipped.
        std::vector<Block> blocks;
        const TDokStrona *page = m_doc->Strona(1);
        for (int i = 0; page && i < page->Count(); ++i) {
            const TDokPole *pole = page->Pole(i);
            if (pole && pole->rodzaj == TRodzajPola::Blok)
                blocks.push_back({pole, m_doc->formaty.Find(pole->format)});
        }
        return blocks;
    }

    TUczen *Student() const { return m_group->students[0].get(); }
    TOcena *Assessment() const { return m_group->assessments[0].get(); }
    // Student and assessment are owned by m_group; their pointers stay valid while this object
    // lives.
    TCertificateBatch &Batch() { return *m_batch; }

private:
    // Ends with a slash, so file names can be appended directly.
    QString m_folder;
    std::unique_ptr<TDokDokument> m_doc;
    std::unique_ptr<TWerdana> m_group;
    TPozycjaPola m_pozycje;
    // Declared last, so it is destroyed first, before the positions, group and document it was
    // built from.
    std::unique_ptr<TCertificateBatch> m_batch;
};

// The parameter is (template set, dpi).
class SlotAccuracy : public ::testing::TestWithParam<std::tuple<int, int>>
{
protected:
    // Gives each test a scratch folder for the PDF it writes.
    TempEnv m_env;
};

} // namespace

TEST_P(SlotAccuracy, PrintedLinesLieOnTheirSlots)
{
    // Without pdftotext the words cannot be read back from the PDF, so the test is skipped rather
    // than failed.
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const int dpi = std::get<1>(GetParam());
    FullCertificate certificate(std::get<0>(GetParam()));
    const QString pdf = m_env.file("slots.pdf");
    // One student is printed at the requested resolution. The blocks are on the second of the two
    // pages.
    certificate.Batch().DoPdf(pdf, {certificate.Student()}, certificate.Assessment(), dpi);
    const auto pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2u);

    const std::vector<Block> blocks = certificate.Blocks();
    // Requiring at least five blocks keeps the test from passing on a template with few or no
    // blocks.
    ASSERT_GE(blocks.size(), 5u);
    for (const Block &block : blocks) {
        ASSERT_NE(block.format, nullptr);
        const TDokPole &pole = *block.pole;
        // The field is converted from tenths of a millimetre to points. Its top is y - h because y
        // is the bottom edge.
        const QRectF region(pole.x * PointsPerTenthMm, (pole.y - pole.h) * PointsPerTenthMm,
            pole.w * PointsPerTenthMm, pole.h * PointsPerTenthMm);
        const std::vector<PdfLine> lines = LinesIn(pages[1], region);
        // The filler fills every slot, so exactly one line per slot must be found. Lines are
        // matched to slots by index, starting from the top.
        ASSERT_EQ(int(lines.size()), pole.linijek) << pole.nazwa;
        // The descent in points is the per-point fraction times the format's size.
        const double descent = DescentEm(block.format->Czcionka()) * block.format->rozmiar;
        for (int k = 0; k < pole.linijek; ++k) {
            // yMax is the bottom of the word box, so the baseline lies one descent above it. At 12
            // points with 0.2 em, that is 2.4 points up.
            const double baseline = lines[std::size_t(k)].yMax - descent;
            EXPECT_NEAR(baseline, block.Baseline(k) * PointsPerTenthMm, Tolerance)
                << pole.nazwa << " line " << k + 1 << " of " << pole.linijek << " at " << dpi << " dpi";
        }
    }
}

// Six instances, sets 0 and 1 at each resolution, named for example "set1_600dpi".
INSTANTIATE_TEST_SUITE_P(BothSetsAtPrinterResolutions, SlotAccuracy,
    ::testing::Combine(::testing::Values(0, 1), ::testing::Values(300, 600, 1200)),
    [](const auto &info) {
        return QStringLiteral("set%1_%2dpi").arg(std::get<0>(info.param)).arg(std::get<1>(info.param)).toStdString();
    });

// The screen cannot place a line closer than its nearest pixel; every
// baseline is that pixel, at any zoom.
TEST(ScreenSlots, LinesLieOnTheNearestPixelAtEveryZoom)
{
    TempEnv env;
    for (const int set : {0, 1}) {
        FullCertificate certificate(set);
        // The student must be set on the batch before its page is drawn.
        certificate.Batch().UstawUcznia(certificate.Student(), certificate.Assessment());
        for (const int zoom : {50, 100, 133, 200}) {
            TCelRysowania cel;
            // Pixels per tenth of a millimetre at 96 dpi and the given zoom. At 100 %, a 2100-wide
            // page becomes int(793.7) = 793 pixels.
            cel.SkalaX = cel.SkalaY = 96.0 * zoom / 25400;
            // The page is drawn with a 24-pixel margin, and the device below is 24 pixels larger
            // on the right and bottom.
            cel.Obszar = {24, 24, 24 + int(2100 * cel.SkalaX), 24 + int(2970 * cel.SkalaY)};
            cel.Ekran = true;
            RecordingDevice screen(cel.Obszar.Right + 24, cel.Obszar.Bottom + 24, 96);
            QPainter painter(&screen);
            certificate.Batch().Rysownik().RysujStrone(painter, 1, true, cel);
            painter.end();

            for (const Block &block : certificate.Blocks()) {
                const TDokPole &pole = *block.pole;
                std::map<int, int> baselines; // device y -> words on it
                for (const auto &t : screen.Engine().texts) {
                    const double x = t.at.x(), y = t.at.y();
                    // Texts made only of dots, which include empty texts, are skipped. So are
                    // words anchored outside the block, with one pixel of leeway on the left,
                    // above the top edge or below the bottom edge.
                    if (t.text.count(QLatin1Char('.')) == t.text.size()
                        || x < cel.Obszar.Left + pole.x * cel.SkalaX - 1
                        || x > cel.Obszar.Left + (pole.x + pole.w) * cel.SkalaX
                        || y <= cel.Obszar.Top + (pole.y - pole.h) * cel.SkalaY
                        || y > cel.Obszar.Top + pole.y * cel.SkalaY)
                        continue;
                    // Words of one line share a rounded device row, so each row counts as one
                    // baseline.
                    ++baselines[qRound(y)];
                }
                ASSERT_EQ(int(baselines.size()), pole.linijek) << pole.nazwa << " at " << zoom << " %";
                int k = 0;
                // The map is ordered by y, so k runs from the top slot down.
                for (const auto &entry : baselines) {
                    const double exact = cel.Obszar.Top + block.Baseline(k) * cel.SkalaY;
                    // A line may be off by at most half a pixel from its exact baseline; 1e-9
                    // absorbs floating-point error.
                    EXPECT_LE(std::abs(entry.first - exact), 0.5 + 1e-9)
                        << "set " << set << " " << pole.nazwa << " line " << k + 1 << " at " << zoom << " %";
                    ++k;
                }
            }
        }
    }
}

TEST(FontSize, ExactOnPrintResolutionsAndOnThePixelGridOnTheScreen)
{
    EnsureGuiApp();
    const std::unique_ptr<TDokDokument> doc =
        LoadTemplateFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + TemplateFileName(0));
    // The painter draws template set 0 with empty values, so only the template's own texts appear.
    TPustePola values;
    TPozycjaPola pozycje;
    pozycje.UstawDokument(doc.get());
    TRysownikStrony painter;
    painter.UstawDokument(doc.get());
    painter.UstawWartosci(&values);
    painter.UstawPozycje(&pozycje);

    // "MENiS-I/1/2" is set in 8 points, the title in 30.
    const struct
    {
        QString text;
        double points;
    } texts[] = {{QStringLiteral("MENiS-I/1/2"), 8}, {QStringLiteral("ŚWIADECTWO"), 30}};
    for (const int dpi : {96, 300, 600, 1200}) {
        // An A4 page in pixels at this resolution: at 300 dpi, 2100 * 300 / 254 = 2480.3, so 2480.
        const int w = int(2100 * dpi / 254.0), h = int(2970 * dpi / 254.0);
        RecordingDevice device(w, h, dpi);
        QPainter p(&device);
        TCelRysowania cel = TCelRysowania::NaPlotnie(*doc, w, h, 1, 0, 0, 0, 0, 2100, 2970);
        // Only 96 dpi is below 150 and is drawn as a screen; the others are print resolutions.
        cel.Ekran = dpi < 150;
        painter.RysujStrone(p, 0, true, cel);
        p.end();
        for (const auto &expected : texts) {
            // When no text matches exactly, the last recorded text that starts with the expected
            // one is used.
            const RecordingEngine::Text *t = device.Engine().Find(expected.text);
            if (!t) {
                for (const auto &candidate : device.Engine().texts)
                    if (candidate.text.startsWith(expected.text))
                        t = &candidate;
            }
            ASSERT_NE(t, nullptr) << expected.text.toStdString();
            // The engine's whole-pixel font size times the recorded scale is the size actually
            // drawn.
            const int enginePixels = QFontInfo(QFont(t->font, &device)).pixelSize();
            const double drawn = enginePixels * t->scale;
            // For example, 8 points at 300 dpi is 33.33 pixels, and 30 points at 1200 dpi is 500
            // pixels.
            const double exact = expected.points * dpi / 72.0;
            if (dpi < 150) {
                EXPECT_EQ(t->scale, 1) << "the screen keeps whole pixels";
                // On the screen, 8 points at 96 dpi is 10.67 pixels, so a whole pixel size within
                // half a pixel is accepted.
                EXPECT_NEAR(drawn, exact, 0.5);
            } else {
                // At print resolutions, the scale must make up for the whole-pixel font size
                // almost exactly.
                EXPECT_NEAR(drawn, exact, 0.001) << expected.text.toStdString() << " at " << dpi << " dpi";
            }
        }
    }
}
