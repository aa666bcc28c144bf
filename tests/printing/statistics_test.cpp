// The statistics of the ticked expressions: the level histogram, the
// branch table of the statistics tab (columns per scale, rows per student
// and the whole group) on a small group that holds every awkward case, the
// same table checked against a count made another way on the example class,
// and the shared width of the data columns.

#include "PrintingTestApp.h"

#include "core/Support.h"
#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/statistics/BranchStatistics.h"
#include "printing/statistics/ElementStatistics.h"

#include <map>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

std::unique_ptr<TSkalaOcen> Scale(int numer, std::initializer_list<const char *> grades)
{
    // Builds a scale whose grade names are converted from UTF-8 to Windows-1250, the encoding the
    // records hold. The order of the names gives levels 1, 2, 3 and so on.
    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = numer;
    for (const char *grade : grades)
        scale->grades.push_back(std::make_unique<TSerialString>(ToWin1250(QString::fromUtf8(grade))));
    return scale;
}

std::unique_ptr<TOcenaElementSch> Element(int numer, const char *name, int scale, std::initializer_list<int> levels)
{
    // Makes one expression per entry of levels, in order, so expression index i has grade
    // levels[i]. The scale name is "Poziomy" for scale 1, "Tak/Nie" for scale 2 and "Inna" for any
    // other number. The element gets no assignments here.
    auto element = std::make_unique<TOcenaElementSch>();
    element->Numer = numer;
    element->name = ToWin1250(QString::fromUtf8(name));
    element->scale = scale;
    element->scaleName = scale == 1 ? "Poziomy" : scale == 2 ? "Tak/Nie" : "Inna";
    for (const int level : levels) {
        auto expression = std::make_unique<TWyrazenieOcen>();
        expression->grade = level;
        element->expressions.push_back(std::move(expression));
    }
    return element;
}

void Assign(TOcenaElementSch &element, int student, std::initializer_list<int> ticks, int state = StateAssessed)
{
    // Assignments are numbered from 1 in the order they are added. Each tick is an expression
    // index of the element, and the state defaults to StateAssessed.
    auto assignment = std::make_unique<TPrzypisanieOcen>();
    assignment->Numer = int(element.assignments.size()) + 1;
    assignment->student = student;
    assignment->state = state;
    for (const int tick : ticks)
        assignment->ticks.push_back(tick);
    element.assignments.push_back(std::move(assignment));
}

// Three students, two scales, and one branch "Edukacja" (no scale of its
// own) with: "Czytanie" (scale 1: levels 1, 2, 3, -1, 7), "Pływanie"
// (scale 2), "Pusty" (scale 1, nobody assessed) and "Obca skala" (a scale
// the assessment does not have).
struct SmallGroup
{
    SmallGroup()
    {
        for (const auto &[numer, surname, name] :
            {std::tuple{1, "Nowak", "Jan"}, std::tuple{2, "Adamska", "Ola"}, std::tuple{3, "Zięba", "Ewa"}}) {
            auto student = std::make_unique<TUczen>();
            student->Numer = numer;
            student->pd(PdNazwisko) = ToWin1250(QString::fromUtf8(surname));
            student->pd(PdImie) = ToWin1250(QString::fromUtf8(name));
            group.students.push_back(std::move(student));
        }
        auto assessment = std::make_unique<TOcena>();
        assessment->Numer = 1;
        assessment->scales = std::make_unique<TList<TSkalaOcen>>();
        assessment->scales->push_back(Scale(1, {"wysoki", "średni", "niski"}));
        assessment->scales->push_back(Scale(2, {"tak", "nie"}));

        // The branch has NoScale and no expressions, so its columns can only come from its
        // children.
        auto top = Element(1, "Edukacja", NoScale, {});
        // Traced against the expected rows: Jan ticks expressions 0 and 1 (levels 1 and 2), giving
        // 1,1,0, and Ola ticks expression 2 (level 3), giving 0,0,1. Ewa ticks levels -1 and 7,
        // which lie outside 1..3, giving 0,0,0. Student 9 is not in the group, and the group row
        // sums to 1,1,1.
        auto reading = Element(1, "Czytanie", 1, {1, 2, 3, -1, 7});
        Assign(*reading, 1, {0, 1});
        Assign(*reading, 2, {2}, StateNotAssessed); // counted all the same
        Assign(*reading, 9, {0});                   // not in the group
        Assign(*reading, 3, {3, 4});                // levels outside the scale
        // Ola ticks expression 0 (level 1) and index 5, for which there is no expression, so her
        // row and the group row are 1,0.
        auto swimming = Element(2, "Pływanie", 2, {1, 2});
        Assign(*swimming, 2, {0, 5}); // 5: past the expressions
        auto empty = Element(3, "Pusty", 1, {1});
        // Scale 9 is not among the assessment's scales, so this element should bring no column
        // even though Jan is assessed.
        auto foreign = Element(4, "Obca skala", 9, {1});
        Assign(*foreign, 1, {0});
        top->children.push_back(std::move(reading));
        top->children.push_back(std::move(swimming));
        top->children.push_back(std::move(empty));
        top->children.push_back(std::move(foreign));
        assessment->elements.push_back(std::move(top));
        group.assessments.push_back(std::move(assessment));
    }

    const TOcena &assessment() const { return *group.assessments[0]; }
    // Looks only at the branch and its direct children, comparing UTF-8 names. An unknown name
    // throws logic_error, so a mistyped name fails the test instead of silently checking another
    // element.
    const TOcenaElementSch &element(const char *name) const
    {
        const TOcenaElementSch &top = *assessment().elements[0];
        if (FromWin1250(top.name) == QString::fromUtf8(name))
            return top;
        for (const auto &child : top.children)
            if (FromWin1250(child->name) == QString::fromUtf8(name))
                return *child;
        throw std::logic_error(name);
    }

    TWerdana group;
};

// "columns; row: cell|cell; ..." with a cell as its counts or "-".
QString Render(const BranchStatistics &statistics)
{
    // The first piece lists the columns as scale=name separated by commas.
    QStringList columns;
    for (const StatisticsColumn &column : statistics.columns())
        columns.append(QStringLiteral("%1=%2").arg(column.scale).arg(column.name));
    QStringList rows{columns.join(QLatin1Char(','))};
    for (const StatisticsRow &row : statistics.rows()) {
        QStringList cells;
        // A missing cell, meaning no histogram for that row and column, is written "-". Otherwise
        // the cell lists the counts of levels 1 to levels(), separated by commas.
        for (const std::optional<TLicznoscOcen> &cell : row.cells) {
            if (!cell) {
                cells.append(QStringLiteral("-"));
                continue;
            }
            QStringList counts;
            for (int level = 1; level <= cell->levels(); ++level)
                counts.append(QString::number(cell->count(level)));
            cells.append(counts.join(QLatin1Char(',')));
        }
        // A row without a student number is the group row and is labelled "grupa".
        rows.append((row.student ? QString::number(*row.student) : QStringLiteral("grupa")) + QLatin1Char(' ') + row.name
            + QStringLiteral(": ") + cells.join(QLatin1Char('|')));
    }
    // With no columns and no rows, the only piece is an empty string, so the statistics render as
    // "", as the "Obca skala" case expects.
    return rows.join(QStringLiteral("; "));
}

} // namespace

TEST(TLicznoscOcen, CountsOnlyLevelsOfTheScale)
{
    // Of the levels 1, 3, 3, 0, -1, 4 and 99, only 1, 3 and 3 lie in 1..3, so the total is 3.
    // percent(3) is 2 of 3, rounded down to 66.
    TLicznoscOcen histogram(3);
    for (const int level : {1, 3, 3, 0, -1, 4, 99})
        histogram.add(level);
    EXPECT_EQ(histogram.total(), 3);
    EXPECT_EQ(histogram.count(1), 1);
    EXPECT_EQ(histogram.count(2), 0);
    EXPECT_EQ(histogram.count(3), 2);
    EXPECT_EQ(histogram.count(0), 0);
    EXPECT_EQ(histogram.count(4), 0);
    EXPECT_EQ(histogram.percent(3), 66);
    // A histogram of zero levels gives 0 % instead of dividing by zero.
    EXPECT_EQ(TLicznoscOcen(0).percent(1), 0);
}

TEST(BranchStatistics, ColumnsRowsAndCellsOfABranch)
{
    const SmallGroup small;
    const struct
    {
        const char *element;
        const char *expected;
    } cases[] = {
        // No scale of its own, but its children bring two columns; a
        // student is a row from the first element that assessed him, even
        // with nothing counted (Ewa); the foreign scale brings nothing.
        {"Edukacja",
            "1=Poziomy,2=Tak/Nie; 1 Jan Nowak: 1,1,0|-; 2 Ola Adamska: 0,0,1|1,0; 3 Ewa Zięba: 0,0,0|-; "
            "grupa Cała grupa: 1,1,1|1,0"},
        {"Czytanie", "1=Poziomy; 1 Jan Nowak: 1,1,0; 2 Ola Adamska: 0,0,1; 3 Ewa Zięba: 0,0,0; grupa Cała grupa: 1,1,1"},
        {"Pływanie", "2=Tak/Nie; 2 Ola Adamska: 1,0; grupa Cała grupa: 1,0"},
        // Nobody assessed: the column, but no rows and no group row.
        {"Pusty", "1=Poziomy"},
        {"Obca skala", ""},
    };
    for (const auto &c : cases) {
        // The element's name appears in the failure message of each case.
        SCOPED_TRACE(c.element);
        EXPECT_EQ(Render(BranchStatistics(small.group, small.assessment(), small.element(c.element))),
            QString::fromUtf8(c.expected));
    }
}

TEST(BranchStatistics, DetailTextNamesTheLevels)
{
    const SmallGroup small;
    const BranchStatistics statistics(small.group, small.assessment(), small.element("Edukacja"));
    // detailText takes a row and a column. Row 0 is Jan in the Poziomy column: 1 and 1 out of 2
    // counted ticks, so each is 50 %.
    EXPECT_EQ(statistics.detailText(0, 0),
        QString::fromUtf8("wysoki: 1 (50 %)\nśredni: 1 (50 %)\nniski: 0 (0 %)\nŁącznie 2 wybranych wyrażeń oceniających."));
    // Ewa's row has a histogram with nothing counted, and Jan has "-" in the Tak/Nie column; both
    // give an empty text, as does a row and column outside the table.
    EXPECT_EQ(statistics.detailText(2, 0), QString()) << "nothing counted";
    EXPECT_EQ(statistics.detailText(0, 1), QString()) << "no histogram";
    EXPECT_EQ(statistics.detailText(7, 7), QString());

    // A scale with fewer names than levels names the rest by number.
    StatisticsColumn column;
    column.levelNames = {QStringLiteral("tak")};
    // A histogram of 2 levels with one tick at level 2 gives level 1 its name "tak" with 0 (0 %).
    // Level 2 has no name and is shown as "Stopień 2" with 1 of 1, which is 100 %.
    TLicznoscOcen histogram(2);
    histogram.add(2);
    EXPECT_EQ(StatisticsDetailText(histogram, column),
        QString::fromUtf8("tak: 0 (0 %)\nStopień 2: 1 (100 %)\nŁącznie 1 wybranych wyrażeń oceniających."));
}

TEST(BranchStatistics, AgreesWithATickCountOfTheExampleClass)
{
    PrintingTestApp();
    const std::unique_ptr<TWerdana> group = LoadGroupFile(ProgramFolder() + "examples/Przykładowa klasa 2b.wdn");
    ASSERT_TRUE(group);
    ASSERT_FALSE(group->assessments.empty());
    const TOcena &assessment = *group->assessments[0];
    int checkedCells = 0;
    for (const auto &top : assessment.elements) {
        SCOPED_TRACE(FromWin1250(top->name).toStdString());
        // Counted another way: per student, per expression, whether it is
        // ticked; keyed by (student, scale), student 0 for the group.
        std::map<std::pair<int, int>, std::vector<int>> expected;
        // The lambda calls itself through the std::function to walk the whole branch below each
        // top element.
        const std::function<void(const TOcenaElementSch &)> count = [&](const TOcenaElementSch &element) {
            // An element without a scale, or with a scale the assessment lacks, counts nothing,
            // yet its children are still visited.
            const TSkalaOcen *scale = element.scale > 0 ? assessment.findScale(element.scale) : nullptr;
            for (const auto &student : group->students) {
                if (!scale)
                    break;
                // If a student had several assignments on one element, the last one would be the
                // one counted.
                const TPrzypisanieOcen *assignment = nullptr;
                for (const auto &a : element.assignments)
                    if (a->student == student->Numer)
                        assignment = a.get();
                if (!assignment)
                    continue;
                const int levels = int(scale->grades.size());
                // The same counts go under the student's key and under key 0 for the group. Every
                // assessed student gets an entry even when nothing is counted, matching rows like
                // Ewa's.
                for (const int key : {student->Numer, 0}) {
                    std::vector<int> &counts = expected[{key, element.scale}];
                    // resize keeps the counts already there, so the group entry gathers counts
                    // across students and elements of the same scale.
                    counts.resize(std::size_t(levels));
                    for (int i = 0; i < int(element.expressions.size()); ++i) {
                        const int level = element.expressions[std::size_t(i)]->grade;
                        // Like the histogram, the count skips expressions whose grade lies outside
                        // 1..levels.
                        if (assignment->hasTick(i) && level >= 1 && level <= levels)
                            ++counts[std::size_t(level - 1)];
                    }
                }
            }
            for (const auto &child : element.children)
                count(*child);
        };
        count(*top);

        const BranchStatistics statistics(*group, assessment, *top);
        std::map<std::pair<int, int>, std::vector<int>> found;
        for (const StatisticsRow &row : statistics.rows())
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                if (!row.cells[c])
                    continue;
                std::vector<int> counts;
                for (int level = 1; level <= row.cells[c]->levels(); ++level)
                    counts.push_back(row.cells[c]->count(level));
                // value_or(0) files the group row, which has no student, under key 0, the same key
                // the hand count uses.
                found[{row.student.value_or(0), statistics.columns()[c].scale}] = counts;
                ++checkedCells;
            }
        // Map equality compares both the keys and the counts, so an extra or a missing row or
        // column fails too.
        EXPECT_EQ(found, expected);
    }
    // More than 20 compared cells shows that the agreement was not reached on empty tables.
    EXPECT_GT(checkedCells, 20) << "the example class is ticked";
}

TEST(StatisticsColumnWidth, DataColumnsShareTheRestButKeep24Pixels)
{
    const struct
    {
        // The expected widths fit max(24, (client - first - (columns + 1)) / (columns - 1)). For
        // example, 800, 150 and 3 give (800 - 150 - 4) / 2 = 323, and 2 columns give (800 - 150 -
        // 3) / 1 = 647.
        int client, first, columns, expected;
    } cases[] = {
        {800, 150, 3, (800 - 150 - 4) / 2}, // 323
        {800, 150, 2, 800 - 150 - 3},
        {200, 150, 3, 24},                  // (200 - 150 - 4) / 2 = 23
        {202, 150, 3, 24},                  // exactly 24
        {204, 150, 3, 25},
        {100, 150, 4, 24},                  // negative
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatisticsColumnWidth(c.client, c.first, c.columns, 1), c.expected)
            << c.client << " " << c.first << " " << c.columns;
}
