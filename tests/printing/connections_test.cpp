// The connections that feed the reports from a group: the student lists'
// cursor and address rules, the personal-data sheet's row filter, and the
// statistics of the ticked expressions.

#include "PrintingTestApp.h"

#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/connections/PersonalDataConnection.h"
#include "printing/connections/StatisticsConnection.h"
#include "printing/connections/StudentFieldsConnection.h"
#include "printing/connections/StudentListConnection.h"

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Builds a student with a register number and a name; both strings are converted to Windows-1250,
// the form the personal data is kept in.
std::unique_ptr<TUczen> Student(int numer, const QString &surname, const QString &name)
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdNazwisko) = ToWin1250(surname);
    s->pd(PdImie) = ToWin1250(name);
    return s;
}

// Stores one personal field in Windows-1250, the form the connections read it back from.
void Set(TUczen &s, PersonalField field, const QString &value)
{
    s.pd(field) = ToWin1250(value);
}

} // namespace

// The cases fix the joining rules. A full address gives "street house/flat, code town". A postal
// code that is only its blank mask, with underscores or spaces around the dash, is left out
// together with its comma. A street with no house number leaves two spaces before the town.
TEST(StudentFieldsConnection, AddressRules)
{
    const struct
    {
        const char *street, *house, *flat, *code, *town, *expected;
    } cases[] = {
        {"Długa", "5", "3", "00-950", "Warszawa", "Długa 5/3, 00-950 Warszawa"},
        {"", "", "", "", "Warszawa", "Warszawa"},
        {"Długa", "", "", "", "Warszawa", "Długa  Warszawa"},
        {"", "12", "", "", "Wólka", "12 Wólka"},
        {"", "", "7", "", "", "7"},
        {"Polna", "1", "", "__-___", "Kraków", "Polna 1 Kraków"},
        {"Polna", "1", "", "  -   ", "Kraków", "Polna 1 Kraków"},
        {"", "", "", "31-000", "", "31-000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        TUczen s;
        Set(s, PdUlica, QString::fromUtf8(c.street));
        Set(s, PdNrDomu, QString::fromUtf8(c.house));
        Set(s, PdNrLokalu, QString::fromUtf8(c.flat));
        Set(s, PdKodPocztowy, QString::fromUtf8(c.code));
        Set(s, PdMiejscowosc, QString::fromUtf8(c.town));
        EXPECT_EQ(StudentAddress(s), QString::fromUtf8(c.expected));
    }
}

// Each ticked choice adds one "label: value" line, joined by CRLF, even when the value is empty as
// with the second phone; with every choice ticked there are ten lines and so nine separators.
TEST(StudentFieldsConnection, OtherDataHoldsTheTickedItemsOneALine)
{
    TUczen s;
    Set(s, PdMiejscowosc, "Warszawa");
    Set(s, PdTelefon, "123");
    Set(s, PdPesel, "18231400000");
    // Value-initialised choices are all false, which gives an empty string.
    StudentDataChoices choices{};
    EXPECT_EQ(OtherStudentData(s, choices), "");
    choices[std::size_t(StudentDataChoice::Adres)] = true;
    choices[std::size_t(StudentDataChoice::Tel1)] = true;
    choices[std::size_t(StudentDataChoice::Tel2)] = true;
    choices[std::size_t(StudentDataChoice::Pesel)] = true;
    EXPECT_EQ(OtherStudentData(s, choices), "Adres: Warszawa\r\nTelefon: 123\r\nTelefon: \r\nPESEL: 18231400000");
    choices.fill(true);
    EXPECT_EQ(OtherStudentData(s, choices).count("\r\n"), 9);
}

// AllStudentsAlphabetically sorts surnames with Polish letters, so Łukasik falls between Lis and
// Nowak; the connection then numbers only the ticked entries, from 1, in that order.
TEST(StudentListConnection, RowsAreTheTickedStudentsInListOrder)
{
    PrintingTestApp();
    TWerdana group;
    group.students.push_back(Student(1, "Nowak", "Jan"));
    group.students.push_back(Student(2, "Adamski", "Piotr"));
    group.students.push_back(Student(3, "Łukasik", "Ewa"));
    group.students.push_back(Student(4, "Lis", "Ola"));
    std::vector<StudentRowEntry> entries = AllStudentsAlphabetically(group);
    ASSERT_EQ(entries.size(), 4u);
    QStringList order;
    for (const StudentRowEntry &e : entries)
        order.append(FromWin1250(e.student->pd(PdNazwisko)));
    EXPECT_EQ(order, QStringList({"Adamski", "Lis", "Łukasik", "Nowak"}));
    entries[1].ticked = false; // Lis
    StudentRows rows;
    rows.setEntries(entries);
    StudentListConnection connection(rows);
    // The list connection is a cursor, so rows are read with first, next and endOfData, and the 0
    // passed to row does not choose the row.
    ASSERT_EQ(connection.open(), TRvCustomConnection::CursorRows);
    ASSERT_EQ(connection.columns().size(), 21);
    EXPECT_EQ(connection.columns()[16].name, "pesel");
    QStringList printed;
    for (connection.first(); !connection.endOfData(); connection.next()) {
        const QVariantList row = connection.row(0);
        // Column 0 holds the printed position, not Numer: Łukasik has Numer 3 but prints as 2 once
        // Lis is skipped.
        printed.append(QString("%1 %2").arg(row[0].toInt()).arg(row[1].toString()));
    }
    EXPECT_EQ(printed, QStringList({"1 Adamski", "2 Łukasik", "3 Nowak"}));
}

TEST(PersonalDataConnection, EachTagTakesItsGroupOfFilledData)
{
    TUczen s;
    Set(s, PdNazwisko, "Nowak");
    Set(s, PdImie, "Jan");
    Set(s, PdPoradnia, "PPP nr 1");
    Set(s, PdDataWprowadzenia, "2024-09-01");
    Set(s, PdZrodloDanych, "SOU");
    PersonalDataConnection a("RvDaneOsoboweA", 1), b("RvDaneOsoboweB", 2);
    // Opens the connection and collects "label=value" from columns 0 and 1 for each row its filter
    // accepts.
    const auto accepted = [](PersonalDataConnection &c) {
        QStringList rows;
        const int count = c.open();
        for (int i = 0; i < count; ++i)
            if (c.acceptRow(i))
                rows.append(c.row(i)[0].toString() + "=" + c.row(i)[1].toString());
        return rows;
    };
    // Without a current student the filter accepts no row.
    EXPECT_TRUE(accepted(a).isEmpty()) << "no current student, no rows";
    a.setStudent(&s);
    b.setStudent(&s);
    // Connection a has 23 rows, one for each personal-data item. Tag 1 accepts only the filled
    // items of its own group, and tag 2 only those of its own group.
    EXPECT_EQ(a.open(), 23);
    EXPECT_EQ(accepted(a), QStringList({"Nazwisko=Nowak", "Imię=Jan", "Poradnia=PPP nr 1"}));
    EXPECT_EQ(accepted(b), QStringList({"Data pierwszego wprowadzenia danych do systemu=2024-09-01", "Źródło danych=SOU"}));
}

// Builds a three-level scheme, Edukacja, then Polonistyczna, then two leaves on scale 3, whose
// grades are A, B and C.
TEST(StatisticsConnection, CountsTicksPerGradeForGroupOrStudent)
{
    TOcena assessment;
    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = 3;
    for (const char *grade : {"A", "B", "C"})
        scale->grades.push_back(std::make_unique<TSerialString>(grade));
    assessment.scales = std::make_unique<TList<TSkalaOcen>>();
    assessment.scales->push_back(std::move(scale));

    auto top = std::make_unique<TOcenaElementSch>();
    top->name = "Edukacja";
    auto middle = std::make_unique<TOcenaElementSch>();
    middle->name = "Polonistyczna";
    auto leaf = std::make_unique<TOcenaElementSch>();
    leaf->name = ToWin1250(QString("Czytanie"));
    leaf->scale = 3;
    leaf->scaleName = "Skala ABC";
    // As the counts show, expression grades 1 and 3 pick A and C from the scale, and a tick on
    // grade 7, beyond the three grades, is not counted.
    for (const int grade : {1, 3, 7}) {
        auto e = std::make_unique<TWyrazenieOcen>();
        e->grade = grade;
        leaf->expressions.push_back(std::move(e));
    }
    // Adds one assignment for a student to the leaf, with the indices of the expressions ticked;
    // the state is assessed unless given.
    const auto assign = [&](int student, std::initializer_list<int> ticks, int state = StateAssessed) {
        auto a = std::make_unique<TPrzypisanieOcen>();
        a->student = student;
        a->state = state;
        for (int t : ticks)
            a->ticks.append(t);
        leaf->assignments.push_back(std::move(a));
    };
    assign(1, {0, 2});
    assign(2, {0}, StateNotAssessed); // counted all the same
    assign(3, {1});
    auto noTicks = std::make_unique<TOcenaElementSch>();
    noTicks->name = "Pisanie";
    noTicks->scale = 3;
    noTicks->scaleName = "Skala ABC";
    // Pisanie gets one empty assignment and no expressions, so its row shows neither a scale name
    // nor counts.
    noTicks->assignments.push_back(std::make_unique<TPrzypisanieOcen>());
    middle->children.push_back(std::move(leaf));
    middle->children.push_back(std::move(noTicks));
    top->children.push_back(std::move(middle));
    assessment.elements.push_back(std::move(top));

    StatisticsConnection connection;
    connection.setAssessment(&assessment);
    // Four rows, one per scheme element, indented by two spaces for each level.
    ASSERT_EQ(connection.open(), 4);
    EXPECT_EQ(connection.row(0), QVariantList({"Edukacja", ""}));
    EXPECT_EQ(connection.row(1), QVariantList({"  Polonistyczna", ""}));
    EXPECT_EQ(connection.row(2)[0].toString(), "    Czytanie - Skala ABC");
    // Three counted ticks: expression 0 twice gives A 2 and expression 1 once gives C 1, and the
    // percentages are cut down, so 2 of 3 shows as 66 % and 1 of 3 as 33 %.
    EXPECT_EQ(connection.row(2)[1].toString(), "     - A: 2 (66 %)\r\n     - B: 0 (0 %)\r\n     - C: 1 (33 %)");
    EXPECT_EQ(connection.row(3), QVariantList({"    Pisanie", ""}));

    // Scope 3 counts only student 3, whose single tick on C gives 100 %.
    connection.setScope(3);
    ASSERT_EQ(connection.open(), 4);
    EXPECT_EQ(connection.row(2)[1].toString(), "     - A: 0 (0 %)\r\n     - B: 0 (0 %)\r\n     - C: 1 (100 %)");
    // Scope 9 matches no assigned student, so Czytanie loses both its scale name and its counts.
    connection.setScope(9);
    connection.open();
    EXPECT_EQ(connection.row(2), QVariantList({"    Czytanie", ""}));
}
