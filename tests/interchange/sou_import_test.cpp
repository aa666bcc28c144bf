/*
 * Tests ImportujSou reading SOU XML into a group. Each UCZEN gives a student's personal data. Its
 * SZKOLA part gives a shared assessment per class level, with certificate values for each student.
 * Files are built as UTF-8 text through SouFiles and schoolStudent, and FakeChooser stands in for
 * the selection dialog. The fixture checks after every test that nothing was shown to the user.
 * Other tests cover class phrases, resolution dates, partial school data, files the schema or
 * parser refuses, and documents that point at other files or at the network.
 */
#include "sou_fixture.h"

#include "core/Config.h"
#include "group/CertificateValues.h"
#include "core/Errors.h"
#include "interchange/SouImport.h"

#include "HostileXml.h"

#include <QDir>

#include <gtest/gtest.h>

#include <set>

using namespace werdana;
using namespace sou_fixture;

namespace {

// A student with the school part; extra attributes go into ARKUSZ_OCEN.
QByteArray schoolStudent(const char *name, int classLevel, const char *symbol, const QByteArray &sheet = {},
    const QByteArray &grades = {})
{
    // The school is SP number 5, so assessments come out named like "Klasa 2 SP5 (import)". nr_dz
    // "07" is read as diary number "7". nr_ku "1234" becomes the register number. rok_szk 2009 is
    // the school year.
    return QByteArray("<UCZEN nazwisko=\"") + name + "\" imie=\"Ala\">"
        "<SZKOLA skrot=\"SP\" numer=\"5\">"
        "<MIEJSCE poziom=\"" + QByteArray::number(classLevel) + "\" symbol=\"" + symbol + "\" nr_dz=\"07\" nr_ku=\"1234\"/>"
        "<ARKUSZ_OCEN klasa=\"" + QByteArray::number(classLevel) + "\" rok_szk=\"2009\" " + sheet + ">" + grades +
        "</ARKUSZ_OCEN></SZKOLA></UCZEN>\n";
}

std::string value(const TValueList &values, const char *name)
{
    const TOcenaWypPola *entry = FindValue(values, name);
    return entry ? entry->value : "<none>";
}

// "<no data>" means the student has no certificate data at all for that assessment.
std::string studentValue(const TUczen &student, const TOcena &assessment, const char *name)
{
    const TUczenWypDok *data = StudentCertificateData(student, assessment.Numer);
    return data ? value(data->values, name) : "<no data>";
}

class FakeChooser : public StudentChooser
{
public:
    FakeChooser(bool confirm, std::set<int> ticked) : m_confirm(confirm), m_ticked(std::move(ticked)) {}

    // The listed entries are kept so a test can check what the dialog would have shown. The return
    // value decides whether the import goes on.
    bool choose(const std::vector<ChooserEntry> &entries) override
    {
        listed = entries;
        return m_confirm;
    }
    bool isChosen(int index) const override { return m_ticked.count(index) > 0; }

    std::vector<ChooserEntry> listed;

private:
    bool m_confirm;
    std::set<int> m_ticked;
};

class SouImportTest : public ::testing::Test
{
protected:
    // The import tells its caller and never shows anything itself.
    void TearDown() override
    {
        // The leading-zero setting changed by ResolutionDate is reset here.
        Cfg().wiodaceZero = false;
        EXPECT_TRUE(messages.shown.isEmpty());
    }

    MessageRecorder messages;
    SouFiles files;
};

} // namespace

// Klasa 2 with symbol b gives stage 2 and stage name "2b". rok_szk 2009 gives 2009 and 2010.
// data_rady 2009-06-05 gives "5 czerwca" and 2009. wskaznik_prom "-" gives nie_otrzymal "nie" and
// promocje "i". Of the two religia/etyka grades, only the "ocena ze skali" one is taken.
TEST_F(SouImportTest, SchoolPartFillsTheClassAssessmentAndTheStudentsValues)
{
    const QByteArray grades =
        "<OCENA ktg_zaj=\"przedmiot ogólnokształcący\" sposob_klas=\"werdana\" nazwa_oceny=\"Czyta płynnie.\"/>"
        "<OCENA ktg_zaj=\"zachowanie\" sposob_klas=\"werdana\" nazwa_oceny=\"Wzorowe.\"/>"
        "<OCENA ktg_zaj=\"religia/etyka\" sposob_klas=\"ocena ze skali\" nazwa_oceny=\"bardzo dobry\"/>"
        "<OCENA ktg_zaj=\"religia/etyka\" sposob_klas=\"werdana\" nazwa_oceny=\"nie tu\"/>";
    const QString path = files.writeStudents("a.sou",
        schoolStudent("Nowak", 2, "b", "data_rady=\"2009-06-05\" wskaznik_prom=\"-\"", grades));
    auto group = NewGroup();
    const InterchangeResult result = ImportujSou(path, *group);
    ASSERT_EQ(result.count, 1);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.text, "Zaimportowano dane jednego ucznia.");
    EXPECT_EQ(result.caption, "Informacja");
    EXPECT_EQ(result.kind, MessageKind::Information);

    ASSERT_EQ(group->assessments.size(), 1u);
    const TOcena &assessment = *group->assessments[0];
    EXPECT_EQ(assessment.Numer, 1);
    EXPECT_EQ(assessment.name, "Klasa 2 SP5 (import)");
    EXPECT_EQ(assessment.stage, 2);
    EXPECT_EQ(assessment.stageName, "2b");
    EXPECT_TRUE(assessment.hasScales());
    EXPECT_TRUE(assessment.elements.empty());
    EXPECT_NE(FindValue(assessment.values, "sp_nr"), nullptr); // school defaults applied
    EXPECT_EQ(value(assessment.values, "rokuszkolnym"), "2009");
    EXPECT_EQ(value(assessment.values, "rokuszkolnym2"), "2010");
    EXPECT_EQ(u(value(assessment.values, "do_klasy")), "drugiej");
    EXPECT_EQ(u(value(assessment.values, "promocja_do_klasy")), "trzeciej");
    EXPECT_EQ(value(assessment.values, "uchwala_rady_dnia"), "5 czerwca");
    EXPECT_EQ(value(assessment.values, "uchwala_rady_rok"), "2009");

    const TUczen &student = *group->students[0];
    EXPECT_EQ(student.pd(PdNrWDzienniku), "7");
    EXPECT_EQ(student.pd(PdNrEwidencyjny), "1234");
    EXPECT_EQ(studentValue(student, assessment, "nie_otrzymal"), "nie");
    EXPECT_EQ(studentValue(student, assessment, "promocje"), "i");
    EXPECT_EQ(u(studentValue(student, assessment, "obow_edukacyjne")), "Czyta płynnie.");
    EXPECT_EQ(studentValue(student, assessment, "zachowanie"), "Wzorowe.");
    EXPECT_EQ(studentValue(student, assessment, "religia"), "bardzo dobry");
}

// Level 0 has no do_klasy but promotes to the first class. Levels 1 and 3 give their own ordinal
// and the next one. Level 5 gives neither phrase.
TEST_F(SouImportTest, ClassLevelsGiveTheirClassPhrases)
{
    struct Case
    {
        int classLevel;
        const char *doKlasy;
        const char *promocja;
    } cases[] = {
        {0, "<none>", "pierwszej"},
        {1, "pierwszej", "drugiej"},
        {3, "trzeciej", "czwartej"},
        {5, "<none>", "<none>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.classLevel);
        const QString path = files.writeStudents("k.sou", schoolStudent("Nowak", c.classLevel, "a"));
        auto group = NewGroup();
        ASSERT_EQ(ImportujSou(path, *group).count, 1);
        ASSERT_EQ(group->assessments.size(), 1u);
        EXPECT_EQ(u(value(group->assessments[0]->values, "do_klasy")), QString::fromUtf8(c.doKlasy));
        EXPECT_EQ(u(value(group->assessments[0]->values, "promocja_do_klasy")), QString::fromUtf8(c.promocja));
    }
}

TEST_F(SouImportTest, StudentsOfOneLevelShareTheAssessment)
{
    // Divisions a and b of class 2 share one assessment whose stage name
    // keeps only the level; a longer designation replaces a shorter one.
    const QString path = files.writeStudents("k.sou",
        schoolStudent("Adam", 2, "a") + schoolStudent("Bak", 2, "b") + schoolStudent("Cis", 2, "c") +
            schoolStudent("Dyl", 1, "") + schoolStudent("Eryk", 1, "ab"));
    auto group = NewGroup();
    // Five students at two levels give two assessments. Each student gets exactly one set of
    // certificate values.
    ASSERT_EQ(ImportujSou(path, *group).count, 5);
    ASSERT_EQ(group->assessments.size(), 2u);
    EXPECT_EQ(group->assessments[0]->stageName, "2 ");
    EXPECT_EQ(group->assessments[1]->name, "Klasa 1 SP5 (import)");
    EXPECT_EQ(group->assessments[1]->stageName, "1ab");
    for (const auto &student : group->students)
        EXPECT_EQ(student->certificateData.size(), 1u);
}

// With the leading-zero setting, the day becomes "05". A month of 13, a non-digit in the month or
// an empty date leaves both values out.
TEST_F(SouImportTest, ResolutionDate)
{
    struct Case
    {
        const char *date;
        bool leadingZero;
        const char *day;
        const char *year;
    } cases[] = {
        {"2009-06-05", false, "5 czerwca", "2009"},
        {"2009-06-05", true, "05 czerwca", "2009"},
        {"2010-11-25", false, "25 listopada", "2010"},
        {"2009-13-05", false, "<none>", "<none>"},
        {"2009-x6-05", false, "<none>", "<none>"},
        {"", false, "<none>", "<none>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date);
        Cfg().wiodaceZero = c.leadingZero;
        const QString path = files.writeStudents(
            "d.sou", schoolStudent("Nowak", 1, "a", QByteArray("data_rady=\"") + c.date + "\""));
        auto group = NewGroup();
        ASSERT_EQ(ImportujSou(path, *group).count, 1);
        const TOcena &assessment = *group->assessments[0];
        EXPECT_EQ(value(assessment.values, "uchwala_rady_dnia"), c.day);
        EXPECT_EQ(value(assessment.values, "uchwala_rady_rok"), c.year);
        // Any promotion mark other than "-" promotes, an absent one included.
        EXPECT_EQ(studentValue(*group->students[0], assessment, "nie_otrzymal"), "");
        EXPECT_EQ(u(studentValue(*group->students[0], assessment, "promocje")), "ę");
    }
}

// The values "kobieca" and "Mazowsze" are not recognised, so sex and voivodeship stay unknown. A
// student without SZKOLA gets no certificate data.
TEST_F(SouImportTest, MissingSchoolPiecesSkipOnlyWhatNeedsThem)
{
    const QString path = files.writeStudents("m.sou",
        "<UCZEN nazwisko=\"BezSzkoly\" plec=\"kobieca\" woj_ur=\"Mazowsze\"/>\n"
        "<UCZEN nazwisko=\"BezArkusza\"><SZKOLA><MIEJSCE nr_dz=\"3\"/></SZKOLA></UCZEN>\n"
        "<UCZEN nazwisko=\"BezRoku\"><SZKOLA skrot=\"G\"><ARKUSZ_OCEN klasa=\"3\" wskaznik_prom=\"-\"/></SZKOLA></UCZEN>\n"
        "<UCZEN nazwisko=\"Adres\"><ADRES_U miejscowosc=\"Kielce\" ulica=\"Polna\"/><ADRES_U miejscowosc=\"Radom\"/></UCZEN>\n");
    auto group = NewGroup();
    ASSERT_EQ(ImportujSou(path, *group).count, 4);
    ASSERT_EQ(group->students.size(), 4u);

    const TUczen &noSchool = *group->students[0];
    EXPECT_EQ(noSchool.sex, SexUnknown);
    EXPECT_EQ(noSchool.voivodeship, VoivodeshipUnknown);
    EXPECT_TRUE(noSchool.certificateData.empty());

    // nr_dz is read, the missing nr_ku ends the step.
    EXPECT_EQ(group->students[1]->pd(PdNrWDzienniku), "3");
    EXPECT_EQ(group->students[1]->pd(PdNrEwidencyjny), "");

    // Without rok_szk the assessment exists but the rest of the part stops.
    ASSERT_EQ(group->assessments.size(), 1u);
    EXPECT_EQ(group->assessments[0]->name, "Klasa 3 G (import)");
    EXPECT_EQ(group->assessments[0]->stageName, "3");
    EXPECT_EQ(value(group->assessments[0]->values, "rokuszkolnym"), "<none>");
    EXPECT_TRUE(group->students[2]->certificateData.empty());

    // Of the two ADRES_U elements, the first supplies the address.
    EXPECT_EQ(group->students[3]->pd(PdMiejscowosc), "Kielce");
    EXPECT_EQ(group->students[3]->pd(PdUlica), "Polna");
}

// Without the schema reference the file still loads. "żeńska" and "śląskie" are recognised as
// female and 12.
TEST_F(SouImportTest, FileWithoutSchemaReferenceLoads)
{
    const QString path = files.writeStudents("bez.sou",
        "<UCZEN nazwisko=\"Nowak\" imie=\"Jan\" plec=\"żeńska\" woj_ur=\"śląskie\"/>\n", false);
    auto group = NewGroup();
    ASSERT_EQ(ImportujSou(path, *group).count, 1);
    EXPECT_EQ(group->students[0]->sex, SexFemale);
    EXPECT_EQ(group->students[0]->voivodeship, 12);
    EXPECT_EQ(group->students[0]->pd(PdZrodloDanych), "Sekretariat");
}

// Every case must fail the same way, with the group left empty. The exception name is recorded in
// the log detail. Nesting 200 000 levels deep must be refused like any malformed file.
TEST_F(SouImportTest, FilesThatDoNotLoadChangeNothing)
{
    struct Case
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"not a number where the schema wants one",
            "<DANE><UCZEN nazwisko=\"A\"><SZKOLA><ARKUSZ_OCEN klasa=\"druga\"/></SZKOLA></UCZEN></DANE>"},
        {"unknown element", "<DANE><UCZEN nazwisko=\"A\"><ZWIERZE/></UCZEN></DANE>"},
        {"elements out of order", "<DANE><UCZEN nazwisko=\"A\"/><ZRODLO_DANYCH/></DANE>"},
        {"another root", "<UCZNIOWIE><UCZEN nazwisko=\"A\"/></UCZNIOWIE>"},
        {"not well-formed", "<DANE><UCZEN nazwisko=\"A\"></DANE>"},
        {"empty file", ""},
        {"nested far too deep", "<DANE><UCZEN>" + QByteArray("<a>").repeated(200000) +
                QByteArray("</a>").repeated(200000) + "</UCZEN></DANE>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto group = NewGroup();
        const InterchangeResult result = ImportujSou(files.write("x.sou", c.content), *group);
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.count, 0);
        EXPECT_TRUE(group->students.empty());
        EXPECT_EQ(result.caption, "Błąd otwarcia pliku");
        EXPECT_EQ(result.kind, MessageKind::Warning);
        EXPECT_EQ(result.text, "Plik nie jest zgodny z formatem SOU lub jest uszkodzony.");
        EXPECT_TRUE(result.logDetail.startsWith("Błąd otwarcia pliku: EXMLError: ")) << result.logDetail.toStdString();
    }
}

TEST_F(SouImportTest, MissingSchemaFailsEveryLoad)
{
    const QString path = files.writeStudents("a.sou", "<UCZEN nazwisko=\"A\"/>");
    auto group = NewGroup();
    // The fourth argument names the schema folder. A folder that does not exist makes even a valid
    // file fail to load.
    const InterchangeResult result = ImportujSou(path, *group, nullptr, files.path("bez_schematu"));
    EXPECT_TRUE(result.failed);
    EXPECT_TRUE(group->students.empty());
    EXPECT_EQ(result.text, "Plik nie jest zgodny z formatem SOU lub jest uszkodzony.");
}

// A file with no students is reported as a failure, though under an Information caption.
TEST_F(SouImportTest, FileWithoutStudentsSaysSo)
{
    auto group = NewGroup();
    const InterchangeResult result = ImportujSou(files.writeStudents("pusty.sou", ""), *group);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.text, "Plik nie zawiera danych uczniów.");
    EXPECT_EQ(result.caption, "Informacja");
    EXPECT_EQ(result.kind, MessageKind::Information);
}

// listener counts network connections and OpenWatch records files opened in outside. The TAJNE
// marker would reach the student's data, or the written-back document, if an external DTD, entity
// or schema were read.
TEST_F(SouImportTest, NeverReadsOtherFilesNorReachesTheNetwork)
{
    QDir().mkpath(files.path("outside"));
    files.write("outside/secret.txt", "TAJNE");
    // Were the DTD read, its default would give the student a first name.
    files.write("outside/evil.dtd", "<!ATTLIST UCZEN imie CDATA \"TAJNE\">");
    files.write("outside/foreign.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="DANE"><xs:complexType><xs:sequence>
    <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:element></xs:schema>)");
    const QByteArray secret = files.path("outside/secret.txt").toUtf8();
    const QByteArray dtd = files.path("outside/evil.dtd").toUtf8();
    const QByteArray foreign = files.path("outside/foreign.xsd").toUtf8();
    hostile_xml::SilentListener listener;
    ASSERT_NE(listener.port(), 0);

    const auto document = [](const QByteArray &prolog, const QByteArray &rootAttributes = {},
                              const QByteArray &studentContent = {}, const QByteArray &surname = "Nowak") {
        return prolog + "<DANE" + rootAttributes + "><UCZEN nazwisko=\"" + surname + "\">" + studentContent +
            "</UCZEN></DANE>";
    };
    const QByteArray xsi = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    // LoadsOrRefused accepts either result for entity references, but if the file loads, the
    // marker must not appear.
    enum Outcome { Loads, Refused, LoadsOrRefused, LoadsWithMarker };
    const struct
    {
        const char *name;
        QByteArray content;
        Outcome outcome;
    } cases[] = {
        // The marker shows when a declaration is applied: the check below can fail.
        {"declarations of its own", document("<!DOCTYPE DANE [<!ATTLIST UCZEN imie CDATA \"TAJNE\">]>"),
            LoadsWithMarker},
        {"external DTD", document("<!DOCTYPE DANE SYSTEM \"" + dtd + "\">"), Loads},
        {"DTD through a parameter entity", document("<!DOCTYPE DANE [<!ENTITY % p SYSTEM \"" + dtd + "\"> %p;]>"),
            Loads},
        {"DTD from the network", document("<!DOCTYPE DANE SYSTEM \"" + listener.url("evil.dtd") + "\">"), Loads},
        {"entity from a file", document("<!DOCTYPE DANE [<!ENTITY x SYSTEM \"" + secret + "\">]>", {}, "&x;"),
            LoadsOrRefused},
        {"entity from a file URL",
            document("<!DOCTYPE DANE [<!ENTITY x SYSTEM \"file://" + secret + "\">]>", {}, "&x;"), LoadsOrRefused},
        {"entity from the network",
            document("<!DOCTYPE DANE [<!ENTITY x SYSTEM \"" + listener.url("x") + "\">]>", {}, "&x;"),
            LoadsOrRefused},
        {"schemas named by the file", document({}, xsi + " xsi:noNamespaceSchemaLocation=\"" + foreign +
                                                          "\" xsi:schemaLocation=\"urn:x " + listener.url("s.xsd") + "\""),
            Loads},
        {"schema from the network",
            document({}, xsi + " xsi:noNamespaceSchemaLocation=\"" + listener.url("s.xsd") + "\""), Loads},
        // Valid by the schema the file names, not by ours.
        {"schema that would allow more",
            document({}, xsi + " xsi:noNamespaceSchemaLocation=\"" + foreign + "\"", "<OBCY/>"), Refused},
        {"billion laughs", document(hostile_xml::BillionLaughsDoctype("DANE"), {}, {}, "&l9;"), Refused},
    };
    // Each case is loaded twice: once by LoadSouDocument, whose result is written back, and once
    // by ImportujSou. Both runs happen inside the connection count and the watch.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.write("e.sou", c.content);
        hostile_xml::OpenWatch watch(files.path("outside"));
        auto group = NewGroup();
        QByteArray read; // the loaded document as written back, then every text imported
        InterchangeResult result;
        const int connections = listener.connectionsDuring([&] {
            try {
                // A refusal here is left to be judged from the ImportujSou result below.
                read = SaveXmlToMemory(LoadSouDocument(path));
            } catch (const WerdanaError &) {
            }
            result = ImportujSou(path, *group);
        });
        EXPECT_EQ(connections, 0);
        EXPECT_TRUE(watch.opened().isEmpty());

        // Refused cases must change nothing and report the format error; a LoadsOrRefused case
        // that failed is held to the same rule.
        if (c.outcome == Refused || (c.outcome == LoadsOrRefused && result.failed)) {
            EXPECT_TRUE(result.failed);
            EXPECT_TRUE(group->students.empty());
            EXPECT_EQ(result.text, "Plik nie jest zgodny z formatem SOU lub jest uszkodzony.");
            continue;
        }
        ASSERT_EQ(result.count, 1);
        EXPECT_EQ(group->students[0]->pd(PdNazwisko), "Nowak");
        // The written-back document and every personal text are searched together. The marker may
        // appear only where the document's own internal declaration supplied it.
        for (const std::string &text : group->students[0]->personal)
            read += QByteArray::fromStdString(text) + '|';
        EXPECT_EQ(read.contains("TAJNE"), c.outcome == LoadsWithMarker) << read.constData();
    }
}

// The student already present has Numer 8. Cancelling imports nothing and leaves no message. The
// second run lists all four file entries, including the duplicate and one with no surname, shown
// as " Bez". Ticks {2, 0} import in file order, Zięba first, as Numer 9 and 10.
TEST_F(SouImportTest, ChooserListsEveryStudentAndPicksTheTickedOnes)
{
    const QString path = files.writeStudents("c.sou",
        "<UCZEN nazwisko=\"Zięba\" imie=\"Ola\"/><UCZEN nazwisko=\"Nowak\" imie=\"Jan\"/>"
        "<UCZEN nazwisko=\"Nowak\" imie=\"Jan\"/><UCZEN imie=\"Bez\"/>");
    auto group = NewGroup();
    group->students.push_back(makeStudent(8, "Był", "Już"));

    FakeChooser cancelled(false, {0, 1});
    InterchangeResult result = ImportujSou(path, *group, &cancelled);
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.hasMessage());
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(group->students.size(), 1u);

    FakeChooser chooser(true, {2, 0});
    result = ImportujSou(path, *group, &chooser);
    EXPECT_EQ(result.count, 2);
    ASSERT_EQ(chooser.listed.size(), 4u);
    EXPECT_EQ(u(chooser.listed[0].text), "Zięba Ola");
    EXPECT_EQ(chooser.listed[2].index, 2);
    EXPECT_EQ(chooser.listed[2].text, "Nowak Jan");
    EXPECT_EQ(chooser.listed[3].text, " Bez");
    ASSERT_EQ(group->students.size(), 3u);
    EXPECT_EQ(u(group->students[1]->pd(PdNazwisko)), "Zięba");
    EXPECT_EQ(group->students[1]->Numer, 9);
    EXPECT_EQ(group->students[2]->Numer, 10);
    EXPECT_EQ(result.text, "Zaimportowano dane 2 uczniów.");
}

TEST(SouGroupName, DropsOnlyTheLastExtension)
{
    // Only the last extension is dropped, and a name without one comes back whole.
    EXPECT_EQ(SouGroupName("/tmp/klasa.2b.sou"), "klasa.2b");
    EXPECT_EQ(SouGroupName("/tmp/klasa"), "klasa");
}
