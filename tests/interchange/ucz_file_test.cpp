/*
 * Tests reading .ucz student records and spreading them over value lists. WczytajUczZBajtow and
 * WczytajUcz parse a versioned layout in which more negative versions add fonts, then an
 * annotation, then three more lists. Truncated or corrupt input throws StreamReadError. RozpiszUcz
 * then distributes a TUczUczen over student, grade and other value lists following TabelaPolUcz,
 * using PodzielAdnotacje for the annotation and PolaczFragmenty for list pieces. Records come from
 * the ucz_writer helpers sampleRecord and uczBytes.
 */
#include "interchange/Ucz.h"

#include "TempEnv.h"
#include "ucz_writer.h"

#include "core/Errors.h"
#include "group/CertificateValues.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace werdana;
using namespace ucz_writer;

namespace {

// The optional sections a given version number carries in the file.
struct VersionCase
{
    std::int32_t version;
    bool fonts;
    bool annotation;
    bool extraLists;
};

class UczVersionLayout : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(UczVersionLayout, ReadsTheFieldsOfItsVersionAndBlanksTheRest)
{
    const VersionCase c = GetParam();
    const TUczUczen written = sampleRecord(c.version);
    const std::string bytes = uczBytes(written);
    const auto read = WczytajUczZBajtow(bytes);

    EXPECT_EQ(read->wersja, c.version);
    EXPECT_EQ(read->nazwisko, written.nazwisko);
    EXPECT_EQ(read->imie, written.imie);
    EXPECT_EQ(read->wartosci, written.wartosci);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Sections the version lacks read back as empty names and zero sizes and styles.
        EXPECT_EQ(read->czcionki[i].nazwa, c.fonts ? written.czcionki[i].nazwa : "");
        EXPECT_EQ(read->czcionki[i].rozmiar, c.fonts ? written.czcionki[i].rozmiar : 0);
        EXPECT_EQ(read->czcionki[i].styl, c.fonts ? written.czcionki[i].styl : 0);
    }
    EXPECT_EQ(read->adnotacja, c.annotation ? 1 : 0);
    EXPECT_EQ(read->tekstAdnotacji, c.annotation ? written.tekstAdnotacji : "");
    // Lists 0 to 2 exist in every version; lists 3 to 5 only with the extra lists.
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool present = i < 3 || c.extraLists;
        EXPECT_EQ(read->listy[i], present ? written.listy[i] : std::vector<std::string>{});
    }
}

// Versions 0 and above have no optional sections, -1 and -2 add fonts, -3 to -5 add the
// annotation, and -6 and below add the extra lists.
INSTANTIATE_TEST_SUITE_P(AllVersions, UczVersionLayout,
    ::testing::Values(VersionCase{3, false, false, false}, VersionCase{0, false, false, false},
        VersionCase{-1, true, false, false}, VersionCase{-2, true, false, false}, VersionCase{-3, true, true, false},
        VersionCase{-5, true, true, false}, VersionCase{-6, true, true, true}, VersionCase{-9, true, true, true}));

TEST(UczFile, FontSizeInPointsDropsTheRemainder)
{
    // The conversion truncates: 274 and 300 give 10 and 12, and a small size such as 24 gives 0
    // rather than rounding up.
    EXPECT_EQ((TUczCzcionka{"", 274, 0}.Punkty()), 10);
    EXPECT_EQ((TUczCzcionka{"", 300, 0}.Punkty()), 12);
    EXPECT_EQ((TUczCzcionka{"", 24, 0}.Punkty()), 0);
}

TEST(UczFile, EveryTruncationIsAReadError)
{
    const std::string bytes = uczBytes(sampleRecord(-6));
    // Every proper prefix, including the empty string, must throw, so no field may be read past
    // the end.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(WczytajUczZBajtow(bytes.substr(0, n)), StreamReadError) << "length " << n;
    EXPECT_NO_THROW(WczytajUczZBajtow(bytes));
}

TEST(UczFile, CraftedCountsAndLengthsFailWithoutAllocating)
{
    TUczUczen record = sampleRecord(0);
    record.listy = {};
    const std::string good = uczBytes(record);
    // The three list counts are the last twelve bytes of this record.
    const std::size_t lists = good.size() - 12;

    struct Case
    {
        const char *what;
        std::size_t offset;
        std::int32_t value;
    };
    // Each case overwrites one 4-byte field: the first list count, the third (last) count with no
    // bytes after it, or the surname length at offset 8.
    const Case cases[] = {
        {"huge list count", lists, 0x7fffffff},
        {"list count just above the bytes left", lists + 8, 1},
        {"huge surname length", 8, 0x7ffffff0},
        {"negative surname length", 8, -5},
    };
    for (const Case &c : cases) {
        std::string bad = good;
        // Writes the value little-endian, low byte first.
        for (int b = 0; b < 4; ++b)
            bad[c.offset + std::size_t(b)] = char((std::uint32_t(c.value) >> (8 * b)) & 0xff);
        EXPECT_THROW(WczytajUczZBajtow(bad), StreamReadError) << c.what;
    }
}

TEST(UczFile, FilesThatAreNotUczFilesAreReadErrors)
{
    TempEnv env;
    const QString good = env.file("dobry.ucz");
    writeFile(good, uczBytes(sampleRecord(-6)));
    EXPECT_EQ(WczytajUcz(good)->imie, w("Zofia"));

    QDir(env.path()).mkdir("folder.ucz");
    // A directory, a missing file and an empty file all throw instead of returning a record.
    EXPECT_THROW(WczytajUcz(env.file("folder.ucz")), StreamReadError);
    EXPECT_THROW(WczytajUcz(env.file("brak.ucz")), StreamReadError);
    writeFile(env.file("pusty.ucz"), "");
    EXPECT_THROW(WczytajUcz(env.file("pusty.ucz")), StreamReadError);
}

// --- distributing a record ---------------------------------------------------------

TEST(RozpiszUcz, EachValueGoesToTheListOfItsDestination)
{
    TUczUczen record = sampleRecord(-6);
    TValueList student, grade, other;
    RozpiszUcz(record, &student, &grade, &other);

    const auto &table = TabelaPolUcz();
    int counts[3] = {};
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].nazwa);
        // Lists are ordered by the CelPolaUcz values, so index 0 is Inne, 1 Klasa and 2 Uczen.
        TValueList *lists[3] = {&other, &grade, &student};
        for (int d = 0; d < 3; ++d) {
            const bool here = int(table[i].cel) == d;
            // Each table field appears in exactly one list, holding the record value at the same
            // index.
            EXPECT_EQ(FindValue(*lists[d], table[i].nazwa) != nullptr, here);
            if (here) {
                EXPECT_EQ(GetValue(*lists[d], table[i].nazwa), record.wartosci[i]);
            }
        }
        ++counts[int(table[i].cel)];
    }
    // Together the counts cover all 28 table fields.
    EXPECT_EQ(counts[int(CelPolaUcz::Inne)], 9);
    EXPECT_EQ(counts[int(CelPolaUcz::Klasa)], 16);
    EXPECT_EQ(counts[int(CelPolaUcz::Uczen)], 3);

    // Lists 0, 1, 2, 4, 5 by name; list 3 dropped.
    EXPECT_EQ(GetValue(student, "zachowanie"), "list0a b");
    EXPECT_EQ(GetValue(student, "obow_edukacyjne"), "list1a b");
    EXPECT_EQ(GetValue(student, "szczeg_osiag"), "list2a b");
    EXPECT_EQ(GetValue(student, "dod_edukacyjne"), "list4a b");
    EXPECT_EQ(GetValue(student, "ind_tok_nauki"), "list5a b");
    // No value may contain text from list 3.
    for (const auto &v : student)
        EXPECT_EQ(v->value.find("list3"), std::string::npos) << v->name;
    // The annotation text is split in two lines across adnotacja_1 and adnotacja_2.
    EXPECT_EQ(GetValue(student, "adnotacja_1"), w("zgodnie z programem"));
    EXPECT_EQ(GetValue(student, "adnotacja_2"), w("dostosowanym"));
}

TEST(RozpiszUcz, DashPlaceholdersBecomeEmpty)
{
    // Values made only of dashes become empty; a dash beside other characters, or after a space,
    // is kept.
    const std::pair<const char *, const char *> cases[] = {
        {"-", ""}, {"-----", ""}, {"-a-", "-a-"}, {"", ""}, {" -", " -"}, {"2009", "2009"}};
    for (const auto &[stored, imported] : cases) {
        TUczUczen record;
        record.wartosci[7] = stored; // rokuszkolnym
        TValueList grade;
        // An earlier value is replaced, even by an empty one.
        SetValue(grade, "rokuszkolnym", "earlier");
        // Null student and other lists are accepted and simply skipped.
        RozpiszUcz(record, nullptr, &grade, nullptr);
        EXPECT_EQ(GetValue(grade, "rokuszkolnym"), imported) << stored;
    }
}

TEST(RozpiszUcz, AbsentListsTakeNothingAndEmptyTextsStillOverwrite)
{
    TUczUczen record; // all blank
    TValueList student;
    // The defaults give adnotacja_1 a non-empty text that the blank record must not replace.
    SetStudentDefaults(student);
    SetValue(student, "zachowanie", "earlier text");
    const std::string annotation1 = GetValue(student, "adnotacja_1");
    RozpiszUcz(record, &student, nullptr, nullptr);

    // Blank list pieces overwrite earlier text with an empty string.
    EXPECT_EQ(GetValue(student, "zachowanie"), "");
    EXPECT_EQ(GetValue(student, "promocje"), "");
    // An empty annotation text keeps the lines there were.
    EXPECT_EQ(GetValue(student, "adnotacja_1"), annotation1);
    EXPECT_FALSE(annotation1.empty());

    // Without a student list the pieces and the annotation go nowhere.
    record.tekstAdnotacji = "abc def";
    record.listy[0] = {"x"};
    TValueList grade;
    RozpiszUcz(record, nullptr, &grade, nullptr);
    EXPECT_EQ(FindValue(grade, "zachowanie"), nullptr);
    EXPECT_EQ(FindValue(grade, "adnotacja_1"), nullptr);
}

TEST(RozpiszUcz, AnnotationSplitsAtTheSpaceNearestTheMiddle)
{
    struct Case
    {
        const char *text, *line1, *line2;
    };
    const Case cases[] = {
        {"abc def", "abc", "def"},
        {"abcdef", "", "abcdef"},
        {"a", "a", ""},
        {"ab", "", "ab"},
        {"abcdef gh", "abcdef", "gh"},      // the later space is nearer
        {"abcd e fghij", "abcd", "e fghij"}, // a tie takes the earlier space
        {"ab c de", "ab", "c de"},          // a space right at the middle
        {"abc ", "", "abc "},           // the closing space lies past the search
    };
    for (const Case &c : cases) {
        // The space used for the split is dropped. With no usable space the whole text goes to the
        // second line, though a single character stays in the first.
        const auto lines = PodzielAdnotacje(c.text);
        EXPECT_EQ(lines[0], c.line1) << c.text;
        EXPECT_EQ(lines[1], c.line2) << c.text;
    }
}

// Text read from a file never ends in NUL; a line cut from the middle of
// one must not either, or it changes once the group is saved and reopened.
TEST(RozpiszUcz, AnnotationLinesDropNulsAtTheirEndButKeepInnerOnes)
{
    TUczUczen record;
    // Nine bytes with embedded NULs; splitting at the space leaves "a\0c\0\0", whose two trailing
    // NULs must go.
    record.tekstAdnotacji = std::string("a\0c\0\0 def", 9);
    TValueList student;
    RozpiszUcz(record, &student, nullptr, nullptr);
    EXPECT_EQ(GetValue(student, "adnotacja_1"), std::string("a\0c", 3));
    EXPECT_EQ(GetValue(student, "adnotacja_2"), "def");
}

TEST(RozpiszUcz, PiecesJoinWithOneSpaceAndLineBreakMarks)
{
    struct Case
    {
        std::vector<std::string> pieces;
        const char *joined;
    };
    // A space is put between pieces only where neither side already has one, empty pieces add
    // nothing, and each complete "</N>" becomes CR LF while a cut-off "</N" stays as it is.
    const Case cases[] = {
        {{"Ala", "ma", " kota"}, "Ala ma kota"},
        {{"Ala ", "ma"}, "Ala ma"},
        {{}, ""},
        {{"", "x", "", "y"}, "x y"},
        {{"Pierwszy</N>Drugi"}, "Pierwszy\r\nDrugi"},
        {{"a</N>", "b</N></N>c"}, "a\r\n b\r\n\r\nc"},
        {{"</N"}, "</N"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PolaczFragmenty(c.pieces), c.joined) << c.joined;
}

} // namespace
