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
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(doc.group()->students.size(), 2u);

    doc.setCurrentStudent(ola);
    QSignalSpy current(&doc, &GroupDocument::currentStudentChanged);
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
    doc.close();
    EXPECT_FALSE(doc.isOpen());
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.currentStudent(), nullptr);
    EXPECT_EQ(reset.count(), 1);
}
