// werdana-cli statistics: the figures of the statistics tab for one branch
// of the example class as JSON, one student's row, nested paths and the
// errors of a wrong call.

#include "CliProcess.h"
#include "core/Win1250.h"
#include "group/Group.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace werdana;

TEST(CliStatistics, BranchOfTheExampleClassAsJson)
{
    // The group is loaded directly, so the row count, the student numbers and the element name all
    // come from the file the program reads.
    const std::unique_ptr<TWerdana> group = LoadGroupFile(ExampleGroup);
    ASSERT_TRUE(group && !group->assessments.empty());
    const TOcena &assessment = *group->assessments[0];
    // The first top-level element of the first assessment is used. Its name is stored in
    // Windows-1250 and is converted before being passed to --element.
    const TOcenaElementSch &top = *assessment.elements[0];
    const QString assessmentNumber = QString::number(assessment.Numer);
    const CliOutput run = RunCliProgram({"statistics", ExampleGroup, "--assessment", assessmentNumber, "--element", FromWin1250(top.name), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonArray columns = json["columns"].toArray();
    const QJsonArray rows = json["rows"].toArray();
    ASSERT_FALSE(columns.isEmpty());
    // QJsonObject::keys is sorted, so this pins each column to exactly the fields "name" and
    // "scale".
    EXPECT_EQ(columns[0].toObject().keys(), QStringList({"name", "scale"}));
    // There is one row per student plus a final whole-group row, so 12 students give 13 rows. This
    // holds only while every student is assessed in the first element.
    ASSERT_EQ(rows.size(), int(group->students.size()) + 1) << "the example class is assessed in its first element";
    const QJsonObject whole = rows.last().toObject();
    // The group row is told apart from the student rows by a null student number.
    EXPECT_TRUE(whole["student"].isNull());
    EXPECT_EQ(whole["name"].toString(), "Cała grupa");

    // The group's counts are the students' counts summed.
    std::vector<std::vector<int>> sums(std::size_t(columns.size()));
    // The condition r + 1 < rows.size() leaves out the last row, which is the group. Each cell is
    // either null and skipped, or an array holding one count per level of the column's scale.
    for (int r = 0; r + 1 < rows.size(); ++r) {
        const QJsonObject row = rows[r].toObject();
        ASSERT_TRUE(row["student"].isDouble());
        ASSERT_NE(group->findStudent(row["student"].toInt()), nullptr);
        const QJsonArray cells = row["cells"].toArray();
        ASSERT_EQ(cells.size(), columns.size());
        for (int c = 0; c < cells.size(); ++c) {
            if (cells[c].isNull())
                continue;
            const QJsonArray counts = cells[c].toArray();
            // resize fills levels not seen yet with zeros, so the first non-null cell of a column
            // sets the length of its sum.
            sums[std::size_t(c)].resize(std::size_t(counts.size()));
            for (int level = 0; level < counts.size(); ++level)
                sums[std::size_t(c)][std::size_t(level)] += counts[level].toInt();
        }
    }
    for (int c = 0; c < columns.size(); ++c) {
        std::vector<int> groupCounts;
        // A null group cell becomes an empty array. That matches a column whose student cells were
        // all null, since its sum stays empty.
        for (const QJsonValue &count : whole["cells"].toArray()[c].toArray())
            groupCounts.push_back(count.toInt());
        EXPECT_EQ(groupCounts, sums[std::size_t(c)]) << "column " << c;
    }

    // One student's row and the group's.
    const int student = rows[1].toObject()["student"].toInt();
    const CliOutput one = RunCliProgram({"statistics", ExampleGroup, "--assessment", assessmentNumber, "--element", FromWin1250(top.name),
        "--student", QString::number(student), "--json"});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    const QJsonArray oneRows = QJsonDocument::fromJson(one.out).object()["rows"].toArray();
    ASSERT_EQ(oneRows.size(), 2);
    // QJsonValue equality compares the whole row object, cells included.
    EXPECT_EQ(oneRows[0], rows[1]);
    EXPECT_EQ(oneRows[1], rows.last());

    // A nested element by its ancestors' names.
    if (!top.children.empty()) {
        // A nested element is named by its ancestors' names joined with '/', parent first. Only
        // the exit code is checked.
        const QString path = FromWin1250(top.name) + '/' + FromWin1250(top.children[0]->name);
        const CliOutput nested = RunCliProgram({"statistics", ExampleGroup, "--assessment", assessmentNumber, "--element", path, "--json"});
        EXPECT_EQ(nested.exitCode, 0) << nested.err.toStdString();
    }
}

TEST(CliStatistics, WrongCallsAreRefusedInPolish)
{
    // Each case pairs the arguments with an exit code and a text the error output must contain.
    // Code 1 is for a lookup that fails (an unknown element, or assessment 999). Code 2 is for a
    // missing option, and the message then names that option.
    const struct
    {
        QStringList args;
        int exitCode;
        const char *message;
    } cases[] = {
        {{"statistics", ExampleGroup, "--assessment", "1", "--element", "Nie ma takiego", "--json"}, 1, "nie ma elementu schematu"},
        {{"statistics", ExampleGroup, "--assessment", "999", "--element", "x", "--json"}, 1, "nie ma oceny o numerze 999"},
        {{"statistics", ExampleGroup, "--assessment", "1", "--element", "x"}, 2, "--json"},
        {{"statistics", ExampleGroup, "--element", "x", "--json"}, 2, "--assessment"},
        {{"statistics", ExampleGroup, "--assessment", "1", "--json"}, 2, "--element"},
    };
    for (const auto &c : cases) {
        const CliOutput run = RunCliProgram(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // The messages are UTF-8 literals, so fromUtf8 keeps the Polish letters for the
        // comparison.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}
