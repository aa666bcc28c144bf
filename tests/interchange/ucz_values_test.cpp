/*
 * Tests the value provider that shows a UCZ record directly on a certificate page, without
 * importing it. Each test hands the provider a record, a page and a change callback, then reads
 * the field texts through slot indexes that follow the order in which page() adds the fields. The
 * provider keeps its own copy of the values, so edits never touch the record. The tests cover the
 * values shown, the linked school-year halves, change reporting, the annotation lines and the
 * student defaults that fill gaps in old files.
 */
#include "interchange/UczValues.h"

#include "ucz_writer.h"

#include "certificate/Template.h"

#include <gtest/gtest.h>

using namespace werdana;
using namespace ucz_writer;

namespace {

// The indexes follow the order of the add calls in page().
enum Slot { Rok1, Rok2, Adn1, Adn2, Nazwisko, Religia, Stala };

std::unique_ptr<TDokStrona> page()
{
    auto p = std::make_unique<TDokStrona>();
    // Every field is a text field; "edycja" picks how it is edited, and "tekst" is the text shown
    // when no value overrides it.
    auto add = [&](const char *name, const char *edycja, const char *text) {
        auto f = std::make_unique<TDokPole>();
        f->nazwa = name;
        f->rodzaj = TRodzajPola::Tekst;
        f->edycja = edycja;
        f->tekst = text;
        p->pola.push_back(std::move(f));
    };
    add("rokuszkolnym", "tekst", "");
    add("rokuszkolnym2", "tekst", "");
    add("adnotacja_1", "tekst", "wzor 1");
    add("adnotacja_2", "tekst", "wzor 2");
    add("nazwisko", "tekst", "");
    add("religia", "tekst", "");
    // With "brak" as its editing mode, this field shows only its fixed text and is never editable.
    add("stala", "brak", "stały tekst");
    return p;
}

class UczValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TUczUczen record = sampleRecord(-6);
        record.wartosci[0] = w("Zofia Kowalska");
        // Both school-year slots are emptied so that the linked-year test starts from blanks.
        record.wartosci[7] = "";
        record.wartosci[8] = "";
        // With the flag 0 the annotation lines show the template text until the flag is set on the
        // provider.
        record.adnotacja = 0;
        record.tekstAdnotacji = "abc def";
        m_provider.UstawRekord(std::make_unique<TUczUczen>(record));
        m_provider.UstawStrone(m_page.get());
        // The callback counts change notifications, which lets a test tell a real change from
        // storing the same value again.
        m_provider.UstawZdarzenieZmiany([this](TWartoscPola *) { ++m_changes; });
    }

    std::unique_ptr<TDokStrona> m_page = page();
    TWartoscPolaUCZ m_provider;
    int m_changes = 0;
};

TEST_F(UczValuesTest, ShowsEveryValueOfTheFileIncludingTheOnesAnImportDrops)
{
    EXPECT_EQ(m_provider.TekstPola(Nazwisko), w("Zofia Kowalska"));
    EXPECT_EQ(m_provider.TekstPola(Religia), "v27");
    EXPECT_EQ(m_provider.TekstPola(Stala), "stały tekst");
    // Values that an import leaves out, such as the name in slot 0, are still shown; list 0
    // becomes "zachowanie".
    EXPECT_EQ(GetValue(m_provider.Wartosci(), "zachowanie"), "list0a b");

    m_provider.UstawStrone(nullptr);
    // Without a page the slot index refers to no field, so the value is empty.
    EXPECT_EQ(m_provider.Wartosc(Nazwisko), "");
}

TEST_F(UczValuesTest, SchoolYearHalvesFollowEachOther)
{
    struct Case
    {
        Slot field;
        const char *partnerBefore;
        const char *typed;
        const char *partnerAfter;
        bool redraw;
    };
    // Typing a year into one half sets the other half to the next or previous year when that half
    // is empty or holds another number; a non-number in the other half stays, and the return value
    // tells whether the page must be redrawn. For example, "+7" in the first half turns an empty
    // second half into "8".
    const Case cases[] = {
        {Rok1, "", "2009", "2010", true},
        {Rok2, "", "2010", "2009", true},
        {Rok1, "2010", "2009", "2010", false}, // partner already right
        {Rok1, "1999", "2009", "2010", true},
        {Rok1, "", "abc", "", false},
        {Rok1, "x", "2009", "x", false},
        {Rok2, "x", "2010", "x", false},
        {Rok1, "", "+7", "8", true},
        {Rok1, "", "20 09", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const Slot partner = c.field == Rok1 ? Rok2 : Rok1;
        // A fresh empty record resets both halves before each case.
        m_provider.UstawRekord(std::make_unique<TUczUczen>());
        m_provider.UstawWartosc(partner, c.partnerBefore);
        EXPECT_EQ(m_provider.UstawWartosc(c.field, c.typed), c.redraw);
        EXPECT_EQ(m_provider.Wartosc(c.field), c.typed);
        EXPECT_EQ(m_provider.Wartosc(partner), c.partnerAfter);
    }
}

TEST_F(UczValuesTest, OtherFieldsStoreWithoutRedrawAndReportChanges)
{
    m_changes = 0;
    // Other fields need no redraw; the first store of a new value fires the callback once, and
    // storing the same value again fires nothing.
    EXPECT_FALSE(m_provider.UstawWartosc(Religia, "etyka"));
    EXPECT_EQ(m_provider.Wartosc(Religia), "etyka");
    EXPECT_EQ(m_changes, 1);
    EXPECT_FALSE(m_provider.UstawWartosc(Religia, "etyka"));
    EXPECT_EQ(m_changes, 1);
    // The record itself is not touched.
    EXPECT_EQ(m_provider.Rekord()->wartosci[27], "v27");
}

TEST_F(UczValuesTest, AnnotationLinesFollowTheProvidersOwnFlag)
{
    EXPECT_FALSE(m_provider.Adnotacja());
    // With the flag off, the annotation lines are read-only and show the template text.
    EXPECT_FALSE(m_provider.Edytowalne(Adn1));
    EXPECT_EQ(m_provider.TekstPola(Adn1), "wzor 1");

    m_provider.UstawAdnotacje(true);
    EXPECT_TRUE(m_provider.Edytowalne(Adn1));
    // The annotation text "abc def" is split over the two lines, one word on each.
    EXPECT_EQ(m_provider.TekstPola(Adn1), "abc");
    EXPECT_EQ(m_provider.TekstPola(Adn2), "def");
    EXPECT_FALSE(m_provider.Edytowalne(Stala));

    // The flag comes from the record; no record clears it and every value.
    TUczUczen flagged = sampleRecord(-3);
    m_provider.UstawRekord(std::make_unique<TUczUczen>(flagged));
    EXPECT_TRUE(m_provider.Adnotacja());
    m_provider.UstawRekord(nullptr);
    EXPECT_FALSE(m_provider.Adnotacja());
    EXPECT_TRUE(m_provider.Wartosci().empty());
    EXPECT_EQ(m_provider.Rekord(), nullptr);
}

TEST_F(UczValuesTest, StudentDefaultsFillWhatTheFileLacks)
{
    // A version 0 record has no annotation text, so turning the flag on fills the first line from
    // the student defaults, while the "promocje" value present in the file is kept.
    TUczUczen old; // version 0: no annotation text
    old.wartosci[21] = "ę-x";
    m_provider.UstawRekord(std::make_unique<TUczUczen>(old));
    m_provider.UstawAdnotacje(true);
    EXPECT_FALSE(m_provider.TekstPola(Adn1).empty());
    EXPECT_EQ(GetValue(m_provider.Wartosci(), "promocje"), "ę-x");
}

} // namespace
