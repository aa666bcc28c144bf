/*
 * Tests the binary group file format: which fields each file version carries, how older files load
 * and then save in the newest layout, how birth dates get their century, and how truncated or
 * crafted input fails. WriteOldGroup writes a group in a chosen version, LoadGroupFromBytes reads
 * any version, and SaveGroupToBytes writes the newest one. Most tests therefore write a version,
 * read it, and compare a fresh save with WriteOldGroup at version 8. The rich fixture group holds
 * a non-default value in every field, so a dropped or shifted field changes the bytes.
 */
#include "group/Group.h"

#include "core/Errors.h"
#include "group/CertificateValues.h"
#include "group_fixture.h"
#include "old_group_writer.h"
#include "TempEnv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <climits>

using namespace werdana;
using namespace group_fixture;

namespace {

// Encodes one 32-bit integer the way the group writer's output stream does, so tests can build or
// search for raw field bytes such as a list count or a string's length prefix.
std::string le32(std::int32_t v)
{
    TOutputStream s;
    s.writeInt32(v);
    return s.take();
}

// Six legacy date strings for one assessment. The version test expects entries 0, 1, 3, 4 and 5 to
// become the values uchwala_rady_dnia, uchwala_rady_rok, miejscowosc, dnia and dnia_rok, and entry
// 2 to become no value at all.
const std::array<std::string, 6> DatesWithPlace = {"20 czerwca", "2020", "ignored", "Kraków", "26 czerwca", "2021"};
// Empty entries here must produce no value, and entry 2 is skipped as before. Only entry 1 (the
// year 2019) and entry 4 survive, which is why the test expects exactly two values from this set.
const std::array<std::string, 6> DatesWithoutPlace = {"", "2019", "x", "", "21 czerwca", ""};

// Keys 1 and 2 match the Numer of the fixture's two assessments. The version test reads the first
// set back from assessments[0] and the second from assessments[1].
OldGroupExtras legacyExtras()
{
    OldGroupExtras extras;
    extras.legacyDates[1] = DatesWithPlace;
    extras.legacyDates[2] = DatesWithoutPlace;
    return extras;
}

} // namespace

// The program's own saver must give the same bytes as the legacy writer at version 8. Reading
// those bytes and saving again must reproduce them exactly, down to reserved bytes, tick lists,
// text formats and nested children.
TEST(GroupFile, WriterOfTheNewestVersionMatchesTheProgramAndRoundTripsByteForByte)
{
    const auto group = richGroup();
    const std::string saved = SaveGroupToBytes(*group);
    EXPECT_EQ(saved, WriteOldGroup(*group, 8));
    // Version 8 is stored as -8 in the first four bytes.
    EXPECT_EQ(saved.substr(0, 4), le32(-8));

    const auto reread = LoadGroupFromBytes(saved);
    EXPECT_EQ(SaveGroupToBytes(*reread), saved);
    // versionRead records the version found in the marker, not the version that a later save will
    // write.
    EXPECT_EQ(reread->versionRead, 8);
    const TUczen &zosia = *reread->students[0];
    EXPECT_EQ(zosia.pd(PdZrodloDanych), "pd23");
    EXPECT_EQ(zosia.textFormats[0]->format, group->students[0]->textFormats[0]->format);
    const TOcenaElementSch &top = *reread->assessments[1]->elements[0];
    // Reserved bytes are compared in full because no other check reads them.
    EXPECT_EQ(top.reserved, (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(top.expressions[0]->parentsAdvice, w("Czytajcie razem"));
    ASSERT_EQ(top.assignments[0]->ticks.size(), 2u);
    EXPECT_EQ(top.assignments[0]->ticks[0], 2);
    EXPECT_EQ(top.assignments[0]->ticks[1], 0);
    EXPECT_EQ(top.children[0]->children[0]->name, w("Głoski"));
}

// What each version keeps of the rich group when read back.
struct VersionCase
{
    // The version that WriteOldGroup puts in the file. The table gives -3 the same expectations as
    // 0 and 1, so negative values below the newest marker read as the oldest layout.
    int version;
    // How many leading personal data entries the version keeps. For example, with 16 every entry
    // below index 16 must hold text and every entry from 16 on must read back empty.
    int personalCount;
    // Whether the six name forms of the first student survive the round trip.
    bool nameForms;
    bool annotation;
    // When false, the not-assessed assignment comes back as StateAssessed, so no state was stored
    // for it.
    bool assignmentState;
    bool version7Fields; // scales, class values, section, certificate data, text formats
    // Whether the legacy date strings become assessment values. The table sets this only for
    // versions 3 to 6; from version 7 the stored values themselves are read instead.
    bool legacyDates;
    // Whether reservedFlag is read back as true. It is lost before version 5.
    bool rootFlag;
};

// Empty fixture that lets gtest run the same test once for each VersionCase row.
class GroupFileVersions : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(GroupFileVersions, ReadsTheFieldsOfItsVersionAndResavesAsTheNewest)
{
    const VersionCase c = GetParam();
    const auto original = richGroup();
    // legacyExtras is passed for every version. When legacyDates is false, the test expects none
    // of these strings to appear as values.
    const auto group = LoadGroupFromBytes(WriteOldGroup(*original, c.version, legacyExtras()));

    EXPECT_EQ(group->versionRead, c.version);
    // reservedStrings[6] must read back in every version, including the oldest.
    EXPECT_EQ(group->reservedStrings[6], "r6");
    EXPECT_EQ(group->reservedFlag, c.rootFlag);

    const TUczen &zosia = *group->students[0];
    // The loop starts past the surname and first name, which every version keeps. It skips the
    // birth date, which has its own check below.
    for (int i = PdDrugieImie; i < PersonalDataCount; ++i) {
        if (i == PdDataUrodzenia)
            continue;
        // Printing i + 1 matches the fixture's "pd" + (i + 1) text, so a failure names the same
        // number that the stored string holds.
        EXPECT_EQ(zosia.personal[std::size_t(i)].empty(), i >= c.personalCount) << "personal data " << i + 1;
    }
    EXPECT_EQ(zosia.pd(PdDataUrodzenia), "2015-03-04");
    EXPECT_EQ(zosia.voivodeship, 12);
    // The fixture has six forms, so a version either keeps all of them or none.
    EXPECT_EQ(zosia.nameForms.size(), c.nameForms ? 6u : 0u);
    EXPECT_EQ(zosia.annotation, c.annotation);
    EXPECT_EQ(zosia.certificateData.size(), c.version7Fields ? 1u : 0u);
    EXPECT_EQ(zosia.textFormats.size(), c.version7Fields ? 1u : 0u);
    EXPECT_EQ(group->students[1]->pd(PdImie), "Jan");

    const TOcena &first = *group->assessments[0];
    const TOcena &second = *group->assessments[1];
    EXPECT_EQ(first.hasScales(), c.version7Fields);
    if (c.version7Fields) {
        EXPECT_EQ(first.scales->size(), 2u);
    }
    const TOcenaElementSch &top = *first.elements[0];
    EXPECT_EQ(top.section, c.version7Fields ? "obow_edukacyjne" : "");
    // assignments[1] was built as StateNotAssessed, so it reads back unchanged only when the
    // version stores the state.
    EXPECT_EQ(top.assignments[1]->state, c.assignmentState ? StateNotAssessed : StateAssessed);
    EXPECT_EQ(top.assignments[0]->ticks.size(), 2u);
    EXPECT_EQ(top.expressions.size(), 3u);
    // The grandchild's Numer 4 shows that nested children and their numbers read correctly in
    // every version.
    EXPECT_EQ(top.children[0]->children[0]->Numer, 4);
    EXPECT_EQ(second.elements.size(), 2u);

    if (c.version7Fields) {
        EXPECT_EQ(GetValue(first.values, "sp_nr"), "7");
        EXPECT_EQ(first.values.size(), 1u);
    } else if (c.legacyDates) {
        EXPECT_EQ(GetValue(first.values, "uchwala_rady_dnia"), "20 czerwca");
        EXPECT_EQ(GetValue(first.values, "uchwala_rady_rok"), "2020");
        EXPECT_EQ(GetValue(first.values, "miejscowosc"), DatesWithPlace[3]);
        EXPECT_EQ(GetValue(first.values, "dnia"), "26 czerwca");
        EXPECT_EQ(GetValue(first.values, "dnia_rok"), "2021");
        // Five values from six strings, because entry 2 never becomes a value.
        EXPECT_EQ(first.values.size(), 5u);
        // Empty legacy strings make no values.
        EXPECT_EQ(FindValue(second.values, "miejscowosc"), nullptr);
        EXPECT_EQ(FindValue(second.values, "uchwala_rady_dnia"), nullptr);
        EXPECT_EQ(GetValue(second.values, "uchwala_rady_rok"), "2019");
        EXPECT_EQ(second.values.size(), 2u);
    } else {
        EXPECT_TRUE(first.values.empty());
    }

    // Saved, it is a version-8 file of what was read; saved again, the same.
    const std::string saved = SaveGroupToBytes(*group);
    // Whatever version was read, the save must equal the legacy writer at 8 applied to the same
    // records.
    EXPECT_EQ(saved, WriteOldGroup(*group, 8));
    EXPECT_EQ(SaveGroupToBytes(*LoadGroupFromBytes(saved)), saved);
}

// The rows run from -3 to 9. Version 9 is past the newest and expects the same as 8, including 23
// personal entries.
INSTANTIATE_TEST_SUITE_P(AllVersions, GroupFileVersions,
    ::testing::Values(
        // v, personal, forms, annot, state, v7, legacy, rootFlag
        VersionCase{-3, 15, false, false, false, false, false, false},
        VersionCase{0, 15, false, false, false, false, false, false},
        VersionCase{1, 15, false, false, false, false, false, false},
        VersionCase{2, 15, true, false, false, false, false, false},
        VersionCase{3, 16, true, false, true, false, true, false},
        VersionCase{4, 20, true, true, true, false, true, false},
        VersionCase{5, 20, true, true, true, false, true, true},
        VersionCase{6, 20, true, true, true, false, true, true},
        VersionCase{7, 20, true, true, true, true, false, true},
        VersionCase{8, 23, true, true, true, true, false, true},
        VersionCase{9, 23, true, true, true, true, false, true}),
    [](const auto &info) {
        const int v = info.param.version;
        // gtest parameter names may contain only letters, digits and underscores, so -3 is spelled
        // minus3.
        return v < 0 ? "minus" + std::to_string(-v) : "v" + std::to_string(v);
    });

// In version 4 the annotation flag comes right after the name forms list. From version 5 on it
// comes right before it. Every layout must still read back as annotation true.
TEST(GroupFile, AnnotationFlagSitsAfterTheNameFormsOnlyInVersion4)
{
    auto group = NewGroup();
    auto s = makeStudent(1, "A", "B", SexMale);
    s->annotation = true;
    s->nameForms.push_back(std::make_unique<TSerialString>("Jas"));
    group->students.push_back(std::move(s));

    for (int version : {4, 5, 8}) {
        const std::string bytes = WriteOldGroup(*group, version);
        // Name forms list: count 1, then the 3-byte string; the flag byte is
        // right before or right after it.
        const std::string forms = le32(1) + le32(3) + "Jas";
        // The search pattern is the count 1, the length 3 and the three bytes, so `at` points at
        // the start of the list and the flag byte sits on one side of it.
        const std::size_t at = bytes.find(forms);
        ASSERT_NE(at, std::string::npos);
        if (version == 4)
            EXPECT_EQ(bytes[at + forms.size()], '\1');
        else
            EXPECT_EQ(bytes[at - 1], '\1');
        EXPECT_TRUE(LoadGroupFromBytes(bytes)->students[0]->annotation) << version;
    }
    // Reading the version-4 layout and saving gives the same bytes as saving the group directly,
    // so the flag survives the move to its newer position.
    const std::string resaved = SaveGroupToBytes(*LoadGroupFromBytes(WriteOldGroup(*group, 4)));
    EXPECT_EQ(resaved, SaveGroupToBytes(*group));
}

// A year of two digits followed by a dash gets a century on every read: 00 to 59 become 20xx and
// 60 to 99 become 19xx. For example, 59-12-31 becomes 2059-12-31 and 60-01-01 becomes 1960-01-01.
// Four-digit years, a single digit, letters and the empty string stay as they are. The case "12-"
// becomes "2012-", so only the first three characters are examined.
TEST(GroupFile, BirthDateGetsItsCenturyOnEveryRead)
{
    const std::pair<const char *, const char *> cases[] = {
        {"59-12-31", "2059-12-31"},
        {"60-01-01", "1960-01-01"},
        {"98-05-12", "1998-05-12"},
        {"03-05-12", "2003-05-12"},
        {"1998-05-12", "1998-05-12"},
        {"ab-05-12", "ab-05-12"},
        {"9-05-12", "9-05-12"},
        {"", ""},
        {"12-", "2012-"},
    };
    for (int version : {2, 8}) {
        for (const auto &[stored, expected] : cases) {
            auto group = NewGroup();
            group->students.push_back(makeStudent(1, "A", "B", SexFemale));
            group->students[0]->pd(PdDataUrodzenia) = stored;
            const auto read = LoadGroupFromBytes(WriteOldGroup(*group, version));
            EXPECT_EQ(read->students[0]->pd(PdDataUrodzenia), expected) << stored << " v" << version;
        }
    }
}

// A version-6 file has no scale list, so hasScales is false and findScale returns null. Saving
// writes the newest layout, which holds a list, so the second read gives a list that is present
// but empty.
TEST(GroupFile, AbsentScaleListStaysAbsentUntilSavedThenReadsAsEmpty)
{
    const auto group = LoadGroupFromBytes(WriteOldGroup(*richGroup(), 6));
    ASSERT_FALSE(group->assessments[0]->hasScales());
    EXPECT_EQ(group->assessments[0]->findScale(2), nullptr);

    const auto resaved = LoadGroupFromBytes(SaveGroupToBytes(*group));
    ASSERT_TRUE(resaved->assessments[0]->hasScales());
    EXPECT_TRUE(resaved->assessments[0]->scales->empty());
}

TEST(GroupFile, NewGroupIsEmptyAndWritesTheNewestVersion)
{
    const auto group = NewGroup();
    EXPECT_TRUE(group->name.empty());
    EXPECT_TRUE(group->schemeFileName.empty());
    EXPECT_TRUE(group->assessor.empty());
    EXPECT_EQ(group->currentAssessment, 0);
    const std::string bytes = SaveGroupToBytes(*group);
    // marker, current, reserved, 3 + 7 empty strings, flag, two empty lists
    EXPECT_EQ(bytes.size(), 4u + 4 + 4 + 10 * 4 + 1 + 4 + 4);
    EXPECT_EQ(bytes.substr(0, 4), le32(-8));

    // Default-constructed records use sentinel values: sex and voivodeship unknown, and -1 for the
    // stage and the assigned student.
    const TUczen student;
    EXPECT_EQ(student.sex, SexUnknown);
    EXPECT_EQ(student.voivodeship, VoivodeshipUnknown);
    const TOcena assessment;
    EXPECT_EQ(assessment.stage, -1);
    const TPrzypisanieOcen assignment;
    EXPECT_EQ(assignment.student, -1);
}

// Every proper prefix, from empty up to one byte short, must raise StreamReadError. Each full file
// must load first, so the cut is the only fault in the input.
TEST(GroupFile, EveryTruncationOfAFileFailsAsDamaged)
{
    const auto group = richGroup();
    for (int version : {8, 5, 2}) {
        const std::string bytes = WriteOldGroup(*group, version, legacyExtras());
        ASSERT_NO_THROW(LoadGroupFromBytes(bytes));
        for (std::size_t n = 0; n < bytes.size(); ++n)
            EXPECT_THROW(LoadGroupFromBytes(bytes.substr(0, n)), StreamReadError) << "v" << version << " cut at " << n;
    }
}

TEST(GroupFile, CraftedFilesFailWithoutExhaustingMemoryOrStack)
{
    // A huge student count with nothing behind it.
    std::string head = SaveGroupToBytes(*NewGroup());
    // Drops the two empty list counts at the end of an empty group, so the next count appended
    // takes the place of the student count.
    head.resize(head.size() - 8);
    // A count of INT_MAX with no data behind it must fail as damaged rather than try to allocate
    // for it.
    EXPECT_THROW(LoadGroupFromBytes(head + le32(INT_MAX)), StreamReadError);
    // Zero students, then a large count for the second list with nothing behind it.
    EXPECT_THROW(LoadGroupFromBytes(head + le32(0) + le32(0x10000000)), StreamReadError);

    // Elements nested far deeper than any real file.
    auto group = NewGroup();
    auto assessment = std::make_unique<TOcena>();
    assessment->scales = std::make_unique<TList<TSkalaOcen>>();
    TList<TOcenaElementSch> *level = &assessment->elements;
    // Two thousand nested levels save without trouble, yet reading them must fail with
    // StreamReadError instead of recursing that deep.
    for (int depth = 0; depth < 2000; ++depth) {
        level->push_back(makeElement(1, "x"));
        level = &level->back()->children;
    }
    group->assessments.push_back(std::move(assessment));
    const std::string deep = SaveGroupToBytes(*group);
    EXPECT_THROW(LoadGroupFromBytes(deep), StreamReadError);

    // An odd version marker reads with the newest layout without overflow.
    std::string bytes = SaveGroupToBytes(*richGroup());
    // INT_MIN has no positive counterpart in a 32-bit int, so this marker checks that turning it
    // into a version does not overflow. The file still reads with the newest layout.
    bytes.replace(0, 4, le32(INT_MIN));
    const auto odd = LoadGroupFromBytes(bytes);
    EXPECT_EQ(odd->students[0]->pd(PdZrodloDanych), "pd23");
}

TEST(GroupFile, StudentsOnlyReadStopsAfterTheStudentList)
{
    const std::string bytes = WriteOldGroup(*richGroup(), 5, legacyExtras());
    // Cut inside the assessments: a full read fails, the student read does not.
    const std::string cut = bytes.substr(0, bytes.size() - 20);
    EXPECT_THROW(LoadGroupFromBytes(cut), StreamReadError);
    TInputStream stream(cut);
    // LoadGroupStudents returns once the student list is read, so the damaged tail is never
    // reached and assessments stay empty.
    const auto group = LoadGroupStudents(stream);
    ASSERT_EQ(group->students.size(), 2u);
    EXPECT_TRUE(group->assessments.empty());
    EXPECT_EQ(group->students[1]->pd(PdNazwisko), "Nowak");
}

TEST(GroupFile, FilesOnDiskAreSetAsideBeforeBeingOverwritten)
{
    TempEnv env;
    const QString path = env.file("klasa.wdn");
    const auto group = richGroup();
    // The second save finds the first file at the path and must set it aside under a name ending
    // in ~. Exactly one such backup is expected.
    SaveGroupFile(*group, path);
    SaveGroupFile(*group, path);
    EXPECT_EQ(SaveGroupToBytes(*LoadGroupFile(path)), SaveGroupToBytes(*group));
    const QStringList backups = QDir(env.path()).entryList({QStringLiteral("*~")}, QDir::Files);
    EXPECT_EQ(backups.size(), 1);
    // A missing file fails with the same StreamReadError as damaged bytes.
    EXPECT_THROW(LoadGroupFile(env.file("missing.wdn")), StreamReadError);
}
