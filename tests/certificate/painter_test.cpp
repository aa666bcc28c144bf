/*
 * Tests the page painter by drawing templates onto a recording paint device and checking the texts
 * and shapes it records. The template is parsed from an inline XML string. SetUp connects that
 * template, a name-keyed value provider, a position provider and the painter. Draw builds a fresh
 * device and QPainter for each call, so every recording holds exactly one page. Later tests check
 * that block layout does not change with resolution, and cover the overflow warning, override
 * formats, image and PDF output, and the template files that ship beside the program.
 */
#include "certificate/PageOutput.h"
#include "certificate/PagePainter.h"
#include "certificate/Positions.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "certificate/Values.h"

#include "core/Errors.h"
#include "core/Win1250.h"
#include "RecordingDevice.h"
#include "TempEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace werdana;

namespace {

// Creates an application object only if none exists yet, because fonts and text drawing need one.
// argc and argv are static because Qt requires them to outlive the application object, which is
// never deleted and so lasts for the whole run.
void EnsureGui()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "werdana_certificate_tests";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
}

// Page 0's fields appear in the same order as the Slot enum below. A field's y is its bottom edge
// and its height extends upward. For example, the rect at y 2000 with height 500 occupies y 1500
// to 2000. The two fields marked nie_drukuj are the background image and the screen-only field.
const char *const TestTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<dokument><nazwa>test</nazwa><rozmiar x="2100" y="2970"/>
<format nazwa="f"><czcionka rozmiar="12" pogrub="false" pochyl="false" podkresl="false">Times New Roman</czcionka><odstep>15</odstep><kropki miejsce="pod"/><just>lewo</just></format>
<format nazwa="bez"><czcionka rozmiar="12" pogrub="false" pochyl="false" podkresl="false">Times New Roman</czcionka><odstep>0</odstep><just>lewo</just></format>
<strona numer="0">
 <pole nazwa="tlo" nie_drukuj="true"><pozycja x="0" y="2970"/><rozmiar x="2100" y="2970"/><image>tlo.png</image></pole>
 <pole nazwa=""><pozycja x="100" y="300"/><rozmiar x="800" y="60"/><edit edycja="brak" format="bez">Stały napis</edit></pole>
 <pole nazwa="nazwisko"><pozycja x="100" y="500"/><rozmiar x="1000" y="60"/><edit edycja="tekst" format="f"/></pole>
 <pole nazwa="x"><pozycja x="100" y="600"/><rozmiar x="1000" y="60"/><edit edycja="tekst" format="brak_takiego"/></pole>
 <pole nazwa="opis"><pozycja x="100" y="1200"/><rozmiar x="600" y="300"/><memo format="bez" linijek="3"/></pole>
 <pole nazwa=""><pozycja x="100" y="2000"/><rozmiar x="500" y="500"/><rect grubosc="5"/></pole>
 <pole nazwa=""><pozycja x="1000" y="2000"/><rozmiar x="400" y="400"/><circle grubosc="3" rozstaw="24"/></pole>
 <pole nazwa=""><pozycja x="1600" y="2000"/><rozmiar x="200" y="500"/><pasek brzeg="10"/></pole>
 <pole nazwa="ekranowe" nie_drukuj="true"><pozycja x="100" y="2500"/><rozmiar x="500" y="60"/><edit edycja="tekst" format="f"/></pole>
 <pole nazwa="daleko"><pozycja x="5000" y="500"/><rozmiar x="500" y="60"/><edit edycja="tekst" format="f"/></pole>
 <pole nazwa="szeroki"><pozycja x="100" y="2800"/><rozmiar x="-200" y="60"/><edit edycja="tekst" format="bez"/></pole>
</strona>
<strona numer="1">
 <pole nazwa="strona2"><pozycja x="100" y="500"/><rozmiar x="1000" y="60"/><edit edycja="tekst" format="f"/></pole>
</strona>
</dokument>)";

// Indexes of page 0's fields in template order, passed to the painter as hot and edited field
// numbers.
enum Slot { SlotTlo, SlotStaly, SlotNazwisko, SlotBezFormatu, SlotOpis, SlotRect, SlotCircle, SlotBar, SlotEkranowe,
    SlotDaleko, SlotSzeroki };

// Values by field name.
class MapValues : public TWartoscPola
{
public:
    // Resolves the index to its field through Pole and looks up that field's name. An unknown name
    // yields an empty string, and a known one is converted to Win1250 like the template texts.
    std::string Wartosc(int index) override
    {
        const auto it = values.find(Pole(index)->nazwa);
        return it == values.end() ? std::string() : ToWin1250(it->second);
    }
    // Keyed by the field names exactly as the template spells them.
    std::map<std::string, QString> values;
};

class PainterTest : public ::testing::Test
{
protected:
    // The background file must exist in the temporary folder before any drawing, because that
    // folder becomes the painter's image folder.
    void SetUp() override
    {
        EnsureGui();
        QImage background(20, 30, QImage::Format_RGB32);
        background.fill(Qt::yellow);
        ASSERT_TRUE(background.save(m_env.file("tlo.png")));

        m_doc = ReadTemplate(TestTemplate);
        // No value is given for the fixed-text field, whose text comes from the template itself.
        m_values.values = {{"nazwisko", "Jan"}, {"x", "nic"}, {"ekranowe", "Tylko ekran"},
            {"daleko", "Poza stroną"}, {"szeroki", "Szeroki"}, {"strona2", "Druga"},
            {"opis", "Ala ma kota a kot ma Alę i jeszcze dużo innych słów na kilka linijek."}};
        m_pozycje.UstawDokument(m_doc.get());
        m_painter.UstawKatalogObrazow(m_env.path());
        m_painter.UstawDokument(m_doc.get());
        m_painter.UstawWartosci(&m_values);
        m_painter.UstawPozycje(&m_pozycje);
    }

    // Draws page 0 on a 2100 x 2970 device: one pixel per 0.1 mm.
    RecordingEngine &Draw(bool screen, bool full = true, int page = 0, int hot = -1, QRect *hotRect = nullptr,
        bool *hotDrawn = nullptr)
    {
        // At 254 dpi one millimetre is 10 pixels, so device pixels match the template's tenths of
        // a millimetre one to one.
        m_device = std::make_unique<RecordingDevice>(2100, 2970, 254);
        QPainter painter(m_device.get());
        TCelRysowania cel = TCelRysowania::NaPlotnie(*m_doc, 2100, 2970, 1, 0, 0, 0, 0, 2100, 2970);
        // Screen mode decides whether screen-only fields, the background and the overflow warning
        // are drawn.
        cel.Ekran = screen;
        // The return value reports whether the hot field was drawn. The hot field's rectangle is
        // written to hotRect.
        const bool drawn = m_painter.RysujStrone(painter, page, full, cel, hot, hotRect);
        if (hotDrawn)
            *hotDrawn = drawn;
        painter.end();
        return m_device->Engine();
    }

    // Looks for the leader of a dotted field: a text of two or more characters that are all dots.
    // The circle's single dots are excluded by the size check.
    static bool HasDotRun(const RecordingEngine &e)
    {
        for (const auto &t : e.texts)
            if (t.text.size() > 1 && t.text.count(QLatin1Char('.')) == t.text.size())
                return true;
        return false;
    }

    TempEnv m_env;
    std::unique_ptr<TDokDokument> m_doc;
    MapValues m_values;
    TPozycjaPola m_pozycje;
    TRysownikStrony m_painter;
    std::unique_ptr<RecordingDevice> m_device;
};

} // namespace

TEST_F(PainterTest, PrintedPageHasEveryFieldAtItsPlace)
{
    const RecordingEngine &e = Draw(false);

    const auto *fixed = e.Find(QStringLiteral("Stały napis"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_NEAR(fixed->at.x(), 100, 0.5);
    EXPECT_NEAR(fixed->at.y(), 300, 0.5); // no dots: the baseline is the field's bottom line
    EXPECT_NEAR(fixed->font.pointSizeF(), 12, 0.01);

    // Format f has odstep 15, so the text baseline sits 15 above the field's bottom line at 500.
    const auto *name = e.Find(QStringLiteral("Jan"));
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->at.x(), 100, 0.5);
    EXPECT_NEAR(name->at.y(), 500 - 15, 0.5); // lifted above the dotted line
    EXPECT_TRUE(HasDotRun(e));

    // A negative width counts back from the page's width.
    const auto *wide = e.Find(QStringLiteral("Szeroki"));
    ASSERT_NE(wide, nullptr);

    const QString all = e.AllText();
    EXPECT_FALSE(all.contains(QStringLiteral("nic")));          // no such format: nothing drawn
    EXPECT_FALSE(all.contains(QStringLiteral("Tylko ekran")));  // screen only
    EXPECT_FALSE(all.contains(QStringLiteral("Poza stroną")));  // outside the page
    EXPECT_FALSE(all.contains(QStringLiteral("Druga")));        // another page
    EXPECT_TRUE(all.contains(QStringLiteral("kota")));
    EXPECT_EQ(e.Count(RecordingEngine::Shape::Image), 0);       // the background is never printed

    // The rect field's frame spans x 100 to 600 and y 1500 to 2000, and it must be recorded
    // exactly once.
    int frames = 0;
    for (const auto &s : e.shapes)
        if (s.kind == RecordingEngine::Shape::Polygon && s.bounds.toRect() == QRect(100, 1500, 500, 500))
            ++frames;
    EXPECT_EQ(frames, 1);

    // The dotted circle: 24 single dots, the first at the bottom.
    EXPECT_EQ(e.CountTexts(QStringLiteral(".")), 24);
    for (const auto &t : e.texts) {
        if (t.text == QStringLiteral(".")) {
            // The circle field's bottom edge is at y 2000, so the first dot lands there.
            EXPECT_NEAR(t.at.y(), 2000, 1);
            break;
        }
    }

    // The bar: red on its right half.
    bool red = false;
    // The bar field spans x 1600 to 1800, so its right half starts near 1700. The bounds leave a
    // few pixels of slack on both sides.
    for (const auto &s : e.shapes)
        if (s.kind == RecordingEngine::Shape::Rect && s.brush.color() == QColor(255, 0, 0))
            red = red || (s.bounds.left() >= 1690 && s.bounds.right() <= 1801);
    EXPECT_TRUE(red);
}

TEST_F(PainterTest, ScreenShowsScreenOnlyFieldsAndTheBackgroundWhenAskedTo)
{
    // The background is the only image in the template, so exactly one Image shape is expected on
    // screen.
    RecordingEngine &e = Draw(true);
    EXPECT_TRUE(e.AllText().contains(QStringLiteral("Tylko ekran")));
    EXPECT_EQ(e.Count(RecordingEngine::Shape::Image), 1);

    // PokazTlo hides only the background. Screen-only fields are still drawn.
    m_painter.PokazTlo = false;
    RecordingEngine &hidden = Draw(true);
    EXPECT_EQ(hidden.Count(RecordingEngine::Shape::Image), 0);
    EXPECT_TRUE(hidden.AllText().contains(QStringLiteral("Tylko ekran")));
}

TEST_F(PainterTest, PreprintedFormDrawsOnlyEditableFieldsWithoutDots)
{
    // With full set to false the page is drawn for a preprinted form. Fixed texts, dot leaders,
    // circle dots and frames are left out, while entered values still appear.
    const RecordingEngine &e = Draw(false, false);
    const QString all = e.AllText();
    EXPECT_TRUE(all.contains(QStringLiteral("Jan")));
    EXPECT_TRUE(all.contains(QStringLiteral("kota")));
    EXPECT_FALSE(all.contains(QStringLiteral("Stały napis")));
    EXPECT_EQ(e.CountTexts(QStringLiteral(".")), 0);
    EXPECT_FALSE(HasDotRun(e));
    EXPECT_EQ(e.Count(RecordingEngine::Shape::Polygon), 0);
}

TEST_F(PainterTest, PositioningModeBoxesEditableFieldsOnly)
{
    // In positioning mode the fields are drawn as boxes instead of their values, and the field
    // named by EdytowanePole is marked.
    m_painter.Pozycjonowanie = true;
    m_painter.EdytowanePole = SlotNazwisko;
    const RecordingEngine &e = Draw(true);
    const QString all = e.AllText();
    EXPECT_TRUE(all.contains(QStringLiteral("Stały napis")));
    EXPECT_FALSE(all.contains(QStringLiteral("Jan")));
    bool whiteBox = false, greenFrame = false;
    for (const auto &s : e.shapes) {
        // The field's box is top 500 - 60 = 440. A recorded outline may be one pixel larger, so
        // both sizes are accepted.
        if (s.bounds.toRect().adjusted(0, 0, -1, -1) == QRect(100, 440, 1000, 60) || s.bounds.toRect() == QRect(100, 440, 1000, 60)) {
            whiteBox = whiteBox || (s.kind == RecordingEngine::Shape::Rect && s.brush.color() == Qt::white);
            greenFrame = greenFrame || s.pen.color() == QColor(0, 128, 0);
        }
    }
    EXPECT_TRUE(whiteBox);
    EXPECT_TRUE(greenFrame);
}

TEST_F(PainterTest, HotFieldIsReportedWithItsRectangle)
{
    QRect rect;
    bool drawn = false;
    Draw(true, true, 0, SlotNazwisko, &rect, &drawn);
    EXPECT_TRUE(drawn);
    // The rectangle comes from position (100, 500) and size 1000 x 60: top = 500 - 60 = 440.
    EXPECT_EQ(rect, QRect(100, 440, 1000, 60));
    // The field at x 5000 lies beyond the 2100-wide page, so it is not drawn and the call reports
    // false.
    Draw(true, true, 0, SlotDaleko, &rect, &drawn);
    EXPECT_FALSE(drawn);
}

TEST_F(PainterTest, OffsetsComeFromThePositionProviderAndPagesAreRestored)
{
    // Expected Jan: x 100 + 50 = 150, y 500 - 20 - 15, where 15 is format f's odstep.
    m_pozycje.UstawPrzesuniecieStrony(0, QPoint(50, -20));
    // Both providers are pointed at page 1 before drawing page 0. After drawing they must again
    // point at page 1, which shows the painter puts back the page it switched away from.
    m_values.UstawStrone(m_doc->Strona(1));
    m_pozycje.UstawStrone(m_doc->Strona(1));
    const RecordingEngine &e = Draw(false);
    const auto *name = e.Find(QStringLiteral("Jan"));
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->at.x(), 150, 0.5);
    EXPECT_NEAR(name->at.y(), 500 - 20 - 15, 0.5);
    EXPECT_EQ(m_values.Strona(), m_doc->Strona(1));
    EXPECT_EQ(m_pozycje.Strona(), m_doc->Strona(1));
}

TEST_F(PainterTest, TextBlocksBreakAtTheSameWordsAtEveryZoom)
{
    // The block's words grouped by baseline, top to bottom.
    const auto lines = [](const RecordingEngine &e, double top, double bottom) {
        std::map<int, QStringList> byLine;
        for (const auto &t : e.texts)
            if (t.at.y() > top && t.at.y() <= bottom && t.text.count(QLatin1Char('.')) != t.text.size())
                byLine[qRound(t.at.y())] << t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList result;
        for (const auto &[y, words] : byLine)
            result << words.join(QLatin1Char(' '));
        return result;
    };

    // Laid out when first drawn on a 96 dpi screen at 200 % zoom, where the
    // font is twice as large in device pixels.
    RecordingDevice screen(2000, 3000, 96);
    QPainter painter(&screen);
    TCelRysowania cel;
    cel.Obszar = {0, 0, 2000, 3000};
    // Device pixels per tenth of a millimetre: 96 dpi at 200 % divided by 25400 tenths per inch,
    // which is about 0.756.
    cel.SkalaX = cel.SkalaY = 96.0 * 200 / 25400;
    cel.Ekran = true;
    m_painter.RysujStrone(painter, 0, true, cel);
    painter.end();
    const QStringList zoomed = lines(screen.Engine(), 900 * cel.SkalaY, 1200 * cel.SkalaY);

    // Laid out afresh on paper at 254 and at 508 dpi.
    m_painter.ZerujUklady();
    const QStringList paper = lines(Draw(false), 900, 1200);
    m_painter.ZerujUklady();
    // At 508 dpi every coordinate doubles, so the block's band moves from 900–1200 to 1800–2400.
    RecordingDevice fine(4200, 5940, 508);
    QPainter finePainter(&fine);
    m_painter.RysujStrone(finePainter, 0, true, TCelRysowania::NaPlotnie(*m_doc, 4200, 5940, 1, 0, 0, 0, 0, 2100, 2970));
    finePainter.end();

    // The block field allows linijek=3, so exactly three lines are expected.
    ASSERT_EQ(paper.size(), 3);
    EXPECT_GT(paper[0].size(), 25); // 60 mm of 12 point text
    const std::string expected = paper.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zoomed.join(QLatin1Char('|')).toStdString(), expected);
    EXPECT_EQ(lines(fine.Engine(), 1800, 2400).join(QLatin1Char('|')).toStdString(), expected);
}

TEST_F(PainterTest, OverflowWarningOnlyOnTheScreen)
{
    // Sixty words are far more than three lines of a 60 mm block can hold, so the text overflows.
    m_values.values["opis"] = QString(QStringLiteral("słowo ")).repeated(60);
    EXPECT_TRUE(Draw(true).AllText().contains(TekstPrzepelnienia()));
    EXPECT_FALSE(Draw(false).AllText().contains(TekstPrzepelnienia()));
    // The overflow state is kept in the painter's stored layout after drawing.
    EXPECT_TRUE(m_painter.Uklad("opis")->Przepelnienie());
}

TEST_F(PainterTest, OverrideFormatsComeFirst)
{
    // A copy of format f at 20 points. The list receives a pointer to it, so the copy must stay
    // alive while drawing.
    TDokFormat large = *m_doc->formaty.Find("f");
    large.rozmiar = 20;
    m_painter.FormatyGlowne().SetList({&large});
    const auto *name = Draw(false).Find(QStringLiteral("Jan"));
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->font.pointSizeF(), 20, 0.01);
}

TEST_F(PainterTest, PageImageAndPdf)
{
    // Expected size: 2100 tenths of a millimetre at 100 dpi is 2100 / 254 * 100 = 826.8, rounded
    // to 827. Likewise 2970 gives 1169.
    const QImage image = RysujStroneDoObrazu(m_painter, 0, true, 100);
    EXPECT_EQ(image.width(), 827);  // 210 mm at 100 dpi
    EXPECT_EQ(image.height(), 1169);
    // Ink where "Jan" stands: 10 mm from the left, just above 50 mm from the top.
    int ink = 0;
    // x from 39 to 59 covers about 10 mm (39.4 px). y from 180 to 196 ends just above 50 mm (196.9
    // px).
    for (int x = 39; x < 60; ++x)
        for (int y = 180; y < 197; ++y)
            ink += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(ink, 5);

    TWydrukPdf pdf(m_env.file("out.pdf"), *m_doc);
    pdf.DodajStrone(m_painter, 0, true);
    pdf.DodajStrone(m_painter, 1, false);
    pdf.Zakoncz();
    QFile file(m_env.file("out.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Matching a newline or CR after "/Type /Page" keeps "/Type /Pages" from being counted, so 2
    // means one entry per added page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);

    // Writing into a folder that does not exist must throw StreamWriteError from the constructor.
    EXPECT_THROW(TWydrukPdf(m_env.file("brak/folderu/out.pdf"), *m_doc), StreamWriteError);
}

TEST_F(PainterTest, HugePagesAreRefused)
{
    // A page of 2,000,000,000 tenths of a millimetre at 300 dpi would need an image far too large,
    // and drawing it must throw WerdanaError.
    auto huge = ReadTemplate(R"(<dokument><rozmiar x="2000000000" y="2000000000"/></dokument>)");
    m_painter.UstawDokument(huge.get());
    EXPECT_THROW(RysujStroneDoObrazu(m_painter, 0, true, 300), WerdanaError);
}

// The templates that ship beside the program.
TEST(ShippedTemplates, HoldEveryCertificateFieldAndLoadTheirPictures)
{
    EnsureGui();
    // The shipped templates and their pictures are read from the folder that holds the test
    // executable.
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Names that must exist as editable text fields on page 0. onePage2 lists those for page 1,
    // and every block field must be named in blocks.
    const std::set<std::string> onePage1 = {"sp_przed", "sp_po", "sp_nr", "im_1", "im_2", "szkola_w", "szkola_woj",
        "nazwisko", "urodzon", "ur_dnia", "ur_rok", "w", "woj", "numer", "rokuszkolnym", "rokuszkolnym2", "uczeszczal",
        "do_klasy", "otrzymal", "nie_otrzymal", "promocje", "promocja_do_klasy", "uchwala_rady_dnia",
        "uchwala_rady_rok"};
    const std::set<std::string> blocks = {"zachowanie", "obow_edukacyjne", "dod_edukacyjne", "ind_tok_nauki",
        "szczeg_osiag"};
    const std::set<std::string> onePage2 = {"religia", "adnotacja_1", "adnotacja_2", "miejscowosc", "dnia",
        "dnia_rok"};
    for (int set = 0; set < TemplateSetCount; ++set) {
        SCOPED_TRACE(TemplateFileName(set).toStdString());
        const auto doc = LoadTemplateFile(folder + TemplateFileName(set));
        EXPECT_FALSE(doc->nazwa.empty());
        EXPECT_EQ(doc->szerokosc, 2100);
        EXPECT_EQ(doc->wysokosc, 2970);
        ASSERT_EQ(doc->LiczbaStron(), 2);
        // Every format slot of each template must be filled.
        for (int f = 0; f < doc->formaty.Count(); ++f)
            EXPECT_NE(doc->formaty.At(f), nullptr) << f;

        TRysownikStrony painter;
        painter.UstawKatalogObrazow(folder);
        painter.UstawDokument(doc.get());
        std::set<std::string> found[2];
        bool background = false, seal = false;
        for (int p = 0; p < 2; ++p) {
            const TDokStrona &page = *doc->Strona(p);
            EXPECT_EQ(page.numer, p);
            for (int i = 0; i < page.Count(); ++i) {
                const TDokPole *pole = page.Pole(i);
                ASSERT_NE(pole, nullptr) << "page " << p << " slot " << i;
                // Text and block fields must name a format that exists in the template.
                if (pole->rodzaj == TRodzajPola::Tekst || pole->rodzaj == TRodzajPola::Blok)
                    EXPECT_NE(doc->formaty.Find(pole->format), nullptr) << pole->format;
                if (pole->rodzaj == TRodzajPola::Obraz) {
                    EXPECT_TRUE(painter.MaObraz(pole->obraz)) << pole->obraz;
                    // The background is any image field marked as not printed.
                    background = background || pole->nieDrukuj;
                }
                // The seal is an ellipse drawn as dots, that is, one with rozstaw above 0.
                seal = seal || (pole->rodzaj == TRodzajPola::Elipsa && pole->rozstaw > 0);
                if (pole->rodzaj == TRodzajPola::Blok)
                    EXPECT_TRUE(blocks.count(pole->nazwa)) << pole->nazwa;
                if (pole->rodzaj == TRodzajPola::Tekst && pole->edycja != "brak")
                    found[p].insert(pole->nazwa);
                if (pole->nazwa == "religia")
                    EXPECT_EQ(pole->edycja, "ocena");
                // Since y is the bottom edge, y - h is the top, and every non-image field must lie
                // within the 2100 x 2970 page.
                if (pole->rodzaj != TRodzajPola::Obraz)
                    EXPECT_TRUE(pole->x >= 0 && pole->x + pole->w <= 2100 && pole->y <= 2970 && pole->y - pole->h >= 0)
                        << pole->nazwa;
            }
        }
        for (const std::string &name : onePage1)
            EXPECT_TRUE(found[0].count(name)) << name;
        for (const std::string &name : onePage2)
            EXPECT_TRUE(found[1].count(name)) << name;
        for (const std::string &name : blocks)
            EXPECT_NE(painter.Uklad(name), nullptr) << name;
        EXPECT_TRUE(background);
        EXPECT_TRUE(seal);
    }
}
