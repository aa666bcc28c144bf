/*
 * Tests for GroupDocument, which holds one open group with its file path, a modified flag and a
 * current student, and reports changes through Qt signals. QSignalSpy counts the signals, TempEnv
 * provides a scratch folder for saves and loads, and richGroup from the fixture supplies a group
 * with assessments, elements, expressions and ticks. The tests also check that failed saves and
 * loads leave the open group, its path and its modified flag as they were.
 */
#include "group/CertificateValues.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "TempEnv.h"
#include "group_fixture.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace werdana;
using namespace group_fixture;

namespace {

// AddStudent creates the student for this group without inserting it. The document's addStudent
// later takes ownership of it.
std::unique_ptr<TUczen> studentNamed(const TWerdana &group, const char *surname, const char *first)
{
    auto s = AddStudent(group);
    s->pd(PdNazwisko) = w(surname);
    s->pd(PdImie) = w(first);
    return s;
}

} // namespace

TEST(GroupDocument, NewGroupIsOpenCleanAndPathless)
{
    GroupDocument doc;
    QSignalSpy reset(&doc, &GroupDocument::groupReset);
    doc.newGroup(w("Nowa grupa"));
    EXPECT_TRUE(doc.isOpen());
    EXPECT_FALSE(doc.modified());
    EXPECT_TRUE(doc.path().isEmpty());
    // newGroup emits groupReset once and leaves the document unmodified with no path.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(doc.group()->name, w("Nowa grupa"));
}

TEST(GroupDocument, EditsMarkModifiedAndSignalOnce)
{
    GroupDocument doc;
    doc.newGroup("g");
    QSignalSpy modified(&doc, &GroupDocument::modifiedChanged);
    QSignalSpy added(&doc, &GroupDocument::studentAdded);
    TUczen *ola = doc.addStudent(studentNamed(*doc.group(), "Nowak", "Ola"));
    doc.addStudent(studentNamed(*doc.group(), "Kowal", "Jan"));
    EXPECT_TRUE(doc.modified());
    // Two edits emit modifiedChanged only once, because the flag changes only on the first edit.
    // studentAdded is emitted for each student.
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(doc.group()->students.size(), 2u);

    doc.setCurrentStudent(ola);
    QSignalSpy current(&doc, &GroupDocument::currentStudentChanged);
    // Removing the current student clears the selection and emits currentStudentChanged once.
    doc.removeStudent(ola);
    EXPECT_EQ(doc.currentStudent(), nullptr);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(doc.group()->students.size(), 1u);
}

TEST(GroupDocument, SaveLoadRoundTripAndFailedSaveKeepsState)
{
    TempEnv env;
    GroupDocument doc;
    doc.newGroup("klasa");
    doc.addStudent(studentNamed(*doc.group(), "Nowak", "Ola"));
    const QString path = env.file("klasa.wdn");
    QString error;
    // With remember set to true, a successful save adopts the path and clears the modified flag.
    ASSERT_TRUE(doc.saveAs(path, true, &error)) << error.toStdString();
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.path(), path);
    EXPECT_EQ(doc.fileName(), QStringLiteral("klasa.wdn"));

    GroupDocument reopened;
    ASSERT_TRUE(reopened.load(path));
    EXPECT_EQ(reopened.group()->students.size(), 1u);
    EXPECT_FALSE(reopened.modified());

    // A save into a folder that does not exist fails and changes nothing.
    reopened.groupDataEdited();
    EXPECT_FALSE(reopened.saveAs(env.file("brak/klasa.wdn"), true, &error));
    EXPECT_EQ(error, GroupWriteErrorText());
    EXPECT_TRUE(reopened.modified());
    EXPECT_EQ(reopened.path(), path);
}

TEST(GroupDocument, DamagedFileLeavesOpenGroupAlone)
{
    TempEnv env;
    const QString bad = env.file("zly.wdn");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to nie jest plik grupy");
    f.close();

    GroupDocument doc;
    doc.newGroup("stara");
    doc.groupDataEdited();
    QString error;
    // Loading a file that is not a group fails with the read error text. The open group, its name
    // and its modified flag stay as they were.
    EXPECT_FALSE(doc.load(bad, &error));
    EXPECT_EQ(error, GroupReadErrorText());
    ASSERT_TRUE(doc.isOpen());
    EXPECT_EQ(doc.group()->name, "stara");
    EXPECT_TRUE(doc.modified());
}

TEST(GroupDocument, SaveWithoutRememberKeepsPathAndModified)
{
    TempEnv env;
    GroupDocument doc;
    doc.newGroup("g");
    ASSERT_TRUE(doc.saveAs(env.file("a.wdn")));
    doc.groupDataEdited();
    // With remember set to false, the copy is written, but the document keeps its old path and
    // stays modified.
    ASSERT_TRUE(doc.saveAs(env.file("kopia.wdn"), false));
    EXPECT_EQ(doc.path(), env.file("a.wdn"));
    EXPECT_TRUE(doc.modified());
}

TEST(GroupDocument, CloseDropsGroupAndSelection)
{
    GroupDocument doc;
    doc.newGroup("g");
    TUczen *s = doc.addStudent(studentNamed(*doc.group(), "Nowak", "Ola"));
    doc.setCurrentStudent(s);
    QSignalSpy reset(&doc, &GroupDocument::groupReset);
    // close drops the group and the selection, clears the modified flag and emits groupReset once.
    doc.close();
    EXPECT_FALSE(doc.isOpen());
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.currentStudent(), nullptr);
    EXPECT_EQ(reset.count(), 1);
}

TEST(GroupDocument, ElementAndExpressionEditsSignalTheirElement)
{
    GroupDocument doc;
    doc.adopt(richGroup(), QString());
    TOcena *a = doc.group()->assessments[0].get();
    TOcenaElementSch *top = a->elements[0].get();
    QSignalSpy element(&doc, &GroupDocument::elementChanged);
    QSignalSpy expressions(&doc, &GroupDocument::expressionsChanged);
    QSignalSpy ticks(&doc, &GroupDocument::ticksChanged);

    doc.renameElement(top, w("Edukacja"));
    // Renaming to the same name is ignored, so only one elementChanged is counted.
    doc.renameElement(top, w("Edukacja"));
    EXPECT_EQ(element.count(), 1) << "an unchanged name is no edit";
    EXPECT_TRUE(doc.modified());

    // The empty requirement text is dropped, so only two of the three are stored. Each stored
    // requirement takes the assessment's stage.
    doc.setRequirements(a, top, {w("czyta"), "", w("pisze")});
    EXPECT_EQ(top->requirements.size(), 2u);
    EXPECT_EQ(top->requirements[1]->Numer, 3);
    EXPECT_EQ(top->requirements[1]->stage, a->stage);

    auto added = AddExpression(*a, *top);
    added->text = w("$M rysuje");
    doc.addExpression(top, std::move(added));
    EXPECT_EQ(top->expressions.size(), 4u);
    // Removing expression 0 shifts the remaining tick positions down by one, so the first
    // assignment is left with the single tick 1.
    EXPECT_TRUE(doc.removeExpression(top, 0));
    EXPECT_EQ(expressions.count(), 2);
    EXPECT_EQ(ticks.count(), 1);
    // A null student in ticksChanged means that the ticks of all students changed.
    EXPECT_EQ(ticks.at(0).at(1).value<TUczen *>(), nullptr) << "every student's ticks were renumbered";
    EXPECT_EQ(std::vector<std::int32_t>(top->assignments[0]->ticks.begin(), top->assignments[0]->ticks.end()),
        (std::vector<std::int32_t>{1}));
    // An index past the end of the expressions returns false.
    EXPECT_FALSE(doc.removeExpression(top, 9));
}

TEST(GroupDocument, StateForAllTouchesEveryStudentAndSignalsOnce)
{
    GroupDocument doc;
    doc.adopt(richGroup(), QString());
    TOcenaElementSch *top = doc.group()->assessments[0]->elements[0].get();
    QSignalSpy ticks(&doc, &GroupDocument::ticksChanged);
    // Sets every student's assignment in the element to not assessed and emits ticksChanged only
    // once.
    EXPECT_TRUE(doc.setStateForAll(top, false));
    EXPECT_EQ(ticks.count(), 1);
    for (const auto &student : doc.group()->students)
        EXPECT_EQ(FindAssignment(*top, *student)->state, StateNotAssessed);
    EXPECT_EQ(top->assignments[0]->ticks.size(), 2u) << "ticks stay";
    // When no state changes, the call returns false and emits no signal.
    EXPECT_FALSE(doc.setStateForAll(top, false));
    EXPECT_EQ(ticks.count(), 1);
}

TEST(GroupDocument, ConfirmedLinksMarkModifiedAndFillStoresTheFields)
{
    GroupDocument doc;
    doc.adopt(richGroup(), QString());
    TOcena *a = doc.group()->assessments[1].get();
    // A list with fewer entries than elements clears the links of the remaining elements.
    // Confirming marks the group as modified even where a link stays the same.
    doc.setSectionLinks(a, {"obow_edukacyjne"});
    EXPECT_TRUE(doc.modified()) << "confirming the links marks the group even when they stay";
    EXPECT_EQ(a->elements[1]->section, "") << "a missing entry clears the link";

    TUczen *zosia = doc.group()->students[0].get();
    QSignalSpy values(&doc, &GroupDocument::certificateValuesChanged);
    // Filling returns the sentence count, here 2, and emits certificateValuesChanged once. A null
    // student gives -1.
    EXPECT_EQ(doc.fillCertificateFields(zosia, a, true), 2);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(FromWin1250(GetValue(StudentCertificateData(*zosia, a->Numer)->values, "obow_edukacyjne")),
        QStringLiteral("Zosia liczy. Czyta płynnie. "));
    EXPECT_EQ(doc.fillCertificateFields(nullptr, a, true), -1);
}
