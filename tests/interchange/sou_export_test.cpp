/*
 * Tests SOU export. EksportujSou writes a group's students to an XML file, limited to the ticked
 * ones when a StudentChooser is passed, and ImportujSou reads the file back. The checks cover the
 * round trip of personal data, the Windows-1250 encoding and the structure of the root and student
 * elements, an export with nobody chosen, and the report for a file that cannot be written.
 */
#include "sou_fixture.h"

#include "core/FileIO.h"
#include "core/Xml.h"
#include "interchange/SouExport.h"
#include "interchange/SouImport.h"

#include <xercesc/dom/DOM.hpp>

#include <gtest/gtest.h>

using namespace werdana;
using namespace sou_fixture;

namespace {

// Every exported personal field is filled. The register numbers are filled too, so the round trip
// can show that they are not carried.
std::unique_ptr<TUczen> fullStudent(std::int32_t numer, const char *surname, const char *firstName, std::int32_t sex,
    std::int32_t voivodeship)
{
    auto s = makeStudent(numer, surname, firstName);
    s->sex = sex;
    s->voivodeship = voivodeship;
    s->pd(PdDrugieImie) = w("Łucja");
    s->pd(PdDataUrodzenia) = "2012-03-04";
    s->pd(PdMiejsceUrodzenia) = w("Gdańsk");
    s->pd(PdPesel) = "12230412345";
    s->pd(PdMiejscowosc) = w("Żółkiewka");
    s->pd(PdUlica) = w("Źródlana");
    s->pd(PdNrDomu) = "12a";
    s->pd(PdNrLokalu) = "3";
    s->pd(PdKodPocztowy) = "22-335";
    s->pd(PdTelefon) = "+48 600 100 200";
    s->pd(PdNrWDzienniku) = "7";
    s->pd(PdNrEwidencyjny) = "123/2019";
    return s;
}

// Ticks one student of the group, by index.
class OnlyIndex : public StudentChooser
{
public:
    // choose always confirms. An index of -1 matches no student.
    explicit OnlyIndex(int index) : m_index(index) {}
    bool choose(const std::vector<ChooserEntry> &) override { return true; }
    bool isChosen(int index) const override { return index == m_index; }

private:
    int m_index;
};

// The three students differ in sex and voivodeship: female with 12, unknown with 0, and male with
// VoivodeshipUnknown.
std::unique_ptr<TWerdana> threeStudents()
{
    auto group = NewGroup();
    group->students.push_back(fullStudent(4, "Wąsik", "Ewa", SexFemale, 12));
    group->students.push_back(fullStudent(9, "Nowak", "Jan", SexUnknown, 0));
    group->students.push_back(fullStudent(2, "Kowalski", "Piotr", SexMale, VoivodeshipUnknown));
    return group;
}

} // namespace

TEST(SouExport, ExportThenImportGivesBackThePersonalData)
{
    MessageRecorder messages;
    SouFiles files;
    const auto source = threeStudents();
    const QString path = files.path("klasa.sou");
    const InterchangeResult exported = EksportujSou(path, *source);
    ASSERT_EQ(exported.count, 3);
    EXPECT_EQ(exported.text, "Wyeksportowano dane 3 uczniów.");
    EXPECT_EQ(exported.caption, "Informacja");

    auto target = NewGroup();
    // The student already present has Numer 5, so the imported students receive 6, 7 and 8 after
    // it.
    target->students.push_back(makeStudent(5, "Obecny", "Uczeń"));
    const InterchangeResult imported = ImportujSou(path, *target);
    ASSERT_EQ(imported.count, 3);
    EXPECT_EQ(imported.text, "Zaimportowano dane 3 uczniów.");
    EXPECT_TRUE(messages.shown.isEmpty());
    ASSERT_EQ(target->students.size(), 4u);
    EXPECT_TRUE(target->assessments.empty());

    // Sex not given travels as "męska"; voivodeship 0 and not given both as
    // the empty name, which reads back as 0.
    const std::int32_t expectedSex[] = {SexFemale, SexMale, SexMale};
    const std::int32_t expectedVoivodeship[] = {12, 0, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TUczen &before = *source->students[std::size_t(i)];
        // The +1 skips the student who was in the target group before the import.
        const TUczen &after = *target->students[std::size_t(i) + 1];
        EXPECT_EQ(after.Numer, 6 + i);
        for (PersonalField f : {PdNazwisko, PdImie, PdDrugieImie, PdDataUrodzenia, PdMiejsceUrodzenia, PdPesel,
                 PdMiejscowosc, PdUlica, PdNrDomu, PdNrLokalu, PdKodPocztowy, PdTelefon})
            EXPECT_EQ(u(after.pd(f)), u(before.pd(f))) << f;
        EXPECT_EQ(after.sex, expectedSex[i]);
        EXPECT_EQ(after.voivodeship, expectedVoivodeship[i]);
        // Register numbers are not part of the exported file.
        EXPECT_EQ(after.pd(PdNrWDzienniku), "");
        EXPECT_EQ(after.pd(PdNrEwidencyjny), "");
        // The data source comes from the exported ZRODLO_DANYCH ktg attribute, and the entry date
        // is filled in by the import.
        EXPECT_EQ(u(after.pd(PdZrodloDanych)), "Velmor Werdana");
        EXPECT_FALSE(after.pd(PdDataWprowadzenia).empty());
        EXPECT_TRUE(after.certificateData.empty());
    }
}

TEST(SouExport, FileIsWindows1250WithTheSchemaReferenceAndEveryAttributeWritten)
{
    SouFiles files;
    const auto group = threeStudents();
    const QString path = files.path("out.sou");
    // Index 1 is Nowak, the student with unknown sex and voivodeship 0.
    OnlyIndex second(1);
    const InterchangeResult result = EksportujSou(path, *group, &second);
    ASSERT_EQ(result.count, 1);
    EXPECT_EQ(result.text, "Wyeksportowano dane jednego ucznia.");

    const std::string raw = ReadWholeFile(path);
    // Searching the raw bytes for the Windows-1250 form of "Gdańsk" shows that the text really is
    // stored in that encoding, not only declared so.
    EXPECT_NE(raw.find("encoding=\"windows-1250\""), std::string::npos);
    EXPECT_NE(raw.find(w("Gdańsk")), std::string::npos);

    const XmlDocument document = LoadXml(path);
    const xercesc::DOMElement *root = document.Root();
    EXPECT_EQ(ElementName(root), "DANE");
    EXPECT_EQ(Attribute(root, "xsi:noNamespaceSchemaLocation"), "sou1_00.xsd");
    const xercesc::DOMElement *source = FirstChildElement(root);
    EXPECT_EQ(ElementName(source), "ZRODLO_DANYCH");
    EXPECT_EQ(Attribute(source, "ktg"), "Velmor Werdana");
    EXPECT_EQ(Attribute(source, "wersja_xsd"), "1.00");
    // The source's date attribute is the day of export.
    EXPECT_EQ(Attribute(source, "data"), QDate::currentDate().toString("yyyy-MM-dd"));

    const std::vector<const xercesc::DOMElement *> students = SouStudentElements(document);
    ASSERT_EQ(students.size(), 1u);
    const xercesc::DOMElement *student = students[0];
    EXPECT_EQ(Attribute(student, "nazwisko"), "Nowak");
    EXPECT_EQ(Attribute(student, "plec"), "męska");
    EXPECT_EQ(Attribute(student, "ob_polskie"), "tak");
    EXPECT_EQ(Attribute(student, "ob_ue"), "tak");
    // Attributes the program has no data for are still written, with empty values.
    for (const char *empty : {"woj_ur", "nazwisko_rodowe", "msc_ur", "kraj_ur", "id_osw"}) {
        EXPECT_TRUE(HasAttribute(student, empty)) << empty;
        EXPECT_EQ(Attribute(student, empty), "") << empty;
    }
    const xercesc::DOMElement *address = FirstChildElement(student);
    EXPECT_EQ(ElementName(address), "ADRES_U");
    EXPECT_EQ(Attribute(address, "miejscowosc"), "Żółkiewka");
    for (const char *empty : {"ktg", "msc_m", "poczta", "gmina", "powiat", "woj", "kraj", "e_mail"})
        EXPECT_TRUE(HasAttribute(address, empty)) << empty;
    // The address is the student's only child element.
    EXPECT_EQ(NextSiblingElement(address), nullptr);

    // What we write is valid against the schema we ship.
    EXPECT_NO_THROW(LoadSouDocument(path));
}

// With nobody chosen, the export still succeeds and writes a file holding only the data source.
TEST(SouExport, NothingChosenWritesOnlyTheSource)
{
    SouFiles files;
    const QString path = files.path("pusty.sou");
    OnlyIndex nobody(-1);
    const InterchangeResult result = EksportujSou(path, *threeStudents(), &nobody);
    ASSERT_EQ(result.count, 0);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.text, "Wyeksportowano pusty plik SOU.");
    const XmlDocument document = LoadXml(path);
    EXPECT_EQ(ElementName(FirstChildElement(document.Root())), "ZRODLO_DANYCH");
    EXPECT_TRUE(SouStudentElements(document).empty());
}

// A path in folders that do not exist fails. The result carries a warning caption and text, plus
// detail for the log.
TEST(SouExport, UnwritableFileIsReportedWithoutOutcome)
{
    SouFiles files;
    const InterchangeResult result = EksportujSou(files.path("brak/folderu/plik.sou"), *threeStudents());
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.caption, "Błąd zapisu pliku");
    EXPECT_EQ(result.kind, MessageKind::Warning);
    EXPECT_TRUE(result.text.startsWith("Nie udało się zapisać pliku."));
    EXPECT_FALSE(result.logDetail.isEmpty());
}
