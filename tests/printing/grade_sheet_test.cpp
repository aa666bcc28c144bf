// Grade sheets from the group's data: the generated resolution text and when
// it replaces what is stored, the class typed on the sheet, the additions to
// the descriptive texts, and a series of sheets laid out one student after
// another; the personal-data sheet's second heading only above its rows.

#include "MessageRecorder.h"
#include "PrintingTestApp.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "printing/GradeSheetPrint.h"
#include "printing/OtworzProjektRaportow.h"
#include "printing/ReportDocument.h"
#include "printing/TRvProject.h"
#include "printing/connections/PersonalDataConnection.h"

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Converts a QString into the Win1250-encoded std::string form through ToWin1250; every name and
// field value these tests store on students and assessments passes through it, so the stored text
// is in the encoding the group data holds.
std::string w(const QString &text)
{
    return ToWin1250(text);
}

// Builds a heap-allocated TUczen from its number, names and sex; the register-number field is set
// to the decimal text of numer, so student 1 gets "1". With no second name the field is stored
// empty, and SerialSheetName then puts only one blank between the first name and the surname.
std::unique_ptr<TUczen> Student(std::int32_t numer, const QString &surname, const QString &first, std::int32_t sex,
    const QString &second = QString())
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdNazwisko) = w(surname);
    s->pd(PdImie) = w(first);
    s->pd(PdDrugieImie) = w(second);
    s->pd(PdNrWDzienniku) = std::to_string(numer);
    s->sex = sex;
    return s;
}

// Stores value under name in Win1250 form; an empty QString stores an empty value, which lets a
// loop clear a field that an earlier case filled.
void Set(TList<TOcenaWypPola> &values, const char *name, const QString &value)
{
    SetValue(values, name, w(value));
}

// An assessment with the council's resolution data, and three students.
struct SheetGroup
{
    // The group owns its assessments and students through unique_ptr, so raw pointers and
    // references taken into them stay valid as long as the fixture does.
    TWerdana group;
    // Non-owning pointer to the only assessment, number 1, which every sheet() call and series in
    // these tests reads from.
    TOcena *assessment = nullptr;

    // Sets up school years 2025 and 2026, the resolution's day and year, and "drugiej" as the
    // promotion target, then three students of female, male and unknown sex so that each promotion
    // wording can be checked.
    SheetGroup()
    {
        auto a = std::make_unique<TOcena>();
        a->Numer = 1;
        Set(a->values, "rokuszkolnym", "2025");
        Set(a->values, "rokuszkolnym2", "2026");
        Set(a->values, "uchwala_rady_dnia", "19 czerwca");
        Set(a->values, "uchwala_rady_rok", "2026");
        Set(a->values, "promocja_do_klasy", "drugiej");
        // The raw pointer must be taken before the move below; after std::move the local
        // unique_ptr is null, while the object itself keeps its address.
        assessment = a.get();
        group.assessments.push_back(std::move(a));
        group.students.push_back(Student(1, "Nowak", "Zofia", SexFemale, "Maria"));
        group.students.push_back(Student(2, "Kowalski", "Jan", SexMale));
        group.students.push_back(Student(3, "Adamska", "Ewa", SexUnknown));
    }
    // Index 0..2 in the order the constructor added the students: Nowak, Kowalski, Adamska.
    TUczen &student(int i) { return *group.students[std::size_t(i)]; }
    // Per-student certificate values for assessment number 1; whatever a test writes here is what
    // GradeSheetValues reads back for that student.
    TList<TOcenaWypPola> &data(int i) { return StudentCertificateData(student(i), 1, true)->values; }
    // Field map of student i's grade sheet; klasa is the text the class field showed before, which
    // the class rules keep when they find nothing better.
    QHash<QString, QString> sheet(int i, const GradeSheetOptions &options = {}, const QString &klasa = QString())
    {
        return GradeSheetValues(assessment, &student(i), klasa, options);
    }
};

} // namespace

TEST(GradeSheetValues, ResolutionIsGeneratedWhenEmptyOrWhenAskedToRenewAGeneratedOne)
{
    // One group serves every case, so each iteration rewrites both uchwala_rady and nie_otrzymal;
    // the "nie" of the fourth case is cleared again by the empty value of the fifth.
    SheetGroup g;
    const QString start = "Uchwałą Rady Pedagogicznej z dnia 19 czerwca 2026 roku ";
    struct Case
    {
        int student;
        QString stored;
        QString notReceived;
        bool automatic;
        QString expected;
    };
    const QString typed = "Uchwała z 20 czerwca 2026 r. – promowana";
    const QString oldGenerated = "Uchwałą Rady Pedagogicznej z dnia 1 czerwca 2025 roku promowana do klasy pierwszej";
    // Wording follows the sex: female "promowana", male "promowany", unknown "promowany(a)"; "nie"
    // in nie_otrzymal makes "niepromowana". A stored generated text is replaced only when
    // automaticResolutionDate is set, and hand-typed text never is.
    const Case cases[] = {
        {0, "", "", false, start + "promowana do klasy drugiej"},
        {1, "", "", false, start + "promowany do klasy drugiej"},
        {2, "", "", false, start + "promowany(a) do klasy drugiej"},
        {0, "", "nie", false, start + "niepromowana do klasy drugiej"},
        // Stored text stays unless the setting renews a generated one.
        {0, oldGenerated, "", false, oldGenerated},
        {0, oldGenerated, "", true, start + "promowana do klasy drugiej"},
        {0, typed, "", true, typed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " / " + std::to_string(c.student));
        Set(g.data(c.student), "uchwala_rady", c.stored);
        Set(g.data(c.student), "nie_otrzymal", c.notReceived);
        GradeSheetOptions options;
        options.automaticResolutionDate = c.automatic;
        EXPECT_EQ(g.sheet(c.student, options).value("uchwala_rady"), c.expected);
    }
}

TEST(GradeSheetValues, ResolutionPromotesToTheClassTheCertificatePrints)
{
    // The certificate keeps the class per student; the assessment's value
    // stands in for a student who has none of their own.
    const QString start = "Uchwałą Rady Pedagogicznej z dnia 19 czerwca 2026 roku promowana do klasy ";
    // Each tuple is the assessment's value, the student's own value and the expected class ending;
    // with both empty the text ends in "do klasy " with its trailing blank.
    const std::tuple<QString, QString, QString> cases[] = {
        {"", "trzeciej", "trzeciej"},
        {"drugiej", "trzeciej", "trzeciej"},
        {"drugiej", "", "drugiej"},
        {"", "", ""},
    };
    for (const auto &[assessmentValue, studentValue, expected] : cases) {
        // A fresh group for each case, so the assessment's value written by one case does not
        // carry into the next.
        SheetGroup g;
        Set(g.assessment->values, "promocja_do_klasy", assessmentValue);
        Set(g.data(0), "promocja_do_klasy", studentValue);
        EXPECT_EQ(g.sheet(0).value("uchwala_rady"), start + expected)
            << assessmentValue.toStdString() << " / " << studentValue.toStdString();
    }
}

TEST(GradeSheetValues, GeneratedTextHoldsItsFourPartsInOrder)
{
    // Text counts as generated only with the fixed opening, a date, "roku", and then the promotion
    // wording with "do klasy"; an empty date and class still match, while a missing class part,
    // the parts in a different order, or "r." in place of "roku" do not.
    const std::pair<QString, bool> cases[] = {
        {"Uchwałą Rady Pedagogicznej z dnia 1 VI roku promowany do klasy 3", true},
        {"Uchwałą Rady Pedagogicznej z dnia  roku niepromowana do klasy ", true},
        {"Uchwałą Rady Pedagogicznej z dnia 1 VI roku promowany", false},
        {"promowany do klasy 3. Uchwałą Rady Pedagogicznej z dnia 1 VI roku ", false},
        {"Uchwałą Rady Pedagogicznej z dnia 1 VI 2026 r. promowany do klasy 3", false},
    };
    for (const auto &[text, generated] : cases)
        EXPECT_EQ(IsGeneratedResolution(text), generated) << text.toStdString();
}

TEST(GradeSheetValues, ClassComesFromTheSheetOrFromThePromotionTarget)
{
    struct Case
    {
        const char *arkuszKlasa; // nullptr: absent
        const char *doKlasy;     // nullptr: absent
        QString shown;           // what the field showed before
        QString expected;
    };
    // A non-empty arkusz_klasa wins as typed; otherwise a known ordinal in do_klasy, in any letter
    // case, becomes the lower-case nominative ("PIERWSZEJ" gives "pierwsza"). An empty
    // arkusz_klasa counts as absent, and an unconverted ordinal such as "czwartej", or no do_klasy
    // at all, keeps the text shown before.
    const Case cases[] = {
        {"2b", "drugiej", "x", "2b"},
        {"", "Drugiej", "x", "druga"},
        {nullptr, "PIERWSZEJ", "", "pierwsza"},
        {nullptr, "trzeciej", "", "trzecia"},
        {nullptr, "czwartej", "3a", "3a"},
        {nullptr, nullptr, "3a", "3a"},
    };
    for (const Case &c : cases) {
        // A fresh group each time, so a field a case leaves out (nullptr) is really absent and not
        // left over from the previous case.
        SheetGroup g;
        if (c.arkuszKlasa)
            Set(g.assessment->values, "arkusz_klasa", QString::fromUtf8(c.arkuszKlasa));
        if (c.doKlasy)
            Set(g.assessment->values, "do_klasy", QString::fromUtf8(c.doKlasy));
        EXPECT_EQ(g.sheet(0, {}, c.shown).value("klasa"), c.expected) << (c.doKlasy ? c.doKlasy : "-");
    }
}

TEST(GradeSheetValues, TickedAdditionsJoinTheDescriptiveTextsOnlyWhenNotEmpty)
{
    SheetGroup g;
    Set(g.data(0), "obow_edukacyjne", "Czyta płynnie.");
    Set(g.data(0), "ind_tok_nauki", "Program rozszerzony z matematyki.");
    Set(g.data(0), "szczeg_osiag", "Konkurs recytatorski.");
    GradeSheetOptions none;
    GradeSheetOptions all;
    // The first flag adds the individual-programme text to the early-education field; the other
    // three add additional classes, the individual programme and special achievements to the
    // integrated-education field, each after a CRLF and its label.
    all.indTokDoEdukacjiWcz = all.dodEdukacyjneDoKsztalcZintegr = all.indTokDoKsztalcZintegr =
        all.szczegOsiagDoKsztalcZintegr = true;

    EXPECT_EQ(g.sheet(0, none).value("edukacja_wczesnoszkolna"), "Czyta płynnie.");
    EXPECT_EQ(g.sheet(0, none).value("ksztalc_zintegr"), "Czyta płynnie.");
    // dod_edukacyjne was never set, so although its flag is ticked it adds neither a label nor an
    // empty line.
    EXPECT_EQ(g.sheet(0, all).value("edukacja_wczesnoszkolna"),
        "Czyta płynnie.\r\nIndywidualny tok lub program nauki: Program rozszerzony z matematyki.");
    // No additional classes: no empty line for them.
    EXPECT_EQ(g.sheet(0, all).value("ksztalc_zintegr"),
        "Czyta płynnie.\r\nIndywidualny tok lub program nauki: Program rozszerzony z matematyki."
        "\r\nSzczególne osiągnięcia: Konkurs recytatorski.");
}

TEST(GradeSheetValues, WithoutAStudentOnlyTheClassValuesShow)
{
    SheetGroup g;
    // A null student gives only the class-level fields: the school year joins rokuszkolnym and
    // rokuszkolnym2 with a slash, and the class comes from the klasa argument; per-student fields,
    // including the resolution, stay empty even though the assessment holds the resolution date.
    const QHash<QString, QString> v = GradeSheetValues(g.assessment, nullptr, "1a", {});
    EXPECT_EQ(v.value("rok_szkolny"), "2025/2026");
    EXPECT_EQ(v.value("klasa"), "1a");
    EXPECT_TRUE(v.value("nr_dziennika").isEmpty());
    EXPECT_TRUE(v.value("uchwala_rady").isEmpty());
}

TEST(SerialSheetName, OneBlankBetweenTheNamesThereAre)
{
    SheetGroup g;
    EXPECT_EQ(SerialSheetName(g.student(0)), "Zofia Maria Nowak");
    EXPECT_EQ(SerialSheetName(g.student(1)), "Jan Kowalski");
}

namespace {

// Collects the text of each Text op in drawing order; rectangles, lines and images carry no text
// and are skipped.
QStringList PageTexts(const RecordedPage &page)
{
    QStringList texts;
    for (const PageOp &op : page.ops)
        if (op.kind == PageOp::Kind::Text)
            texts.append(op.text);
    return texts;
}

class ShippedSheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application object must exist before the report projects are opened.
        PrintingTestApp();
        // Kept alive only for the two opening calls of SetUp.
        MessageRecorder messages;
        ASSERT_TRUE(OtworzProjektRaportow(m_sheets));
        ASSERT_TRUE(OtworzProjektRaportow(m_personal));
    }
    // Members are built before SetUp runs and hold only the project file names until
    // OtworzProjektRaportow opens them.
    TRvProject m_sheets{QStringLiteral("arkusze.rav")};
    TRvProject m_personal{QStringLiteral("dane_osobowe.rav")};
};

} // namespace

TEST_F(ShippedSheets, SeriesPutsEachStudentsSheetOnPagesOfItsOwn)
{
    SheetGroup g;
    Set(g.data(1), "zachowanie", "Jan jest koleżeński.");
    // The first report whose full name is listed under "sp"; its designed page count is the length
    // of one student's sheet.
    ASSERT_TRUE(m_sheets.selectReport(m_sheets.reportFullNames("sp").first()));
    const int pagesPerSheet = int(m_sheets.currentReport()->pages.size());

    GradeSheetSeries series;
    series.assessment = g.assessment;
    // The students are in the reverse of the group's order, so the page checks show that a series
    // follows this list.
    series.students = {&g.student(2), &g.student(1), &g.student(0)};
    series.serialNames = true;
    ReportDocument document;
    QList<int> started;
    // The callback records every page number it is given and returns true.
    ASSERT_TRUE(LayoutGradeSheetSeries(m_sheets, series, document, [&](int page) {
        started.append(page);
        return true;
    }));
    // Three students, each taking exactly the designed number of pages.
    ASSERT_EQ(document.pageCount(), 3 * pagesPerSheet);
    EXPECT_EQ(started.size(), document.pageCount());
    // The callback is called once for every page, and the last number equals the page count, so
    // the numbers run from 1.
    EXPECT_EQ(started.last(), document.pageCount());

    const QString names[] = {"Ewa Adamska", "Jan Kowalski", "Zofia Maria Nowak"};
    for (int s = 0; s < 3; ++s) {
        QStringList texts;
        for (int p = 0; p < pagesPerSheet; ++p)
            texts += PageTexts(document.pages[std::size_t(s * pagesPerSheet + p)]);
        SCOPED_TRACE(names[s].toStdString());
        EXPECT_TRUE(texts.contains(names[s])) << texts.join(" | ").toStdString();
        // Promotion text of that student's sex, and nobody else's name.
        EXPECT_EQ(texts.filter("Kowalski").isEmpty(), s != 1);
        EXPECT_EQ(texts.join(' ').contains("Jan jest koleżeński."), s == 1);
    }

    // Without the setting the sheets carry no name, even after a series
    // that did.
    series.serialNames = false;
    ReportDocument plain;
    ASSERT_TRUE(LayoutGradeSheetSeries(m_sheets, series, plain));
    for (const RecordedPage &page : plain.pages)
        EXPECT_TRUE(PageTexts(page).filter("Adamska").isEmpty());
}

TEST_F(ShippedSheets, SheetFontReplacesTheDesignedOne)
{
    // Times New Roman is the font stored in the shipped project's design.
    const std::optional<QFont> designed = DesignedGradeSheetFont(m_sheets);
    ASSERT_TRUE(designed.has_value());
    EXPECT_EQ(designed->family(), "Times New Roman");
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setItalic(true);
    // Family, point size and italic are written into the component named GradeSheetFontHolder; the
    // point size 9 is compared as an integer.
    ApplyGradeSheetFont(m_sheets, font);
    const ReportComponent *holder = m_sheets.findComponent(GradeSheetFontHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->font.family, "Arial");
    EXPECT_EQ(holder->font.pointSize, 9);
    EXPECT_TRUE(holder->font.italic);
}

TEST_F(ShippedSheets, OverflowNamesTheBoxesTooSmallForTheirText)
{
    SheetGroup g;
    ASSERT_TRUE(m_sheets.selectReport(m_sheets.reportFullNames("sp").first()));
    QHash<QString, QString> values = g.sheet(0);
    // Student 0's default values fit every box, so nothing is reported.
    EXPECT_TRUE(GradeSheetOverflows(m_sheets, values).isEmpty());
    values.insert("dod_edukacyjne", QString("Zajęcia taneczne i chór szkolny. ").repeated(80));
    // The early-education text continues on the next page instead.
    values.insert("edukacja_wczesnoszkolna", QString("Czyta płynnie i ze zrozumieniem. ").repeated(400));
    // 80 repetitions overflow the additional-classes box; the early-education text with 400
    // repetitions is much longer but is not reported, as it flows onto the next page.
    EXPECT_EQ(GradeSheetOverflows(m_sheets, values), QStringList({"dod_edukacyjne"}));
}

TEST_F(ShippedSheets, RecordKeepingHeadingOnlyAboveItsRows)
{
    SheetGroup g;
    // Two personal-data connections with the numbers 1 and 2 are set on the project; texts()
    // points both at the same student before every layout.
    PersonalDataConnection a(QStringLiteral("RvDaneOsoboweA"), 1), b(QStringLiteral("RvDaneOsoboweB"), 2);
    m_personal.setConnection(&a);
    m_personal.setConnection(&b);
    const auto texts = [&](const TUczen &student) {
        a.setStudent(&student);
        b.setStudent(&student);
        ReportDocument document;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can be used only in functions
        // that return void and this lambda returns a list.
        EXPECT_TRUE(m_personal.layoutInto(document));
        QStringList all;
        for (const RecordedPage &page : document.pages)
            all += PageTexts(page);
        return all;
    };
    EXPECT_FALSE(texts(g.student(0)).contains("Dane ewidencyjne"));
    EXPECT_TRUE(texts(g.student(0)).contains("Dane ucznia"));
    // The source field is changed on the stored student after the earlier layouts; texts() passes
    // the student again, so the next layout reads the new value.
    g.student(0).pd(PdZrodloDanych) = w("SOU");
    const QStringList withRecord = texts(g.student(0));
    EXPECT_TRUE(withRecord.contains("Dane ewidencyjne"));
    EXPECT_TRUE(withRecord.contains("SOU"));
    // An empty PESEL prints no row.
    EXPECT_FALSE(withRecord.contains("PESEL"));
}
