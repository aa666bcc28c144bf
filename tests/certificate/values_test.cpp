/*
 * Tests the field-value provider TWartoscPolaDoku, which answers for each slot of a certificate
 * page with a value built from the student's personal data, a stored per-student or per-class
 * value, or the template's fixed text, and which can write values back. Each test builds a page
 * with MakePage, sets the student and assessment with UstawKontekst, then the page with
 * UstawStrone, and reads or writes slots by index. Tests change the global Cfg(), which the
 * fixture saves and restores around each test. Expected strings go through W so they compare in
 * Windows-1250, the encoding the provider returns.
 */
#include "certificate/Values.h"
#include "certificate/Template.h"

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/Group.h"

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Turns a UTF-8 literal into Windows-1250 bytes, so Polish letters compare equal to the provider's
// values.
std::string W(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

// A page whose slot i holds a field described by (name, scope, kind, edycja, template text).
struct Slot
{
    const char *nazwa;
    const char *zakres = "";
    TRodzajPola rodzaj = TRodzajPola::Tekst;
    const char *edycja = "tekst";
    const char *tekst = "";
};

// A slot whose nazwa is null becomes a null field at that index, as EditableFields uses for slot
// 4; every other slot's template text is stored in Windows-1250.
std::unique_ptr<TDokStrona> MakePage(const std::vector<Slot> &fields)
{
    auto page = std::make_unique<TDokStrona>();
    for (const Slot &s : fields) {
        if (!s.nazwa) {
            page->pola.push_back(nullptr);
            continue;
        }
        auto pole = std::make_unique<TDokPole>();
        pole->nazwa = s.nazwa;
        pole->zakres = s.zakres;
        pole->rodzaj = s.rodzaj;
        pole->edycja = s.edycja;
        pole->tekst = W(s.tekst);
        page->pola.push_back(std::move(pole));
    }
    return page;
}

class ValuesTest : public ::testing::Test
{
protected:
    // The student's data drive the expected values in PersonalData: voivodeship 5 is expected as
    // "łódzkie" and the date 2015-09-03 as "3 września".
    void SetUp() override
    {
        m_saved = Cfg();
        m_student.Numer = 1;
        m_student.pd(PdNazwisko) = W("Kowalska");
        m_student.pd(PdImie) = W("Zofia");
        m_student.pd(PdDrugieImie) = W("Maria");
        m_student.pd(PdMiejsceUrodzenia) = W("Łódź");
        m_student.pd(PdDataUrodzenia) = "2015-09-03";
        m_student.pd(PdNrEwidencyjny) = "12/2021";
        m_student.pd(PdNrWDzienniku) = "7";
        m_student.sex = SexFemale;
        m_student.voivodeship = 5;
        m_other.Numer = 2;
        m_assessment.Numer = 4;
    }
    // Restores the configuration so settings such as numerNaSwiadectwie do not leak into the next
    // test.
    void TearDown() override { Cfg() = m_saved; }

    // The value of a one-field page for the student.
    std::string ValueOf(const char *nazwa, const char *zakres = "uczen")
    {
        // The page lives only for this call; the value is returned as a std::string, so it
        // outlives the page.
        auto page = MakePage({{nazwa, zakres}});
        m_provider.UstawKontekst(&m_student, &m_assessment);
        m_provider.UstawStrone(page.get());
        return m_provider.Wartosc(0);
    }

    ConfigVariables m_saved;
    TUczen m_student, m_other;
    TOcena m_assessment;
    TWartoscPolaDoku m_provider;
};

// With default settings "numer" gives the registration number "12/2021". Setting
// numerNaSwiadectwie to 0 gives the journal number "7", and 2 gives nothing. wiodaceZero pads the
// day to "03", drugieImie adds the second name, and voivodeship 0 gives an empty "woj".
TEST_F(ValuesTest, PersonalData)
{
    const struct { const char *nazwa; const char *value; } girl[] = {
        {"nazwisko", "Zofia Kowalska"}, {"urodzon", "a"}, {"uczeszczal", "a"}, {"otrzymal", "a"},
        {"ur_dnia", "3 września"}, {"ur_rok", "2015"}, {"w", "Łódź"}, {"woj", "łódzkie"}, {"numer", "12/2021"}};
    for (const auto &c : girl)
        EXPECT_EQ(ValueOf(c.nazwa), W(c.value)) << c.nazwa;

    m_student.sex = SexMale;
    m_student.voivodeship = 0;
    Cfg().drugieImie = true;
    Cfg().wiodaceZero = true;
    Cfg().numerNaSwiadectwie = 0;
    const struct { const char *nazwa; const char *value; } boy[] = {
        {"nazwisko", "Zofia Maria Kowalska"}, {"urodzon", "y"}, {"realizowal", "-"}, {"ukonczyl", "-"},
        {"ur_dnia", "03 września"}, {"woj", ""}, {"numer", "7"}};
    for (const auto &c : boy)
        EXPECT_EQ(ValueOf(c.nazwa), W(c.value)) << c.nazwa;

    Cfg().numerNaSwiadectwie = 2;
    EXPECT_EQ(ValueOf("numer"), "");
    // A second name that is not given leaves no double space.
    m_student.pd(PdDrugieImie).clear();
    EXPECT_EQ(ValueOf("nazwisko"), W("Zofia Kowalska"));
}

// When a value cannot be built, the stored value is used instead. Examples are month 13, a date
// with no day, voivodeship 17 or -1, or an unknown sex. A name with no stored value gives "".
TEST_F(ValuesTest, PersonalDataThatCannotBeBuiltFallsBackToTheStoredValue)
{
    auto &stored = StudentCertificateData(m_student, m_assessment.Numer, true)->values;
    SetValue(stored, "ur_dnia", "zapisane");
    SetValue(stored, "woj", "zapisane");
    SetValue(stored, "urodzon", "zapisane");
    SetValue(stored, "inne", "zapisane");

    m_student.pd(PdDataUrodzenia) = "2015-13-03";
    EXPECT_EQ(ValueOf("ur_dnia"), "zapisane");
    m_student.pd(PdDataUrodzenia) = "2015-09";
    EXPECT_EQ(ValueOf("ur_dnia"), "zapisane");
    m_student.voivodeship = 17;
    EXPECT_EQ(ValueOf("woj"), "zapisane");
    m_student.voivodeship = -1;
    EXPECT_EQ(ValueOf("woj"), "zapisane");
    m_student.sex = SexUnknown;
    EXPECT_EQ(ValueOf("urodzon"), "zapisane");
    EXPECT_EQ(ValueOf("inne"), "zapisane");        // no personal-data rule for this name
    EXPECT_EQ(ValueOf("nieznane"), "");
    // Without the student scope the personal data are not used.
    EXPECT_EQ(ValueOf("w", ""), "");
}

// A "klasa" value written for one student is read back for another, while the per-student block is
// not shared.
TEST_F(ValuesTest, ClassScopeIsSharedByTheWholeClass)
{
    auto page = MakePage({{"uchwala_rady_dnia", "klasa"}, {"zachowanie", "", TRodzajPola::Blok}});
    m_provider.UstawKontekst(&m_student, &m_assessment);
    m_provider.UstawStrone(page.get());
    m_provider.UstawWartosc(0, "20 czerwca");
    m_provider.UstawWartosc(1, W("Zofia jest uprzejma."));

    m_provider.UstawKontekst(&m_other, &m_assessment);
    m_provider.UstawStrone(page.get());
    EXPECT_EQ(m_provider.Wartosc(0), "20 czerwca");
    EXPECT_EQ(m_provider.Wartosc(1), "");
    // a record with the student defaults was made for the other student
    ASSERT_NE(StudentCertificateData(m_other, m_assessment.Numer), nullptr);
    EXPECT_EQ(GetValue(StudentCertificateData(m_other, m_assessment.Numer)->values, "promocje"), W("ę"));

    // Without a student class values are still found, per-student ones are not.
    m_provider.UstawKontekst(nullptr, &m_assessment);
    m_provider.UstawStrone(page.get());
    EXPECT_EQ(m_provider.Wartosc(0), "20 czerwca");
    EXPECT_EQ(m_provider.Wartosc(1), "");
    EXPECT_FALSE(m_provider.Edytowalne(0));
    EXPECT_EQ(GetValue(m_assessment.values, "uchwala_rady_dnia"), "20 czerwca");
}

// Writing one half of the school year sets the other to the neighbouring year, for example 2004
// gives 2005 and 2010 gives 2009. The return value tells whether the partner was changed. The
// change event fires whenever the field's own value changes, so it does not fire for an unchanged
// write, but it does fire for "abc".
TEST_F(ValuesTest, SchoolYearHalvesFollowEachOther)
{
    auto page = MakePage({{"rokuszkolnym"}, {"rokuszkolnym2"}});
    m_provider.UstawKontekst(&m_student, &m_assessment);
    m_provider.UstawStrone(page.get());
    int changes = 0;
    m_provider.UstawZdarzenieZmiany([&](TWartoscPola *sender) {
        EXPECT_EQ(sender, &m_provider);
        ++changes;
    });

    EXPECT_TRUE(m_provider.UstawWartosc(0, "2004"));
    EXPECT_EQ(m_provider.Wartosc(1), "2005");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(m_provider.UstawWartosc(0, "2004"));  // nothing changed
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(m_provider.UstawWartosc(1, "2010"));
    EXPECT_EQ(m_provider.Wartosc(0), "2009");
    EXPECT_EQ(changes, 2);

    // Text that is not a number changes only the field itself.
    EXPECT_FALSE(m_provider.UstawWartosc(0, "abc"));
    EXPECT_EQ(m_provider.Wartosc(1), "2010");
    EXPECT_EQ(changes, 3);
    // A partner holding text that is not a number is left alone.
    EXPECT_FALSE(m_provider.UstawWartosc(1, "2005"));
    EXPECT_EQ(m_provider.Wartosc(0), "abc");

    // With an empty partner the partner is filled in.
    auto &values = StudentCertificateData(m_student, m_assessment.Numer, true)->values;
    // An empty partner is filled too: "-1" gives "0".
    SetValue(values, "rokuszkolnym2", "");
    EXPECT_TRUE(m_provider.UstawWartosc(0, "-1"));
    EXPECT_EQ(m_provider.Wartosc(1), "0");
}

// "numer" writes into the student's personal data instead of the certificate values. By default it
// writes the registration number, and with numerNaSwiadectwie 0 the journal number. No partner
// changes, so the result is false, though the event fires each time.
TEST_F(ValuesTest, NumberFieldWritesTheStudentsNumber)
{
    auto page = MakePage({{"numer", "uczen"}});
    m_provider.UstawKontekst(&m_student, &m_assessment);
    m_provider.UstawStrone(page.get());
    int changes = 0;
    m_provider.UstawZdarzenieZmiany([&](TWartoscPola *) { ++changes; });

    EXPECT_FALSE(m_provider.UstawWartosc(0, "99/2022"));
    EXPECT_EQ(m_student.pd(PdNrEwidencyjny), "99/2022");
    Cfg().numerNaSwiadectwie = 0;
    m_provider.UstawWartosc(0, "12");
    EXPECT_EQ(m_student.pd(PdNrWDzienniku), "12");
    EXPECT_EQ(m_provider.Wartosc(0), "12");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(GetValue(StudentCertificateData(m_student, m_assessment.Numer, true)->values, "numer"), "");
}

// The annotation slots follow the student's annotation flag. When it is off, the slot is not
// editable and shows the template text. When it is on, the slots show adnotacja1 and adnotacja2
// from the configuration.
TEST_F(ValuesTest, AnnotationFollowsTheStudentsSwitch)
{
    auto page = MakePage({{"adnotacja_1", "", TRodzajPola::Tekst, "tekst", "szablon"}, {"adnotacja_2"}});
    m_provider.UstawKontekst(&m_student, &m_assessment);
    m_provider.UstawStrone(page.get());

    m_student.annotation = false;
    EXPECT_FALSE(m_provider.Edytowalne(0));
    EXPECT_EQ(m_provider.Wartosc(0), "");
    EXPECT_EQ(m_provider.TekstPola(0), "szablon");  // not editable: the template's text

    m_student.annotation = true;
    EXPECT_TRUE(m_provider.Edytowalne(0));
    EXPECT_EQ(m_provider.TekstPola(0), ToWin1250(Cfg().adnotacja1));
    EXPECT_EQ(m_provider.TekstPola(1), ToWin1250(Cfg().adnotacja2));
}

// Editability depends on the slot's kind and edycja. "tekst", an empty edycja on a block, and
// "ocena" can be edited. "brak", an image, and a null slot cannot. The three provider classes
// agree, and an index past the end is not editable.
TEST_F(ValuesTest, EditableFields)
{
    auto page = MakePage({{"a"}, {"b", "", TRodzajPola::Tekst, "brak", "Świadectwo"},
        {"c", "", TRodzajPola::Blok, ""}, {"d", "", TRodzajPola::Obraz}, {nullptr}, {"f", "", TRodzajPola::Tekst, "ocena"}});
    const bool expected[] = {true, false, true, false, false, true};

    TWartoscPola plain;
    plain.UstawStrone(page.get());
    TPustePola blank;
    blank.UstawStrone(page.get());
    m_provider.UstawKontekst(&m_student, &m_assessment);
    m_provider.UstawStrone(page.get());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(plain.Edytowalne(i), expected[i]) << i;
        EXPECT_EQ(blank.Edytowalne(i), expected[i]) << i;
        EXPECT_EQ(m_provider.Edytowalne(i), expected[i]) << i;
    }
    EXPECT_FALSE(plain.Edytowalne(6));
    EXPECT_EQ(plain.TekstPola(1), W("Świadectwo"));
    // TPustePola shows the template's fixed text but no values, and refuses writes.
    EXPECT_EQ(blank.TekstPola(1), W("Świadectwo"));  // fixed texts show on a blank form too
    EXPECT_EQ(blank.TekstPola(0), "");
    EXPECT_FALSE(blank.UstawWartosc(0, "x"));
    EXPECT_EQ(plain.TekstWzoru(3), "");

    // without a page, or without context, nothing is shown or editable
    TWartoscPola none;
    EXPECT_EQ(none.TekstPola(1), "");
    EXPECT_FALSE(none.Edytowalne(0));
    // A null assessment leaves the provider with no context: nothing is editable, writes are
    // refused and values are empty.
    m_provider.UstawKontekst(&m_student, nullptr);
    m_provider.UstawStrone(page.get());
    EXPECT_FALSE(m_provider.Edytowalne(0));
    EXPECT_FALSE(m_provider.UstawWartosc(0, "x"));
    EXPECT_EQ(m_provider.Wartosc(0), "");
}

} // namespace
