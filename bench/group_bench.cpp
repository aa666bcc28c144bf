// Load and save of a large class, each next to a plain read or write of the
// same bytes, and filling the certificate fields of the whole class.

#include "FileBench.h"

#include "core/Win1250.h"
#include "group/CertificateFill.h"
#include "group/Group.h"
#include "group/GroupOperations.h"


#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

constexpr int Students = 40;
constexpr int Assessments = 4;
constexpr int TopElements = 5;       // one per certificate section
constexpr int ChildrenPerTop = 79;   // 5 + 5 * 79 = 400 elements
constexpr int ExpressionsPerElement = 10; // 4,000 expressions

// Source literals are UTF-8; this helper turns them into the Win-1250 bytes that ToWin1250 makes,
// which is how every Polish text of the test model is stored.
std::string w(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

// Builds one stage, one descriptive scale of five grades and 400 elements (five tops, each with 79
// children), every element with ten expressions and one requirement; a fresh tree is made per
// call.
std::unique_ptr<TSchematOceniania> largeScheme()
{
    auto s = std::make_unique<TSchematOceniania>();
    s->name = w("Kształcenie zintegrowane - schemat testowy");
    s->stages.push_back(std::make_unique<TEtapKsztal>(1, "klasa I"));
    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = 1;
    scale->name = "opisowa";
    for (const char *g : {"celująco", "bardzo dobrze", "dobrze", "dostatecznie", "dopuszczająco"})
        scale->grades.push_back(std::make_unique<TSerialString>(w(g)));
    s->scales.push_back(std::move(scale));
    const std::string sentence = w("$M czyta płynnie i ze zrozumieniem krótkie teksty, [chętnie/chętnie] "
                                   "odpowiada na pytania do tekstu i opowiada o przeczytanej lekturze.");
    const std::string advice = w("Proszę codziennie czytać z dzieckiem przez kwadrans.");
    // For x = 1..10, stage alternates 1,0,1,0…, grade runs 2,3,4,5,1,2,3,4,5,1, and only x = 3, 6
    // and 9 carry the parents' advice.
    auto addExpressions = [&](TElementSch &e) {
        for (int x = 1; x <= ExpressionsPerElement; ++x) {
            auto ex = std::make_unique<TWyrazenieOcen>();
            ex->Numer = x;
            ex->stage = x % 2;
            ex->grade = 1 + x % 5;
            ex->text = sentence;
            if (x % 3 == 0)
                ex->parentsAdvice = advice;
            e.expressions.push_back(std::move(ex));
        }
        auto req = std::make_unique<TWymaganieOczek>();
        req->Numer = 1;
        req->text = sentence;
        e.requirements.push_back(std::move(req));
    };
    const char *topNames[TopElements] = {"Kompetencje oddziaływań wychowawczych", "Kompetencje edukacji",
        "Zajęcia dodatkowe", "Indywidualny tok nauki", "Szczególne osiągnięcia"};
    for (int t = 0; t < TopElements; ++t) {
        auto top = std::make_unique<TElementSch>();
        top->Numer = t + 1;
        top->name = w(topNames[t]);
        // Matches the Numer 1 given to the single scale above.
        top->scale = 1;
        addExpressions(*top);
        for (int c = 1; c <= ChildrenPerTop; ++c) {
            auto child = std::make_unique<TElementSch>();
            child->Numer = c;
            child->name = w("Umiejętność ") + std::to_string(c);
            child->scale = 1;
            addExpressions(*child);
            top->children.push_back(std::move(child));
        }
        s->elements.push_back(std::move(top));
    }
    return s;
}

// Ticks one or two expressions of every element for every student: about
// 500 ticks per student and assessment.
void tickAll(TOcenaElementSch &element, const TWerdana &group, int salt)
{
    // Each student ticks index seed % n, and also (seed + 3) % n when seed is a multiple of 4. For
    // example, with n = 10, salt 0 and element 1, student 3 gives seed 24 and ticks 4 and 7, while
    // student 2 gives seed 17 and ticks only 7. Children recurse with salt + 1, so levels tick
    // differently. The n > 0 guard avoids a modulo by zero on elements without expressions.
    const std::size_t n = element.expressions.size();
    for (const auto &student : group.students) {
        std::vector<bool> ticked(n, false);
        const int seed = student->Numer * 7 + salt + int(element.Numer) * 3;
        if (n > 0) {
            ticked[std::size_t(seed) % n] = true;
            if (seed % 4 == 0)
                ticked[std::size_t(seed + 3) % n] = true;
        }
        SetTicks(element, *student, ticked);
    }
    for (auto &child : element.children)
        tickAll(*child, group, salt + 1);
}

// Forty students, then four assessments that each get their own scheme copy, certificate sections
// on the top elements and ticks salted by the assessment index, so no two assessments tick alike.
std::unique_ptr<TWerdana> largeClass()
{
    auto group = NewGroup();
    group->name = w("Klasa 1a");
    const char *names[] = {"Zofia", "Jan", "Maja", "Antoni", "Lena", "Franciszek", "Hanna", "Jakub"};
    for (int i = 0; i < Students; ++i) {
        auto s = AddStudent(*group);
        // Odd i gives the "-i" surname and SexMale at 110, even i gives "-a" and SexFemale, so
        // surname and sex agree.
        s->pd(PdNazwisko) = w("Kowalsk") + (i % 2 ? "i" : "a");
        s->pd(PdImie) = w(names[i % 8]);
        // 1 + i % 9 is always a single digit, so the leading "0" yields days 01..09; i = 9 gives
        // 01 again.
        s->pd(PdDataUrodzenia) = "2016-04-0" + std::to_string(1 + i % 9);
        s->sex = i % 2 ? SexMale : SexFemale;
        // Every student gets the same six name forms, whatever their first name.
        for (const char *form : {"Zosia", "Zosi", "Zosi", "Zosię", "Zosią", "Zosi"})
            s->nameForms.push_back(std::make_unique<TSerialString>(w(form)));
        group->students.push_back(std::move(s));
    }
    for (int a = 0; a < Assessments; ++a) {
        TOcena *assessment = AddAssessment(*group, largeScheme(), "schemat.smt", "Ocena " + std::to_string(a + 1), 1,
            "klasa I");
        for (int t = 0; t < TopElements; ++t)
            assessment->elements[std::size_t(t)]->section = CertificateSections[std::size_t(t)];
        for (auto &e : assessment->elements)
            tickAll(*e, *group, a);
    }
    return group;
}

// A function-local static, so the class is built and saved once, on first use, and shared by every
// benchmark here, including BM_FillWholeClass, which writes fields into this same model.
SavedFile<TWerdana> &fixture()
{
    static SavedFile<TWerdana> f(largeClass(), &SaveGroupToBytes, QStringLiteral("klasa.wdn"));
    return f;
}

void BM_PlainRead(benchmark::State &state)
{
    RunPlainRead(state, fixture());
}

void BM_GroupLoad(benchmark::State &state)
{
    RunLoad(state, fixture(), &LoadGroupFromBytes);
}

void BM_GroupLoadPeakMemory(benchmark::State &state)
{
    RunLoadPeakMemory(state, fixture(), &LoadGroupFromBytes);
}

void BM_PlainWrite(benchmark::State &state)
{
    RunPlainWrite(state, fixture());
}

void BM_GroupSave(benchmark::State &state)
{
    RunSave(state, fixture(), &SaveGroupToBytes);
}

// All five fields of every student of the class in one assessment, as the
// fill command does for the whole class.
void BM_FillWholeClass(benchmark::State &state)
{
    TWerdana &group = *fixture().model;
    // Fills against the last of the four assessments.
    TOcena *assessment = group.assessments.back().get();
    long long sentences = 0;
    for (auto _ : state) {
        // Reset per iteration so the counter reports one pass over the class, not a sum over all
        // iterations.
        sentences = 0;
        for (auto &student : group.students)
            sentences += FillFields(student.get(), assessment, FillMode::Write, true);
    }
    state.counters["sentences"] = double(sentences);
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupLoad)->Unit(benchmark::kMillisecond);
// Peak memory runs a fixed three iterations rather than as many as the timer would choose.
BENCHMARK(BM_GroupLoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWholeClass)->Unit(benchmark::kMillisecond);
WERDANA_FILE_BENCH_MAIN()
