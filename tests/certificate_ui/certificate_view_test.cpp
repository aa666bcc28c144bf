// The certificate view below the pixels: where the page and its fields are,
// which field the mouse finds, the editing order, the editors and their
// keys, the edit lock, and what each change repaints.

#include "ViewFixture.h"
#include "TestSpellChecker.h"

#include "certificate/FieldChoices.h"
#include "certificate/ui/ViewGeometry.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "certificate/PageOutput.h"
#include "certificate/PagePainter.h"
#include "widgets/ProgramSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using namespace werdana;

namespace {

// Collects the regions a widget is asked to paint.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++events;
        }
        return false;
    }
};

void Flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(ViewGeometryTest, PageSizeAndPlacement)
{
    TDokDokument doc;
    doc.szerokosc = 2100;
    doc.wysokosc = 2970;
    TGeometriaWidoku g;
    g.Widok = QSize(1000, 600);
    // 210 mm at 96 pixels per inch is 794 pixels.
    EXPECT_EQ(g.RozmiarStrony(doc), QSize(794, 1123));
    // Narrower than the view: centred, no sideways scrolling.
    EXPECT_EQ(g.ObszarStrony(doc).left(), (1000 - 794) / 2);
    EXPECT_EQ(g.MaksymalnePrzesuniecie(doc), QPoint(0, 1123 - 600));
    // Wider: it scrolls only until its right edge reaches the view's edge.
    g.Zoom = 200;
    EXPECT_EQ(g.MaksymalnePrzesuniecie(doc).x(), 1587 - 1000);
    EXPECT_EQ(g.Ogranicz(QPoint(5000, -3), doc), QPoint(587, 0));
    EXPECT_EQ(g.ObszarStrony(doc), QRect(0, 0, 1000, 600));
}

TEST(ViewGeometryTest, WheelAndRulerMarks)
{
    EXPECT_EQ(PrzewinKolkiem(0, -120), 12);
    EXPECT_EQ(PrzewinKolkiem(30, 120), 18);
    EXPECT_EQ(PrzewinKolkiem(5, 120), 0);
    EXPECT_EQ(PrzewinKolkiem(0, 120), 0);

    // At 96 ppi a tick every 5 mm (18.9 px), numbers every centimetre.
    const double scale = 96.0 * 100 / 25400;
    const auto marks = TGeometriaWidoku::Znaczniki(scale, 0, 10, 100);
    ASSERT_GE(marks.size(), 5u);
    EXPECT_EQ(marks[0].pozycja, 10);
    EXPECT_EQ(marks[0].centymetr, 0);
    EXPECT_EQ(marks[1].centymetr, -1);
    EXPECT_EQ(marks[2].centymetr, 1);
    EXPECT_EQ(marks[2].pozycja, 10 + 38);
    // Scrolled by 30 px (7.9 mm): the first mark is the 1 cm one.
    const auto scrolled = TGeometriaWidoku::Znaczniki(scale, 30, 0, 100);
    EXPECT_EQ(scrolled[0].centymetr, 1);
    EXPECT_EQ(scrolled[0].pozycja, int(std::lround(scale * (100 - std::lround(30 / scale)))));
}

TEST(FieldChoicesTest, ListOrFreeText)
{
    const TListaWyboru words = {{QStringLiteral("dobry"), '4'}, {QStringLiteral("celujący"), '6'}};
    // A text from the list: list mode with that entry selected, an empty
    // first entry and the "any text" entry last.
    TUkladEdytora u = UlozEdytor(QStringLiteral("celujący"), words);
    EXPECT_TRUE(u.TrybListy);
    ASSERT_EQ(u.Wpisy.size(), 4u);
    EXPECT_TRUE(u.Wpisy[0].Tekst.isEmpty());
    EXPECT_EQ(u.Wybrany, 2);
    EXPECT_EQ(u.Wpisy.back().Tekst, DowolnyWpis());
    EXPECT_EQ(u.Wpisy.back().Kod, -1);
    // Empty text with choices: list mode on the empty entry.
    u = UlozEdytor(QString(), words);
    EXPECT_TRUE(u.TrybListy);
    EXPECT_EQ(u.Wybrany, 0);
    // A text not in the list: free text, the choices still offered.
    u = UlozEdytor(QStringLiteral("bardzo ładnie"), words);
    EXPECT_FALSE(u.TrybListy);
    EXPECT_EQ(u.Wpisy.size(), 3u);
    // No choices at all: free text with one empty entry.
    u = UlozEdytor(QString(), {});
    EXPECT_FALSE(u.TrybListy);
    EXPECT_EQ(u.Wpisy.size(), 1u);
    EXPECT_EQ(WpisZKodem(words, '6'), 1);
    EXPECT_EQ(WpisZKodem(words, 'x'), -1);
}

TEST_F(ViewFixture, HotFieldByPosition)
{
    const int name = field("nazwisko");
    ASSERT_GE(name, 0);
    const QRect r = m_view->ObszarPola(name);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(m_view->PoleWPunkcie(r.center()), name);
    // Edges belong to the field.
    EXPECT_EQ(m_view->PoleWPunkcie(r.topLeft()), name);
    EXPECT_EQ(m_view->PoleWPunkcie(r.bottomRight()), name);

    // A fixed text is found only with Kontur on.
    int fixed = -1;
    for (int i = 0; i < m_view->Strona()->Count(); ++i) {
        const TDokPole *p = m_view->Strona()->Pole(i);
        if (p && p->rodzaj == TRodzajPola::Tekst && p->edycja == "brak" && !p->nieDrukuj) {
            fixed = i;
            break;
        }
    }
    ASSERT_GE(fixed, 0);
    const QPoint inFixed = m_view->ObszarPola(fixed).center();
    EXPECT_NE(m_view->PoleWPunkcie(inFixed), fixed);
    m_view->UstawKontur(true);
    EXPECT_EQ(m_view->PoleWPunkcie(inFixed), fixed);

    // The mouse makes it hot; the edit lock stops the tracking.
    m_view->UstawKontur(false);
    QTest::mouseMove(m_view->viewport(), r.center());
    EXPECT_EQ(m_view->AktywnePole(), name);
    m_view->UstawBlokade(true);
    EXPECT_EQ(m_view->AktywnePole(), -1);
    QTest::mouseMove(m_view->viewport(), r.center() + QPoint(1, 0));
    EXPECT_EQ(m_view->AktywnePole(), -1);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(m_view->Edycja());
}

TEST_F(ViewFixture, TabWalksTheEditingOrderAndStoresOnLeave)
{
    TKolejnoscPol order;
    order.Zbuduj(m_view->Dokument());
    // The order holds fixed texts too; Tab visits only what can be edited.
    m_values.UstawStrone(m_view->Strona());
    TIntArray fields;
    for (int f : order.Kolejnosc(0))
        if (m_values.Edytowalne(f) && !m_view->Strona()->Pole(f)->nieDrukuj)
            fields.push_back(f);
    ASSERT_GE(fields.size(), 3u);

    // Tab on the view opens the first editable field of the order.
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_Tab);
    ASSERT_TRUE(m_view->Edycja());
    EXPECT_EQ(m_view->EdytowanePole(), fields[0]);

    QComboBox *combo = m_view->Lista();
    ASSERT_TRUE(combo->isVisible());
    combo->setEditText(QStringLiteral("Szkoła Podstawowa"));
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(m_view->EdytowanePole(), fields[1]);
    m_values.UstawStrone(m_view->Strona());
    EXPECT_EQ(FromWin1250(m_values.Wartosc(fields[0])), QStringLiteral("Szkoła Podstawowa"));

    QTest::keyClick(m_view->Lista(), Qt::Key_Backtab);
    EXPECT_EQ(m_view->EdytowanePole(), fields[0]);
    // Shift+Tab from the first wraps to the last.
    QTest::keyClick(m_view->Lista(), Qt::Key_Backtab);
    EXPECT_EQ(m_view->EdytowanePole(), fields.back());
    m_view->ZakonczEdycje();

    // Shift+Tab on the view starts at the end of the order.
    QTest::keyClick(m_view.get(), Qt::Key_Backtab);
    EXPECT_EQ(m_view->EdytowanePole(), fields.back());
}

TEST_F(ViewFixture, EscapeKeepsTheOldValueEnterStoresIt)
{
    const int name = field("sp_przed");
    ASSERT_GE(name, 0);
    m_view->EdytujOd(name, 0);
    ASSERT_TRUE(m_view->Edycja());
    m_values.UstawStrone(m_view->Strona());
    const std::string before = m_values.Wartosc(name);
    m_view->Lista()->setEditText(QStringLiteral("Kraków"));
    QTest::keyClick(m_view->Lista(), Qt::Key_Escape);
    EXPECT_FALSE(m_view->Edycja());
    m_values.UstawStrone(m_view->Strona());
    EXPECT_EQ(m_values.Wartosc(name), before);

    int returns = 0;
    QObject::connect(m_view.get(), &TOMDokument::returnPressed, [&] { ++returns; });
    m_view->EdytujOd(name, 0);
    m_view->Lista()->setEditText(QStringLiteral("Kraków"));
    QTest::keyClick(m_view->Lista(), Qt::Key_Return);
    EXPECT_FALSE(m_view->Edycja());
    EXPECT_EQ(returns, 1);
    m_values.UstawStrone(m_view->Strona());
    EXPECT_EQ(FromWin1250(m_values.Wartosc(name)), QStringLiteral("Kraków"));
}

// The one-line editor underlines a misspelt word in the fields of free text
// and not in names, places and dates, though one box serves them all.
TEST_F(ViewFixture, OneLineEditorChecksOnlyFreeTextFields)
{
    TestSpellChecker checker;
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    const std::pair<const char *, bool> cases[] = {
        {"sp_przed", true}, {"nazwisko", false}, {"w", false}, {"sp_po", true}, {"ur_dnia", false},
        {"szkola_w", false}, {"nie_otrzymal", true},
    };
    for (const auto &[name, checked] : cases) {
        SCOPED_TRACE(name);
        const int f = field(name);
        ASSERT_GE(f, 0);
        m_view->EdytujOd(f, 0);
        ASSERT_TRUE(m_view->Edycja());
        QLineEdit *line = m_view->Lista()->lineEdit();
        ASSERT_NE(line, nullptr);
        line->setText(QStringLiteral("wspułpracuje"));
        EXPECT_EQ(ShowsSpellingUnderline(*line), checked);
        line->setText(QStringLiteral("współpracuje"));
        EXPECT_FALSE(ShowsSpellingUnderline(*line));
        line->clear();
        m_view->ZakonczEdycje();
    }

    // A stored typo is underlined as soon as its field opens.
    SetValue(assessment()->values, "sp_po", "wspułpracuje");
    m_view->EdytujOd(field("sp_po"), 0);
    ASSERT_NE(m_view->Lista()->lineEdit(), nullptr);
    EXPECT_TRUE(ShowsSpellingUnderline(*m_view->Lista()->lineEdit()));
    m_view->ZakonczEdycje();

    // A field opened as a list and switched to free text (F5) gets a new
    // line, checked as well.
    m_view->UstawZdarzenieListy([](int, TListaWyboru &list) { list = {{QStringLiteral("Szkoła Podstawowa"), 0}}; });
    m_view->EdytujOd(field("sp_przed"), 0);
    ASSERT_TRUE(m_view->TrybListy());
    QTest::keyClick(m_view->Lista(), Qt::Key_F5);
    ASSERT_NE(m_view->Lista()->lineEdit(), nullptr);
    m_view->Lista()->lineEdit()->setText(QStringLiteral("wspułpracuje"));
    EXPECT_TRUE(ShowsSpellingUnderline(*m_view->Lista()->lineEdit()));
}

TEST_F(ViewFixture, ConfirmingAnUnchangedYearStillFillsItsPartner)
{
    SetValue(assessment()->values, "rokuszkolnym", "2025");
    SetValue(assessment()->values, "rokuszkolnym2", "");
    const int year = field("rokuszkolnym");
    const int partner = field("rokuszkolnym2");
    ASSERT_GE(year, 0);
    ASSERT_GE(partner, 0);
    m_view->EdytujOd(year, 0);
    ASSERT_TRUE(m_view->Edycja());
    QTest::keyClick(m_view->Lista(), Qt::Key_Return);
    EXPECT_FALSE(m_view->Edycja());
    m_values.UstawStrone(m_view->Strona());
    EXPECT_EQ(m_values.Wartosc(year), "2025");
    EXPECT_EQ(m_values.Wartosc(partner), "2026");
}

TEST_F(ViewFixture, ListModeAnyTextAndF5)
{
    m_view->UstawStrone(1);
    const int grade = field("religia");
    ASSERT_GE(grade, 0);
    m_view->UstawZdarzenieListy([](int, TListaWyboru &list) {
        list = {{QStringLiteral("dobry"), '4'}, {QStringLiteral("celujący"), '6'}};
    });
    m_view->EdytujOd(grade, 0);
    ASSERT_TRUE(m_view->Edycja());
    QComboBox *combo = m_view->Lista();
    EXPECT_TRUE(m_view->TrybListy());
    EXPECT_FALSE(combo->isEditable());
    // Typing a grade's code picks it.
    QTest::keyClick(combo, Qt::Key_6);
    EXPECT_EQ(combo->currentText(), QStringLiteral("celujący"));
    QTest::keyClick(combo, Qt::Key_X);
    EXPECT_EQ(combo->currentText(), QStringLiteral("celujący"));
    // Backspace clears the field.
    QTest::keyClick(combo, Qt::Key_Backspace);
    EXPECT_EQ(combo->currentIndex(), 0);
    // F5 switches to free text and back.
    QTest::keyClick(combo, Qt::Key_F5);
    EXPECT_FALSE(m_view->TrybListy());
    EXPECT_TRUE(combo->isEditable());
    QTest::keyClick(combo, Qt::Key_F5);
    EXPECT_TRUE(m_view->TrybListy());
    // "-- dowolny wpis --" empties the field and lets the teacher type.
    combo->setCurrentIndex(combo->count() - 1);
    emit combo->activated(combo->count() - 1);
    EXPECT_FALSE(m_view->TrybListy());
    EXPECT_TRUE(combo->currentText().isEmpty());
    combo->setEditText(QStringLiteral("bardzo dobry z plusem"));
    m_view->ZakonczEdycje();
    m_values.UstawStrone(m_view->Strona());
    EXPECT_EQ(FromWin1250(m_values.Wartosc(grade)), QStringLiteral("bardzo dobry z plusem"));

    // Opened again: the value is not in the list, so free text.
    m_view->EdytujOd(grade, 0);
    EXPECT_FALSE(m_view->TrybListy());
    EXPECT_EQ(m_view->Lista()->currentText(), QStringLiteral("bardzo dobry z plusem"));
}

TEST_F(ViewFixture, TextBlockEditorShiftEnterStoresEnterBreaksTheLine)
{
    m_view->UstawStrone(1);
    const int block = field("zachowanie");
    ASSERT_GE(block, 0);
    m_view->EdytujOd(block, 0);
    ASSERT_TRUE(m_view->Edycja());
    QPlainTextEdit *memo = m_view->Memo();
    ASSERT_TRUE(memo->isVisible());
    memo->setPlainText(QStringLiteral("Pierwsza"));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("Druga"));
    EXPECT_TRUE(m_view->Edycja());
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_FALSE(memo->toPlainText().contains(QLatin1Char('\t')));
    m_view->EdytujOd(block, 0);
    m_view->Memo()->moveCursor(QTextCursor::End);
    QTest::keyClick(m_view->Memo(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(m_view->Edycja());
    m_values.UstawStrone(m_view->Strona());
    EXPECT_EQ(FromWin1250(m_values.Wartosc(block)), QStringLiteral("Pierwsza\r\nDruga"));
}

TEST_F(ViewFixture, ARightClickInTheOpenEditorKeepsItOpenForItsMenu)
{
    // The text editor leaves a right-button press to the view; closing the
    // editor there made the spelling suggestions act on a closed editor.
    m_view->UstawStrone(1);
    const int block = field("obow_edukacyjne");
    ASSERT_GE(block, 0);
    m_view->EdytujOd(block, 0);
    ASSERT_TRUE(m_view->Edycja());
    QPlainTextEdit *memo = m_view->Memo();
    const QPoint inside = memo->viewport()->rect().center();
    QTest::mousePress(memo->viewport(), Qt::RightButton, {}, inside);
    QTest::mouseRelease(memo->viewport(), Qt::RightButton, {}, inside);
    EXPECT_TRUE(m_view->Edycja());
    EXPECT_TRUE(memo->isVisible());

    const QPoint beside = memo->geometry().topLeft() - QPoint(5, 5);
    ASSERT_TRUE(m_view->viewport()->rect().contains(beside));
    QTest::mousePress(m_view->viewport(), Qt::RightButton, {}, beside);
    EXPECT_FALSE(m_view->Edycja());
}

TEST_F(ViewFixture, OwnerCanHandleOrRefuseAnEdit)
{
    const int name = field("nazwisko");
    int asked = -1;
    m_view->UstawZdarzenieEdycji([&](int index, bool &handled, bool &blokada) {
        asked = index;
        handled = true;
    });
    m_view->UstawAktywnePole(name);
    EXPECT_TRUE(m_view->RozpocznijEdycje());
    EXPECT_EQ(asked, name);
    EXPECT_FALSE(m_view->Edycja());
    m_view->UstawZdarzenieEdycji([&](int, bool &, bool &blokada) { blokada = true; });
    EXPECT_FALSE(m_view->RozpocznijEdycje());
    EXPECT_FALSE(m_view->Edycja());
}

TEST_F(ViewFixture, ZoomAndRepaintsNeverReWrap)
{
    m_view->UstawStrone(1);
    Flush();
    m_view->viewport()->repaint();
    TMultilinia *layout = m_view->Rysownik().Uklad("obow_edukacyjne");
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->MaUlozenie());
    const auto before = layout->Linie().size();
    const TLinijka *first = layout->Linie().empty() ? nullptr : &layout->Linie().front();
    for (int zoom : {50, 200, 125}) {
        m_view->UstawZoom(zoom);
        m_view->viewport()->repaint();
        EXPECT_TRUE(layout->MaUlozenie());
        EXPECT_EQ(layout->Linie().size(), before);
        if (first)
            EXPECT_EQ(&layout->Linie().front(), first);
    }
}

TEST_F(ViewFixture, RepaintsOnlyWhatChanged)
{
    m_view->resize(1000, 500);
    Flush();
    m_view->viewport()->repaint();
    PaintSpy spy(m_view->viewport());

    // Scrolling by 20 pixels paints a strip of 20 pixels.
    m_view->UstawPrzesuniecie(QPoint(0, 20));
    Flush();
    ASSERT_GT(spy.events, 0);
    EXPECT_LE(spy.painted.boundingRect().height(), 24);

    // A new hot field repaints its guide lines, not the page.
    spy.painted = QRegion();
    const QRect r = m_view->ObszarPola(field("nazwisko"));
    QTest::mouseMove(m_view->viewport(), r.center());
    Flush();
    qint64 area = 0;
    for (const QRect &p : spy.painted)
        area += qint64(p.width()) * p.height();
    const QRect page = m_view->ObszarStrony();
    EXPECT_LT(area, qint64(page.width()) * page.height() / 5);

    // A stored edit repaints that field (and its overflow band) only.
    spy.painted = QRegion();
    m_view->EdytujOd(field("sp_przed"), 0);
    m_view->Lista()->setEditText(QStringLiteral("Szkoła"));
    m_view->ZakonczEdycje();
    Flush();
    const QRect w = m_view->ObszarPola(field("sp_przed"));
    EXPECT_TRUE(spy.painted.boundingRect().intersects(w));
    EXPECT_LT(spy.painted.boundingRect().height(), w.height() + 80);
}

TEST_F(ViewFixture, ATemplateIsCentredOnlyWhileTheViewIsNotScrolledSideways)
{
    const auto load = [this] {
        m_view->UstawDokument(LoadTemplateFile(ShippedFolder() + QStringLiteral("MENiS_I_1_2.xml")));
        m_view->UstawStrone(0);
    };
    m_view->UstawZoom(200);
    m_view->UstawPrzesuniecie(QPoint(0, 0));
    load();
    const int centred = m_view->Przesuniecie().x();
    EXPECT_GT(centred, 0) << "a page wider than the view starts centred";

    m_view->UstawPrzesuniecie(QPoint(centred / 3, 0));
    load();
    EXPECT_EQ(m_view->Przesuniecie().x(), centred / 3) << "loaded again, it stays where it was";
}

TEST_F(ViewFixture, WheelScrollsDragMovesThePage)
{
    m_view->resize(900, 400);
    Flush();
    m_view->PrzewinKolkiem(-120);
    EXPECT_EQ(m_view->Przesuniecie().y(), 12);
    m_view->PrzewinKolkiem(-1200);
    EXPECT_EQ(m_view->Przesuniecie().y(), 12 + 120);
    m_view->PrzewinKolkiem(10000);
    EXPECT_EQ(m_view->Przesuniecie().y(), 0);

    // Dragging outside a field moves the page with the mouse.
    const QPoint start(5, 300);
    ASSERT_EQ(m_view->PoleWPunkcie(start), -1);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 200), m_view->viewport()->mapToGlobal(QPointF(5, 200)),
        Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_view->viewport(), &move);
    EXPECT_EQ(m_view->Przesuniecie().y(), 100);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, QPoint(5, 200));
}

// The window's own text is drawn unshaped; the page, on the screen and on
// paper, is drawn with the shaping it is printed with, editors included.
TEST_F(ViewFixture, ThePageKeepsThePapersShapingWhileTheInterfaceDropsIt)
{
    const auto shaped = [](const QFont &font) { return !(font.styleStrategy() & QFont::PreferNoShaping); };
    const QFont applicationFont = QGuiApplication::font();
    const auto pageImage = [this] {
        TRysownikStrony painter;
        painter.UstawKatalogObrazow(ShippedFolder());
        painter.UstawDokument(m_view->Dokument());
        painter.UstawWartosci(&m_values);
        return RysujStroneDoObrazu(painter, 1, true, 150);
    };
    const QImage before = pageImage();

    UseUnshapedInterfaceText();
    TearDown();
    SetUp();
    QWidget window;
    const QWidget *caption = new QLabel(QStringLiteral("Świadectwo"), &window);
    EXPECT_FALSE(shaped(caption->font()));
    EXPECT_TRUE(shaped(m_view->viewport()->font()));

    m_view->UstawStrone(1);
    m_view->EdytujOd(field("zachowanie"), 0);
    ASSERT_TRUE(m_view->Edycja());
    EXPECT_TRUE(shaped(m_view->Memo()->font()));
    EXPECT_TRUE(shaped(m_view->Memo()->document()->defaultFont()));
    m_view->ZakonczEdycje();

    // Not one pixel of the page moves.
    EXPECT_EQ(pageImage(), before);

    QGuiApplication::setFont(applicationFont);
}
