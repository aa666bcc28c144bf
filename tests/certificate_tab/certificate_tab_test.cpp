// The certificate tab: template loading, paging and zoom, the providers it
// gives the view, the edit and list requests, the edit lock, annotation,
// positioning, the UCZ view, and the print commands' edge cases.

#include "TabFixture.h"

#include "certificate/ui/FieldMoveWindow.h"
#include "core/Win1250.h"
#include "interchange/Ucz.h"
#include "interchange/UczImport.h"
#include "mainwindow/certificate/CertificatePrintCommands.h"
#include "mainwindow/certificate/models/CertificateChoices.h"
#include "mainwindow/certificate/models/CertificateZoom.h"

#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace werdana;

namespace {

// Flattens a choice list into its display texts, in order, so the tests can use contains, size and
// equality on plain strings and ignore each entry's code character.
QStringList Texts(const TListaWyboru &list)
{
    QStringList texts;
    for (const TWpisListy &w : list)
        texts << w.Tekst;
    return texts;
}

} // namespace

// The zoom steps move between fixed levels: 110 goes in to 125 and out to 90, and 75 goes in to
// 90. At the ends, 200 does not go in and 50 does not go out.
TEST(CertificateZoomTest, StepsAndEnds)
{
    EXPECT_EQ(ZoomIn(110), 125);
    EXPECT_EQ(ZoomOut(110), 90);
    EXPECT_EQ(ZoomIn(200), 200);
    EXPECT_EQ(ZoomOut(50), 50);
    EXPECT_EQ(ZoomIn(75), 90);
    // With two pages, 5 and -1 both give page 1, and with no pages the result is -1. Page 0 has no
    // previous page, and page 1 of two has no next one.
    EXPECT_EQ(PageWithin(5, 2), 1);
    EXPECT_EQ(PageWithin(-1, 2), 1);
    EXPECT_EQ(PageWithin(0, 0), -1);
    EXPECT_FALSE(CanGoToPreviousPage(0));
    EXPECT_TRUE(CanGoToNextPage(0, 2));
    EXPECT_FALSE(CanGoToNextPage(1, 2));
}

// The word list for a grade follows the student's sex. A girl gets only the feminine forms, 12
// entries in all, while with no student the list holds 16.
TEST(CertificateChoicesTest, GradeWordsFollowTheStudentsSex)
{
    TUczen girl, boy;
    girl.sex = SexFemale;
    boy.sex = SexMale;
    const QStringList forGirl = Texts(CertificateFieldChoices("ocena", "oceny", "religia", &girl));
    EXPECT_TRUE(forGirl.contains(QStringLiteral("nieklasyfikowana")));
    EXPECT_TRUE(forGirl.contains(QStringLiteral("zwolniona")));
    EXPECT_TRUE(forGirl.contains(QStringLiteral("uczęszczała")));
    EXPECT_TRUE(forGirl.contains(QStringLiteral("nie uczęszczała")));
    EXPECT_FALSE(forGirl.contains(QStringLiteral("nieklasyfikowany")));
    EXPECT_FALSE(forGirl.contains(QStringLiteral("uczęszczał")));
    EXPECT_EQ(forGirl.size(), 12);
    const QStringList forBoy = Texts(CertificateFieldChoices("ocena", "oceny", "religia", &boy));
    EXPECT_TRUE(forBoy.contains(QStringLiteral("nie uczęszczał")));
    EXPECT_FALSE(forBoy.contains(QStringLiteral("zwolniona")));
    EXPECT_EQ(Texts(CertificateFieldChoices("ocena", "", "x", nullptr)).size(), 16);
    // Each word carries the character that picks it.
    const TListaWyboru grades = CertificateFieldChoices("ocena", "", "x", &girl);
    // WpisZKodem returns the index of the entry whose code is 'k', so typing that character in the
    // editor picks the feminine word here.
    EXPECT_EQ(grades[WpisZKodem(grades, 'k')].Tekst, QStringLiteral("nieklasyfikowana"));
    EXPECT_EQ(Texts(CertificateFieldChoices("ocena_zach", "", "x", &boy)).last(), QStringLiteral("wzorowe"));
}

// Which list is offered depends on the field name and, for some names, on the format string. With
// the format "we", the name is ignored and two endings are offered, and a name with no list gives
// an empty one.
TEST(CertificateChoicesTest, ListsByFieldNameAndFormat)
{
    const TListaWyboru woj = CertificateFieldChoices("tekst", "strona1", "woj", nullptr);
    // The list for "woj" has 17 entries, and the first is empty, so the field can be cleared from
    // the list.
    EXPECT_EQ(woj.size(), 17u);
    EXPECT_TRUE(woj[0].Tekst.isEmpty());
    EXPECT_EQ(Texts(CertificateFieldChoices("tekst", "", "promocja_do_klasy", nullptr)).last(),
        QStringLiteral("czwartej"));
    EXPECT_EQ(Texts(CertificateFieldChoices("tekst", "", "do_klasy", nullptr)).size(), 3);
    EXPECT_EQ(Texts(CertificateFieldChoices("tekst", "we", "cokolwiek", nullptr)),
        (QStringList{QStringLiteral("(e)"), QStringLiteral("e")}));
    EXPECT_EQ(Texts(CertificateFieldChoices("tekst", "", "promocje", nullptr)),
        (QStringList{QStringLiteral("ę"), QStringLiteral("i")}));
    EXPECT_EQ(Texts(CertificateFieldChoices("tekst", "", "nie_otrzymal", nullptr)), QStringList{QStringLiteral("nie")});
    EXPECT_TRUE(CertificateFieldChoices("tekst", "", "inne", nullptr).empty());
}

TEST_F(TabFixture, MissingSchoolTemplateFallsBackToTheMinistryOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(ShippedFolder() + QStringLiteral("MENiS_I_1_2.xml"),
        folder.filePath(QStringLiteral("MENiS_I_1_2.xml"))));
    // Set 1 asks for the school template, but this folder holds only the ministry file.
    Cfg().zestawWzorow = 1;
    m_tab->setTemplateFolder(folder.path());
    EXPECT_EQ(m_tab->loadedTemplateFile(), QStringLiteral("MENiS_I_1_2.xml"));
    // The fallback also writes set 0 back into the configuration, so later loads do not ask for
    // the missing file again.
    EXPECT_EQ(Cfg().zestawWzorow, 0);

    // With the school template there, set 1 loads it.
    Cfg().zestawWzorow = 1;
    m_tab->setTemplateFolder(ShippedFolder());
    EXPECT_TRUE(m_tab->reloadTemplate());
    EXPECT_EQ(m_tab->loadedTemplateFile(), QString::fromUtf8("wzór_szkolny.xml"));
    // Set 7 also loads successfully, and afterwards the configured set reads 0.
    Cfg().zestawWzorow = 7;
    EXPECT_TRUE(m_tab->loadTemplate());
    EXPECT_EQ(Cfg().zestawWzorow, 0);
}

TEST_F(TabFixture, UnreadableTemplateIsReportedAndTheOldOneStays)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("MENiS_I_1_2.xml")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file stops in the middle of an attribute, so parsing it must fail.
    broken.write("<dokument><rozmiar x=");
    broken.close();
    // The document pointer is kept so the test can show that the failed load left the same
    // document object in the view.
    const TDokDokument *before = view()->Dokument();
    MessageRecorder messages;
    m_tab->setTemplateFolder(folder.path());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Błąd otwarcia wzoru dokumentu"));
    EXPECT_EQ(view()->Dokument(), before);
}

// The shipped template has two pages, which is why PageNext is disabled on page 1.
TEST_F(TabFixture, PagingAndZoomCommands)
{
    EXPECT_EQ(m_tab->pageIndex(), 0);
    EXPECT_FALSE(action("PagePrevious")->isEnabled());
    EXPECT_TRUE(action("PageNext")->isEnabled());
    action("PageNext")->trigger();
    EXPECT_EQ(view()->NrStrony(), 1);
    EXPECT_TRUE(action("PagePrevious")->isEnabled());
    EXPECT_FALSE(action("PageNext")->isEnabled());
    // Asking for page 9 clamps to the last page, index 1, instead of leaving the view on a missing
    // page.
    m_tab->showPage(9);
    EXPECT_EQ(m_tab->pageIndex(), 1);

    // The zoom is set directly before each command, so every step starts from a known level and
    // lands on the levels checked by the zoom test.
    view()->UstawZoom(110);
    action("ZoomIn")->trigger();
    EXPECT_EQ(view()->Zoom(), 125);
    view()->UstawZoom(110);
    action("ZoomOut")->trigger();
    EXPECT_EQ(view()->Zoom(), 90);
    view()->UstawZoom(200);
    action("ZoomIn")->trigger();
    EXPECT_EQ(view()->Zoom(), 200);
    action("ZoomSet100")->trigger();
    EXPECT_EQ(view()->Zoom(), 100);
}

// The view is always given a provider: with no student it gets the tab's empty values, so nothing
// is hatched and printing is disabled.
TEST_F(TabFixture, ProvidersFollowTheSelection)
{
    // Group node only: a blank certificate that cannot be edited.
    EXPECT_EQ(view()->Wartosci(), &m_tab->emptyValues());
    EXPECT_FALSE(action("Drukuj")->isEnabled());
    EXPECT_FALSE(view()->KreskujPola());
    selectGirl();
    // Selecting a student switches the view to the group values for that student, and hatching
    // then follows the configuration's kreskowanie flag.
    EXPECT_EQ(view()->Wartosci(), &m_tab->groupValues());
    EXPECT_TRUE(action("Drukuj")->isEnabled());
    EXPECT_TRUE(action("FormatTekstuSw")->isEnabled());
    EXPECT_EQ(view()->KreskujPola(), Cfg().kreskowanie);
    EXPECT_EQ(m_tab->groupValues().Uczen(), girl());
    // Clearing the current student switches back to the empty values and disables the format
    // command.
    m_document.setCurrentStudent(nullptr);
    EXPECT_EQ(view()->Wartosci(), &m_tab->emptyValues());
    EXPECT_FALSE(action("FormatTekstuSw")->isEnabled());
}

TEST_F(TabFixture, AnImportIntoTheGroupShowsItsTextsAndFontsAtOnce)
{
    selectGirl();
    m_tab->showPage(1);
    // grab() renders the widget, so the page painter has laid out its text blocks before Uklad is
    // looked up.
    view()->grab();
    const werdana::TMultilinia *layout = view()->Rysownik().Uklad("obow_edukacyjne");
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(view()->ZnajdzFormat("opis_memo"), nullptr);
    // The font is checked to differ from 15 pt first; otherwise the check after the import would
    // prove nothing.
    ASSERT_NE(view()->ZnajdzFormat("opis_memo")->Czcionka().pointSize(), 15);

    // An import writes into the group and then tells that something, for
    // someone, changed.
    TUczUczen record;
    record.wersja = -6;
    // The size is given as 15 * 25, which is 375, and after the import the font reads 15 points.
    record.czcionki[1] = {"Liberation Serif", 15 * 25, 0};
    record.listy[1] = {group_fixture::w("Zaimportowany opis.")};
    ImportujUczDoOceny(*girl(), *assessment(), view()->Dokument(), record);
    // The change notice carries no student and no values; the second grab must still show both the
    // new font and the new text without the student being selected again.
    m_document.certificateValuesEdited(nullptr, nullptr);
    view()->grab();

    EXPECT_EQ(view()->ZnajdzFormat("opis_memo")->Czcionka().pointSize(), 15);
    QStringList lines;
    // The lines are joined and trimmed so that the check does not depend on where the text wraps.
    for (const TLinijka &line : layout->Linie())
        lines << line.Tekst();
    EXPECT_EQ(lines.join(QLatin1Char(' ')).trimmed(), QStringLiteral("Zaimportowany opis."));
}

TEST_F(TabFixture, StoredValueMarksTheGroupModified)
{
    selectGirl();
    m_document.setModified(false);
    const int school = field("sp_przed");
    // EdytujOd opens the field's editor; ending the edit stores the typed text, and the stored
    // value must mark the document modified.
    view()->EdytujOd(school, 0);
    ASSERT_TRUE(view()->Edycja());
    view()->Lista()->setEditText(QStringLiteral("Szkoła Podstawowa"));
    view()->ZakonczEdycje();
    EXPECT_TRUE(m_document.modified());
}

// The list comes from the tab's list request for the selected student, so a girl is offered
// feminine forms. The editor appends the "any entry" item last.
TEST_F(TabFixture, ListRequestOffersTheWordsOfTheStudent)
{
    selectGirl();
    m_tab->showPage(1);
    const int grade = field("religia");
    ASSERT_GE(grade, 0);
    view()->EdytujOd(grade, 0);
    ASSERT_TRUE(view()->Edycja());
    QStringList offered;
    for (int i = 0; i < view()->Lista()->count(); ++i)
        offered << view()->Lista()->itemText(i);
    EXPECT_TRUE(offered.contains(QStringLiteral("zwolniona")));
    EXPECT_FALSE(offered.contains(QStringLiteral("zwolniony")));
    EXPECT_EQ(offered.last(), QStringLiteral("-- dowolny wpis --"));
    view()->ZakonczEdycje();
}

TEST_F(TabFixture, StudentDataFieldOpensTheStudentDialog)
{
    selectGirl();
    TUczen *opened = nullptr;
    // The opener is replaced by a lambda that records the student it is asked to show, so no
    // dialog appears.
    m_tab->setStudentDialogOpener([&](TUczen *student) { opened = student; });
    view()->UstawAktywnePole(field("nazwisko"));
    // A student data field hands the edit to the dialog: RozpocznijEdycje reports success, but no
    // in-place editor is open.
    EXPECT_TRUE(view()->RozpocznijEdycje());
    EXPECT_EQ(opened, girl());
    EXPECT_FALSE(view()->Edycja());
    // A field of the class is edited in place.
    opened = nullptr;
    view()->EdytujOd(field("sp_przed"), 0);
    EXPECT_EQ(opened, nullptr);
    EXPECT_TRUE(view()->Edycja());
    view()->ZakonczEdycje();
}

TEST_F(TabFixture, EditLockAndAnnotation)
{
    selectGirl();
    // BlokadaEdycji toggles both the view's lock and the action's checked state. A second trigger
    // releases the lock.
    action("BlokadaEdycji")->trigger();
    EXPECT_TRUE(view()->Zablokowana());
    EXPECT_TRUE(action("BlokadaEdycji")->isChecked());
    action("BlokadaEdycji")->trigger();
    EXPECT_FALSE(view()->Zablokowana());

    const bool before = girl()->annotation;
    m_document.setModified(false);
    // With a student selected, the switch flips that student's annotation and marks the document
    // modified.
    action("PrzelaczAdnotacje")->trigger();
    EXPECT_NE(girl()->annotation, before);
    EXPECT_TRUE(m_document.modified());

    // With the group node selected and no UCZ file shown nothing changes.
    m_document.setCurrentStudent(nullptr);
    m_document.setModified(false);
    const bool boyBefore = boy()->annotation;
    action("PrzelaczAdnotacje")->trigger();
    // With no student selected, the girl keeps her flipped value, the boy keeps his, and the
    // document stays unmodified.
    EXPECT_EQ(girl()->annotation, !before);
    EXPECT_EQ(boy()->annotation, boyBefore);
    EXPECT_FALSE(m_document.modified());
}

TEST_F(TabFixture, PositioningModeMovesFieldsOnlyOnPreprintedForms)
{
    selectGirl();
    QAction *mode = action("TrybPozycjonowania");
    ASSERT_TRUE(mode->isEnabled());
    // The global offset is disabled until positioning mode is turned on.
    EXPECT_FALSE(action("SetGlobalOffset")->isEnabled());
    mode->setChecked(true);
    EXPECT_TRUE(view()->Pozycjonowanie());
    EXPECT_TRUE(action("SetGlobalOffset")->isEnabled());
    EXPECT_TRUE(action("PierwotnePozycje")->isEnabled());

    const int name = field("nazwisko");
    {
        // When printing on guilloche forms, a field cannot be moved. An information message is
        // shown instead, no move window opens and no change is counted.
        Cfg().drukNaGiloszu = true;
        MessageRecorder messages;
        view()->UstawAktywnePole(name);
        EXPECT_FALSE(view()->RozpocznijEdycje());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));
        EXPECT_FALSE(m_tab->moveWindow()->isVisible());
        EXPECT_EQ(m_tab->positions().LiczbaZmian(), 0);
    }
    // On plain paper, activating a field in positioning mode opens the move window for that field
    // instead of an editor.
    Cfg().drukNaGiloszu = false;
    view()->UstawAktywnePole(name);
    view()->RozpocznijEdycje();
    EXPECT_TRUE(m_tab->moveWindow()->isVisible());
    EXPECT_EQ(m_tab->moveWindow()->Indeks(), name);
    EXPECT_FALSE(view()->Edycja());

    // Moving all fields, then restoring them.
    action("SetGlobalOffset")->trigger();
    // Index -1 in the move window means the offset applies to every field on the page.
    EXPECT_EQ(m_tab->moveWindow()->Indeks(), -1);
    // The offset is typed with a decimal comma; 2,5 becomes 25, in the same tenths of a millimetre
    // as the template sizes.
    m_tab->moveWindow()->OffsetX()->setText(QStringLiteral("2,5"));
    // setText does not emit editingFinished, so the signal is emitted by hand to make the window
    // apply the value.
    emit m_tab->moveWindow()->OffsetX()->editingFinished();
    EXPECT_EQ(m_tab->positions().PrzesuniecieBiezacejStrony(), QPoint(25, 0));
    // PierwotnePozycje removes the page offset again, back to (0, 0).
    action("PierwotnePozycje")->trigger();
    EXPECT_EQ(m_tab->positions().PrzesuniecieBiezacejStrony(), QPoint(0, 0));

    // Leaving positioning mode hides the move window and disables the offset command.
    mode->setChecked(false);
    EXPECT_FALSE(action("SetGlobalOffset")->isEnabled());
    EXPECT_FALSE(m_tab->moveWindow()->isVisible());
}

TEST_F(TabFixture, UczViewEnterAndLeave)
{
    // The document is closed first, so no group values can be in play while the UCZ view is shown.
    m_document.close();
    auto record = std::make_unique<TUczUczen>();
    record->wersja = -6;
    record->imie = group_fixture::w("Ola");
    record->nazwisko = group_fixture::w("Lis");
    // enterUczView takes ownership of the record through the unique_ptr, and the view then reads
    // its values from the tab's uczValues.
    m_tab->enterUczView(std::move(record));
    EXPECT_TRUE(m_tab->inUczView());
    EXPECT_EQ(view()->Wartosci(), &m_tab->uczValues());
    for (const char *name : {"Drukuj", "FormatTekstuSw", "ZamknijUCZ", "PrzelaczAdnotacje"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    // The annotation switch changes the record's flag only.
    const bool before = m_tab->uczValues().Adnotacja();
    // In the UCZ view the annotation switch flips only the record's Adnotacja; there is no group
    // to mark modified.
    action("PrzelaczAdnotacje")->trigger();
    EXPECT_NE(m_tab->uczValues().Adnotacja(), before);

    // ZamknijUCZ returns the view to the empty values with hatching off, and disables the four
    // commands that the UCZ view enabled.
    action("ZamknijUCZ")->trigger();
    EXPECT_FALSE(m_tab->inUczView());
    EXPECT_EQ(view()->Wartosci(), &m_tab->emptyValues());
    EXPECT_FALSE(view()->KreskujPola());
    for (const char *name : {"Drukuj", "FormatTekstuSw", "ZamknijUCZ", "PrzelaczAdnotacje"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
}

TEST_F(TabFixture, OpeningAGroupLeavesTheUczView)
{
    m_document.close();
    auto record = std::make_unique<TUczUczen>();
    m_tab->enterUczView(std::move(record));
    ASSERT_TRUE(m_tab->inUczView());
    // Adopting a group must leave the UCZ view without an explicit close.
    m_document.adopt(group_fixture::richGroup(), QString());
    EXPECT_FALSE(m_tab->inUczView());
}

TEST_F(TabFixture, PrintingWithoutPrintersSaysSo)
{
    selectGirl();
    MessageRecorder messages;
    // The printer check is forced to report no printers, so the command must warn and stop before
    // the print dialog.
    m_tab->printCommands()->setPrinterCheck([] { return false; });
    bool dialogShown = false;
    // The assignment both records that the dialog was called and gives the lambda its true result.
    m_tab->printCommands()->setPrintDialog([&](QPrinter &) { return dialogShown = true; });
    action("Drukuj")->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Brak zainstalowanych drukarek."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Nie można drukować"));
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_FALSE(dialogShown);
}

TEST_F(TabFixture, SavingAPageAsPdfSuggestsTheStudentAndThePage)
{
    QString suggested;
    m_tab->printCommands()->setPdfFileDialog([&](const QString &name) {
        suggested = name;
        return QString();
    });
    selectGirl();
    // The page is shown 1-based in the name, so index 1 is "strona 2".
    action("PageNext")->trigger();
    action("ZapiszStronePdf")->trigger();
    // Only the file name is compared, so the folder placed in front of the suggestion does not
    // matter.
    EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("Kowalska Zofia - świadectwo, strona 2.pdf"));

    // Names are file names too: a slash in one makes no folder.
    girl()->pd(werdana::PdNazwisko) = "Nowak/Kowalska";
    // The slash in the surname becomes an underscore, so the suggested name cannot point into a
    // subfolder.
    action("PagePrevious")->trigger();
    action("ZapiszStronePdf")->trigger();
    EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("Nowak_Kowalska Zofia - świadectwo, strona 1.pdf"));

    // Without a student, the name drops the student part and keeps only the document and the page.
    m_document.setCurrentStudent(nullptr);
    action("ZapiszStronePdf")->trigger();
    EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("świadectwo, strona 1.pdf"));
}

TEST_F(TabFixture, BlankPageLeavesTheFilledCertificateOnScreen)
{
    selectGirl();
    // Positioning is turned on beforehand so the test can show that the blank print switches it
    // off only for its own run.
    action("TrybPozycjonowania")->setChecked(true);
    TWartoscPola *during = nullptr;
    bool hatchDuring = true, positioningDuring = true;
    m_tab->printCommands()->setPrinterCheck([] { return true; });
    // The dialog lambda samples the view while printing is under way: empty values, no hatching
    // and no positioning.
    m_tab->printCommands()->setPrintDialog([&](QPrinter &) {
        during = view()->Wartosci();
        hatchDuring = view()->KreskujPola();
        positioningDuring = view()->Pozycjonowanie();
        return false;
    });
    action("DrukPustegoSwiad")->trigger();
    EXPECT_EQ(during, &m_tab->emptyValues());
    EXPECT_FALSE(hatchDuring);
    EXPECT_FALSE(positioningDuring);
    // After the dialog returns false, the view is back on the group values, hatching follows the
    // configuration again and positioning is still on.
    EXPECT_EQ(view()->Wartosci(), &m_tab->groupValues());
    EXPECT_EQ(view()->KreskujPola(), Cfg().kreskowanie);
    EXPECT_TRUE(view()->Pozycjonowanie());
}
