/*
 * Tests the undo history of GroupDocument. Each change in Cases must push one step with its
 * caption and mark the document modified. Undo and redo must then reach byte-identical saved
 * groups, and redo must repeat the exact signals the change emitted. OpenGroup loads the fixture
 * group and keeps pointers to its records, which later tests use to check that undo puts back the
 * very same objects. SignalLog turns content signals into text lines holding record addresses, so
 * two runs compare as lists. Further tests cover step sequences, edits that change nothing, the
 * saved point, changes made outside the history, and resets.
 */
#include "group/CertificateValues.h"
#include "group/GroupOperations.h"
#include "group/GroupDocument.h"
#include "TempEnv.h"
#include "group_fixture.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

using namespace werdana;
using namespace group_fixture;

namespace {

// Every signal of the document that tells the views about content, with its
// arguments, in the order emitted.
class SignalLog
{
public:
    // Every connection uses m_context as its receiver, so Qt disconnects them all when the log is
    // destroyed, even if the document lives on.
    explicit SignalLog(GroupDocument &doc)
    {
        // Records are named by their address in hex, so a redo that touched a different object
        // than the original change would produce a different line.
        auto name = [](const void *p) { return QString::number(quintptr(p), 16); };
        QObject::connect(&doc, &GroupDocument::ticksChanged, &m_context, [=, this](auto *e, auto *s) {
            m_lines << QStringLiteral("ticks %1 %2").arg(name(e), name(s));
        });
        QObject::connect(&doc, &GroupDocument::elementChanged, &m_context,
            [=, this](auto *e) { m_lines << QStringLiteral("element %1").arg(name(e)); });
        QObject::connect(&doc, &GroupDocument::certificateValuesChanged, &m_context, [=, this](auto *s, auto *a) {
            m_lines << QStringLiteral("certificate %1 %2").arg(name(s), name(a));
        });
        QObject::connect(&doc, &GroupDocument::studentAboutToBeRemoved, &m_context,
            [=, this](auto *s) { m_lines << QStringLiteral("removing %1").arg(name(s)); });
        QObject::connect(&doc, &GroupDocument::studentRemoved, &m_context, [this] { m_lines << QStringLiteral("removed"); });
        QObject::connect(&doc, &GroupDocument::studentsReset, &m_context, [this] { m_lines << QStringLiteral("students"); });
        QObject::connect(&doc, &GroupDocument::studentAdded, &m_context,
            [=, this](auto *s) { m_lines << QStringLiteral("student added %1").arg(name(s)); });
        QObject::connect(&doc, &GroupDocument::studentChanged, &m_context,
            [=, this](auto *s) { m_lines << QStringLiteral("student %1").arg(name(s)); });
        QObject::connect(&doc, &GroupDocument::groupDataChanged, &m_context, [this] { m_lines << QStringLiteral("group"); });
        QObject::connect(&doc, &GroupDocument::assessmentAdded, &m_context,
            [=, this](auto *a) { m_lines << QStringLiteral("assessment added %1").arg(name(a)); });
        QObject::connect(&doc, &GroupDocument::assessmentChanged, &m_context,
            [=, this](auto *a) { m_lines << QStringLiteral("assessment %1").arg(name(a)); });
        QObject::connect(&doc, &GroupDocument::assessmentAboutToBeRemoved, &m_context,
            [=, this](auto *a) { m_lines << QStringLiteral("removing assessment %1").arg(name(a)); });
        QObject::connect(&doc, &GroupDocument::assessmentRemoved, &m_context,
            [this] { m_lines << QStringLiteral("assessment removed"); });
        QObject::connect(&doc, &GroupDocument::elementsReset, &m_context,
            [=, this](auto *a) { m_lines << QStringLiteral("elements %1").arg(name(a)); });
        QObject::connect(&doc, &GroupDocument::expressionsChanged, &m_context,
            [=, this](auto *e) { m_lines << QStringLiteral("expressions %1").arg(name(e)); });
    }

    // Returns the lines collected so far and empties the log, so each phase of a test is compared
    // on its own.
    QStringList take() { return std::exchange(m_lines, {}); }

private:
    QObject m_context;
    QStringList m_lines;
};

struct OpenGroup
{
    GroupDocument doc;
    TUczen *zosia;
    TUczen *jan;
    TOcena *annual;
    TOcenaElementSch *top;
    TOcenaElementSch *child;

    // annual is the second assessment, top its first element, and child the first child of top.
    // All of them come from the same adopted group that the document owns.
    OpenGroup()
    {
        doc.adopt(richGroup(), QString());
        TWerdana &g = *doc.group();
        zosia = g.students[0].get();
        jan = g.students[1].get();
        annual = g.assessments[1].get();
        top = annual->elements[0].get();
        child = top->children[0].get();
    }

    std::string bytes() const { return SaveGroupToBytes(*doc.group()); }

    void tick(TUczen *student, TOcenaElementSch *element, std::vector<bool> ticks)
    {
        // ASSERT inside a helper returns only from the helper, so callers carry on after a failed
        // setTicks. The test still fails.
        ASSERT_TRUE(doc.setTicks(element, student, ticks));
    }

    TUczen *addStudent(const char *surname, const char *firstName)
    {
        // The record is named before doc.addStudent, so the step's caption, checked in Cases,
        // includes the surname and first name.
        auto student = AddStudent(*doc.group());
        student->pd(PdNazwisko) = w(surname);
        student->pd(PdImie) = w(firstName);
        return doc.addStudent(std::move(student));
    }
};

struct HistoryCase
{
    const char *name;
    // The undo text that the step must show.
    QString caption;
    std::function<void(OpenGroup &)> prepare; // not part of the step
    // The change must alter the saved bytes and push exactly one history step.
    std::function<void(OpenGroup &)> change;
};

const HistoryCase Cases[] = {
    {"tick", QStringLiteral("zaznaczenie wyrażenia"), nullptr,
        [](OpenGroup &s) { s.tick(s.zosia, s.top, {true, true, true}); }},
    {"untick", QStringLiteral("odznaczenie wyrażenia"), nullptr,
        [](OpenGroup &s) { s.tick(s.zosia, s.top, {false, false, true}); }},
    {"first tick makes the assignment", QStringLiteral("zaznaczenie wyrażenia"), nullptr,
        [](OpenGroup &s) { s.tick(s.zosia, s.child, {true}); }},
    {"state", QStringLiteral("ocenianie elementu"), nullptr,
        [](OpenGroup &s) { ASSERT_TRUE(s.doc.setState(s.top, s.jan, true)); }},
    {"state for all", QStringLiteral("wyłączenie elementu z oceniania u wszystkich uczniów"), nullptr,
        [](OpenGroup &s) { ASSERT_TRUE(s.doc.setStateForAll(s.top, false)); }},
    {"scale", QStringLiteral("wybór skali ocen"), nullptr,
        [](OpenGroup &s) { s.doc.setElementScale(s.child, *s.annual->findScale(2)); }},
    {"student removed", QStringLiteral("usunięcie ucznia Kowalska Zofia"), nullptr,
        [](OpenGroup &s) { s.doc.removeStudent(s.zosia); }},
    {"current student removed", QStringLiteral("usunięcie ucznia Nowak Jan"),
        [](OpenGroup &s) { s.doc.setCurrentStudent(s.jan); }, [](OpenGroup &s) { s.doc.removeStudent(s.jan); }},
    {"certificate typed", QStringLiteral("zmiana pól świadectwa ucznia Kowalska Zofia"),
        [](OpenGroup &s) {
            // The current assessment and student are set so the edited values are the ones on
            // view. ChangesWithoutACommandClearTheHistoryAndStayUnsaved shows that editing another
            // student's values makes no step.
            s.doc.setCurrentAssessment(s.annual);
            s.doc.setCurrentStudent(s.zosia);
        },
        [](OpenGroup &s) {
            // A student certificate value, an assessment-wide value and a text format all change
            // before the document is told. Undo must still restore all three.
            SetValue(StudentCertificateData(*s.zosia, s.annual->Numer, true)->values, "zachowanie", w("Zosia pomaga."));
            SetValue(s.annual->values, "arkusz_klasa", "II");
            s.zosia->textFormats.front()->format.fontSize = 14;
            s.doc.certificateValuesEdited(s.zosia, s.annual);
        }},
    {"certificate of a student never shown", QStringLiteral("wypełnienie pól Werdana ucznia Nowak Jan"), nullptr,
        [](OpenGroup &s) { s.doc.fillCertificateFields(s.jan, s.annual, false); }},
    {"fields filled", QStringLiteral("wypełnienie pól Werdana ucznia Kowalska Zofia"),
        [](OpenGroup &s) { s.doc.setCurrentStudent(s.zosia); },
        [](OpenGroup &s) { s.doc.fillCertificateFields(s.zosia, s.annual, false); }},
    {"certificate data of a student not on view", QStringLiteral("zmiana treści raportu ucznia Nowak Jan"), nullptr,
        [](OpenGroup &s) {
            // The caller takes the snapshot before the change and passes it in along with the
            // caption. This lets a student who is not on view get an undoable step.
            CertificateSnapshot before = SnapshotCertificate(*s.jan, *s.annual);
            SetValue(StudentCertificateData(*s.jan, s.annual->Numer, true)->values, "tresc_raportu", w("Jaś czyta."));
            s.doc.certificateEdited(s.jan, s.annual, std::move(before), QStringLiteral("zmiana treści raportu ucznia Nowak Jan"));
        }},

    // Students and the group's data.
    {"student added", QStringLiteral("dodanie ucznia Wiśniewski Adam"), nullptr,
        [](OpenGroup &s) { s.addStudent("Wiśniewski", "Adam"); }},
    {"students taken over", QStringLiteral("dołączenie uczniów z innej grupy"),
        [](OpenGroup &s) { s.doc.setCurrentStudent(s.jan); },
        [](OpenGroup &s) {
            // A second copy of the fixture group supplies two students. The filter accepts all of
            // them, and the document is told the count only after the group was changed directly.
            auto other = richGroup();
            ASSERT_EQ(TakeStudentsFromGroup(*s.doc.group(), *other, [](const TUczen &) { return true; }), 2);
            s.doc.studentsTakenOver(2);
        }},
    {"student edited", QStringLiteral("zmiana danych ucznia Kowalczyk Zofia"), nullptr,
        [](OpenGroup &s) {
            // The snapshot is taken before the surname, annotation and name forms change, so
            // studentEdited can compare the old data with the new.
            const StudentData before = TakeStudentData(*s.zosia);
            s.zosia->pd(PdNazwisko) = w("Kowalczyk");
            s.zosia->annotation = false;
            s.zosia->nameForms.pop_back();
            s.doc.studentEdited(s.zosia, before);
        }},
    {"group data edited", QStringLiteral("zmiana danych grupy"), nullptr,
        [](OpenGroup &s) {
            const GroupData before = TakeGroupData(*s.doc.group());
            s.doc.group()->name = w("Klasa 3b");
            s.doc.group()->assessor = w("Ewa Nowak");
            s.doc.groupDataEdited(before);
        }},

    // Assessments.
    {"assessment added with another scheme", QStringLiteral("dodanie oceny Ocena próbna (klasa I)"), nullptr,
        [](OpenGroup &s) {
            // An empty scheme, a different scheme file name and stage 1. The caption is built from
            // the name and the stage name.
            s.doc.addAssessment(std::make_unique<TSchematOceniania>(), w("Inny schemat.smt"), w("Ocena próbna"), 1,
                w("klasa I"));
        }},
    {"assessment edited", QStringLiteral("zmiana danych oceny Ocena końcowa (klasa III)"), nullptr,
        [](OpenGroup &s) {
            const AssessmentData before = TakeAssessmentData(*s.annual);
            s.annual->name = w("Ocena końcowa");
            s.annual->stage = 3;
            s.annual->stageName = w("klasa III");
            s.doc.assessmentEdited(s.annual, before);
        }},
    {"current assessment removed", QStringLiteral("usunięcie oceny Ocena roczna (klasa II)"), nullptr,
        [](OpenGroup &s) {
            // After adopt, the current assessment is the second one, matching the fixture's
            // currentAssessment of 2.
            ASSERT_EQ(s.doc.currentAssessment(), s.annual);
            s.doc.removeAssessment(s.annual);
        }},
    {"other assessment removed", QStringLiteral("usunięcie oceny Ocena śródroczna (klasa II)"), nullptr,
        [](OpenGroup &s) { s.doc.removeAssessment(s.doc.group()->assessments[0].get()); }},

    // Elements.
    {"element added", QStringLiteral("dodanie elementu schematu"), nullptr,
        [](OpenGroup &s) { ASSERT_TRUE(s.doc.addElement(s.annual, s.top)); }},
    {"element holding the current one removed", QStringLiteral("usunięcie elementu schematu Kompetencje edukacji"),
        [](OpenGroup &s) {
            s.doc.setCurrentAssessment(s.annual);
            s.doc.setCurrentElement(s.child);
        },
        [](OpenGroup &s) {
            // Removing the element that holds the current element must clear the current element.
            s.doc.removeElement(s.annual, s.top);
            EXPECT_EQ(s.doc.currentElement(), nullptr);
        }},
    {"element moved to the top level, renumbered", QStringLiteral("przeniesienie elementu schematu Czytanie"), nullptr,
        [](OpenGroup &s) { ASSERT_TRUE(s.doc.moveElement(s.annual, s.child, nullptr)); }},
    {"element moved down by one", QStringLiteral("przeniesienie elementu schematu Kompetencje edukacji"), nullptr,
        [](OpenGroup &s) { ASSERT_TRUE(s.doc.moveElementBy(s.annual, s.top, 1)); }},
    {"element renamed", QStringLiteral("zmiana nazwy elementu schematu"), nullptr,
        [](OpenGroup &s) { s.doc.renameElement(s.child, w("Pisanie")); }},
    {"requirements", QStringLiteral("zmiana wymagań elementu schematu"), nullptr,
        [](OpenGroup &s) { s.doc.setRequirements(s.annual, s.top, {w("Czyta głośno"), "", w("Pisze")}); }},
    {"section links", QStringLiteral("przypisanie sekcji świadectwa"), nullptr,
        [](OpenGroup &s) { s.doc.setSectionLinks(s.annual, {"", "obow_edukacyjne"}); }},

    // Expressions.
    {"expression added", QStringLiteral("dodanie wyrażenia oceniającego $M śpiewa"), nullptr,
        [](OpenGroup &s) {
            // AddExpression creates the record for this element. The text is set before it is
            // added, so the caption carries it.
            auto expression = AddExpression(*s.annual, *s.top);
            expression->text = w("$M śpiewa");
            ASSERT_TRUE(s.doc.addExpression(s.top, std::move(expression)));
        }},
    {"expression edited", QStringLiteral("zmiana wyrażenia oceniającego $M rysuje"), nullptr,
        [](OpenGroup &s) {
            // A copy of the second expression is edited and handed over with its index 1, and the
            // document applies it in place.
            TWyrazenieOcen edited = *s.top->expressions[1];
            edited.text = w("$M rysuje");
            edited.studentAdvice = w("Rysuj codziennie");
            ASSERT_TRUE(s.doc.editExpression(s.top, 1, edited));
        }},
    {"ticked expression removed, ticks renumbered", QStringLiteral("usunięcie wyrażenia oceniającego $M czyta płynnie"),
        nullptr, [](OpenGroup &s) { ASSERT_TRUE(s.doc.removeExpression(s.top, 0)); }},
};

} // namespace

TEST(GroupHistory, EachChangeUndoesAndRedoesToTheSameBytesAndSignals)
{
    for (const HistoryCase &c : Cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for every case, so no case sees the history or records of another.
        OpenGroup s;
        // prepare runs before the log is attached and must add no step, since the count below must
        // be exactly 1.
        if (c.prepare)
            c.prepare(s);
        SignalLog log(s.doc);
        const std::string before = s.bytes();
        c.change(s);
        const std::string after = s.bytes();
        const QStringList changeSignals = log.take();
        // A change that left the bytes equal would make the undo and redo comparisons prove
        // nothing.
        ASSERT_NE(before, after);
        ASSERT_EQ(s.doc.history()->count(), 1);
        EXPECT_EQ(s.doc.history()->undoText(), c.caption);
        EXPECT_TRUE(s.doc.modified());

        s.doc.history()->undo();
        EXPECT_EQ(s.bytes(), before);
        // Undo signals are only required to exist. Redo signals must match the change exactly.
        EXPECT_FALSE(log.take().isEmpty());
        EXPECT_FALSE(s.doc.modified());

        s.doc.history()->redo();
        EXPECT_EQ(s.bytes(), after);
        EXPECT_EQ(log.take(), changeSignals);
        EXPECT_TRUE(s.doc.modified());
    }
}

TEST(GroupHistory, UndoingASequenceGivesBackTheGroupThroughARemovedStudent)
{
    OpenGroup s;
    const std::string original = s.bytes();
    s.doc.setCurrentStudent(s.zosia);
    s.tick(s.zosia, s.top, {true, true, false});
    s.doc.fillCertificateFields(s.zosia, s.annual, false);
    s.tick(s.jan, s.child, {false});
    s.doc.removeStudent(s.zosia);
    s.doc.setStateForAll(s.top, true);
    const std::string last = s.bytes();
    // Five steps, because setCurrentStudent adds none: two tick steps, filling fields, removing a
    // student and setting the state for all.
    ASSERT_EQ(s.doc.history()->count(), 5);

    while (s.doc.history()->canUndo())
        s.doc.history()->undo();
    EXPECT_EQ(s.bytes(), original);
    // The student came back as the very record the older steps refer to.
    EXPECT_EQ(s.doc.group()->students[0].get(), s.zosia);
    // The current student is restored along with the record.
    EXPECT_EQ(s.doc.currentStudent(), s.zosia);

    while (s.doc.history()->canRedo())
        s.doc.history()->redo();
    EXPECT_EQ(s.bytes(), last);
}

// Steps that take records out and put them back, one after another: every
// older step must still find the very records it refers to.
TEST(GroupHistory, UndoingStructuralStepsGivesBackTheGroupAndItsRecords)
{
    OpenGroup s;
    const std::string original = s.bytes();
    TUczen *adam = s.addStudent("Wiśniewski", "Adam");
    s.tick(adam, s.top, {false, true, true});
    ASSERT_TRUE(s.doc.removeExpression(s.top, 1));
    ASSERT_TRUE(s.doc.moveElement(s.annual, s.child, nullptr));
    s.doc.renameElement(s.child, w("Pisanie"));
    s.doc.removeElement(s.annual, s.top);
    s.doc.removeStudent(adam);
    s.doc.removeAssessment(s.annual);
    const std::string last = s.bytes();
    // Eight steps: adding a student, a tick, and one step each for the removed expression, the
    // move, the rename, the removed element, the removed student and the removed assessment.
    ASSERT_EQ(s.doc.history()->count(), 8);

    while (s.doc.history()->canUndo())
        s.doc.history()->undo();
    EXPECT_EQ(s.bytes(), original);
    // Pointer equality shows that each removal kept the original record and undo put that same
    // object back.
    EXPECT_EQ(s.doc.group()->assessments[1].get(), s.annual);
    EXPECT_EQ(s.annual->elements[0].get(), s.top);
    EXPECT_EQ(s.top->children[0].get(), s.child);

    while (s.doc.history()->canRedo())
        s.doc.history()->redo();
    EXPECT_EQ(s.bytes(), last);
}

TEST(GroupHistory, EditsThatChangeNothingMakeNoStep)
{
    OpenGroup s;
    // Each snapshot equals the current data, so none of these calls may push a step or mark the
    // document modified.
    s.doc.studentEdited(s.zosia, TakeStudentData(*s.zosia));
    s.doc.groupDataEdited(TakeGroupData(*s.doc.group()));
    s.doc.assessmentEdited(s.annual, TakeAssessmentData(*s.annual));
    EXPECT_EQ(s.doc.history()->count(), 0);
    EXPECT_FALSE(s.doc.modified());
}

TEST(GroupHistory, ModifiedFollowsTheSavedPoint)
{
    QTemporaryDir dir;
    OpenGroup s;
    s.tick(s.zosia, s.top, {true, true, true});
    s.tick(s.zosia, s.top, {true, false, true});
    // Saving marks the current step as the saved point.
    ASSERT_TRUE(s.doc.saveAs(dir.filePath(QStringLiteral("klasa.wdn"))));
    EXPECT_FALSE(s.doc.modified());

    QUndoStack &history = *s.doc.history();
    // Undoing past the saved point is modified; redoing back to it is not.
    history.undo();
    EXPECT_TRUE(s.doc.modified());
    history.redo();
    EXPECT_FALSE(s.doc.modified());

    // A new step after undoing past the saved point can never come back to it.
    history.undo();
    s.tick(s.jan, s.child, {false});
    // The saved point was dropped with the redo step when the new tick was pushed, so no later
    // undo or redo reaches it.
    history.undo();
    EXPECT_TRUE(s.doc.modified());
}

TEST(GroupHistory, ChangesWithoutACommandClearTheHistoryAndStayUnsaved)
{
    OpenGroup s;
    s.tick(s.zosia, s.top, {true, true, true});
    // studentEdited without a before snapshot cannot make a step. It clears the history and leaves
    // the document modified.
    s.doc.studentEdited(s.jan);
    EXPECT_FALSE(s.doc.history()->canUndo());
    EXPECT_TRUE(s.doc.modified());

    // Steps after it undo back to it, still unsaved.
    s.tick(s.zosia, s.top, {false, false, false});
    // Undoing to the state of that unrecorded change still reports modified, because it was never
    // saved.
    s.doc.history()->undo();
    EXPECT_TRUE(s.doc.modified());

    // Certificate values of a whole assessment (no student) have no command yet.
    s.tick(s.zosia, s.top, {true, false, false});
    // With no student, the whole assessment's values changed and the history is cleared.
    s.doc.certificateValuesEdited(nullptr, s.annual);
    EXPECT_FALSE(s.doc.history()->canUndo());

    // Another student's values than the one on view: no known state to undo to.
    s.doc.setCurrentStudent(s.zosia);
    s.doc.setCurrentAssessment(s.annual);
    s.tick(s.zosia, s.top, {true, true, false});
    // jan is not the student on view, so no earlier state is known and the history is cleared.
    s.doc.certificateValuesEdited(s.jan, s.annual);
    EXPECT_FALSE(s.doc.history()->canUndo());
}

TEST(GroupHistory, OpeningClosingAndCreatingStartAnewWithinTheLimit)
{
    OpenGroup s;
    // A limit of 2 keeps at most two steps on the stack.
    s.doc.setHistoryLimit(2);
    s.doc.adopt(richGroup(), QString());
    // adopt replaced every record, so the pointers must be taken again from the new group.
    s.zosia = s.doc.group()->students[0].get();
    s.top = s.doc.group()->assessments[1]->elements[0].get();
    s.tick(s.zosia, s.top, {true, true, true});
    s.tick(s.zosia, s.top, {false, true, true});
    s.tick(s.zosia, s.top, {false, false, true});
    // Three ticks were made, but the limit keeps only the last two steps.
    EXPECT_EQ(s.doc.history()->count(), 2);

    // Creating a new group empties the history and clears the modified state.
    s.doc.newGroup("g");
    EXPECT_EQ(s.doc.history()->count(), 0);
    EXPECT_FALSE(s.doc.modified());

    s.doc.adopt(richGroup(), QString());
    s.doc.setTicks(s.doc.group()->assessments[1]->elements[0].get(), s.doc.group()->students[0].get(), {true});
    // Closing also empties the history and clears the modified state, even after an unsaved tick.
    s.doc.close();
    EXPECT_EQ(s.doc.history()->count(), 0);
    EXPECT_FALSE(s.doc.modified());
}
