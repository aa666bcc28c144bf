// Adding a student to a class of 40: the document appends it, the student
// tree model puts it in its sorted place, the tree widget selects it and
// paints. Goal: well under one frame (16 ms).

#include "BenchMain.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/students/StudentTree.h"
#include "mainwindow/students/models/StudentTreeModel.h"

#include <QApplication>

using namespace werdana;

namespace {

// 20 surnames and 8 first names over 40 students: students i and i+20 share a surname, but their
// first-name indices differ by 4. So no two of the 40 have the same full name.
const char *const Surnames[] = {"Nowak", "Kowalska", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamińska", "Lewandowski",
    "Zielińska", "Szymański", "Woźniak", "Dąbrowska", "Kozłowski", "Jankowska", "Mazur", "Wojciechowska",
    "Kwiatkowski", "Krawczyk", "Kaczmarek", "Piotrowska", "Grabowski"};
const char *const FirstNames[] = {"Zofia", "Jan", "Łucja", "Antoni", "Hanna", "Jakub", "Maja", "Szymon"};

// Text fields are stored as Win1250 bytes. The register number is plain decimal text from 1 to 40.
std::unique_ptr<TWerdana> ClassOf40()
{
    auto group = NewGroup();
    group->name = ToWin1250(QStringLiteral("Klasa 2b"));
    for (int i = 0; i < 40; ++i) {
        auto student = AddStudent(*group);
        student->pd(PdNazwisko) = ToWin1250(QString::fromUtf8(Surnames[i % 20]));
        student->pd(PdImie) = ToWin1250(QString::fromUtf8(FirstNames[i % 8]));
        student->pd(PdNrWDzienniku) = std::to_string(i + 1);
        group->students.push_back(std::move(student));
    }
    return group;
}

// Measures the document and model without any widget. The untimed removal at the end of each
// iteration brings the class back to 40, so every timed add is the 41st student.
void BM_AddStudentModelOnly(benchmark::State &state)
{
    GroupDocument document;
    document.adopt(ClassOf40(), QString());
    StudentTreeModel model(document);
    for (auto _ : state) {
        auto student = AddStudent(*document.group());
        student->pd(PdNazwisko) = "Maj";
        student->pd(PdImie) = "Ola";
        TUczen *added = document.addStudent(std::move(student));
        // Looks up where the model placed the new student, which is the sorted insertion being
        // measured.
        benchmark::DoNotOptimize(model.indexOf(added));
        state.PauseTiming();
        document.removeStudent(added);
        state.ResumeTiming();
    }
}

void BM_AddStudentTreeShown(benchmark::State &state)
{
    GroupDocument document;
    document.adopt(ClassOf40(), QString());
    StudentTree tree(document);
    tree.resize(200, 500);
    tree.show();
    QApplication::processEvents();
    for (auto _ : state) {
        auto student = AddStudent(*document.group());
        student->pd(PdNazwisko) = "Maj";
        student->pd(PdImie) = "Ola";
        TUczen *added = document.addStudent(std::move(student));
        // Selecting the student and repainting the viewport synchronously puts the selection and
        // the paint inside the timed step.
        document.setCurrentStudent(added);
        tree.viewport()->repaint();
        state.PauseTiming();
        document.removeStudent(added);
        // Runs the work left by the removal while timing is paused, so it does not spill into the
        // next timed iteration.
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Each iteration replaces the whole group. Building the new class in ClassOf40 is also inside the
// timed region.
void BM_RefillClassOf40(benchmark::State &state)
{
    GroupDocument document;
    StudentTree tree(document);
    tree.resize(200, 500);
    tree.show();
    for (auto _ : state) {
        document.adopt(ClassOf40(), QString());
        tree.viewport()->repaint();
    }
}

} // namespace

BENCHMARK(BM_AddStudentModelOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddStudentTreeShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefillClassOf40)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The offscreen platform lets the widgets be shown and painted with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
