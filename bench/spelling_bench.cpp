// Spell-checking and the descriptive texts' export: a 15-line
// "obow_edukacyjne" block checked from cold, a keystroke in a 2,000-character
// editor with checking on (the change, the underline and one paint), the
// whole example class checked (as the serial printing wizard does, and with
// suggestions as "werdana-cli spellcheck" does), and a class of 40 written
// to an ODF text.

#include "BenchMain.h"

#include "core/Heap.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "spelling/CertificateSpelling.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"
#include "texts/TextsFormats.h"
#include "widgets/SpellCheckedEdit.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace werdana;

namespace {

const QString Sentences[] = {
    QStringLiteral("Uczennica chętnie współpracuje w grupie i dzieli się pomysłami z kolegami."),
    QStringLiteral("Czyta płynnie, wyraziście i ze zrozumieniem krótkie teksty."),
    QStringLiteral("Pisze starannie i kształtnie, przestrzega zasad ortografii."),
    QStringLiteral("Sprawnie dodaje i odejmuje w zakresie stu, rozwiązuje zadania tekstowe."),
    QStringLiteral("Z zaciekawieniem obserwuje przyrodę i opowiada o swoich spostrzeżeniach."),
};

// Line i is sentence i % 5, joined with newlines and no trailing one; Block(15) repeats each
// sentence three times.
QString Block(int lines)
{
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text.append(Sentences[i % 5]);
    return text.join(u'\n');
}

// The dictionary and the program's vocabulary, as the program checks.
SpellChecker &Checker()
{
    // Made once, by the lambda on the first call, and never deleted, so it stays valid until the
    // program exits.
    static SpellChecker *checker = [] {
        auto *made = new SpellChecker(OpenPolishDictionary(), UserWordList());
        made->setProgramWords(ProgramWords(QCoreApplication::applicationDirPath()));
        return made;
    }();
    return *checker;
}

std::unique_ptr<TWerdana> ExampleClass()
{
    return LoadGroupFile(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("examples/Przykładowa klasa 2b.wdn")));
}

void BM_Check15LineBlockCold(benchmark::State &state)
{
    const QString text = Block(15);
    for (auto _ : state) {
        // The cache is cleared every iteration so each check starts cold.
        Checker().clearCache();
        benchmark::DoNotOptimize(Checker().misspelt(text, SpellChecker::TextKind::Plain));
    }
}
BENCHMARK(BM_Check15LineBlockCold)->Unit(benchmark::kMillisecond);

void BM_KeystrokeIn2000CharEditor(benchmark::State &state)
{
    // Installed as the shared instance for this benchmark only and reset to null at its end.
    SpellChecker::setInstance(&Checker());
    QPlainTextEdit edit;
    edit.resize(600, 300);
    EnableSpellChecking(&edit);
    QString text;
    // The sentence is chosen by the current length mod 5; the text is then cut to exactly 2,000
    // characters.
    while (text.size() < 2000)
        text += Sentences[text.size() % 5] + u' ';
    edit.setPlainText(text.left(2000));
    QPixmap frame(edit.viewport()->size());
    // A first paint before the loop keeps the initial layout out of the timing.
    edit.viewport()->render(&frame);
    QTextCursor cursor(edit.document());
    // Edits happen mid-text, at character 1,000.
    cursor.setPosition(1000);
    bool typed = false;
    for (auto _ : state) {
        // Alternately a letter typed and taken back: each is one keystroke.
        if (typed)
            cursor.deletePreviousChar();
        else
            cursor.insertText(QStringLiteral("a"));
        typed = !typed;
        edit.viewport()->render(&frame);
    }
    SpellChecker::setInstance(nullptr);
}
BENCHMARK(BM_KeystrokeIn2000CharEditor)->Unit(benchmark::kMillisecond);

void BM_SpellcheckExampleClass(benchmark::State &state)
{
    const auto group = ExampleClass();
    // Arg(0) and Arg(1) below run the class without and with suggestions.
    const bool suggestions = state.range(0) != 0;
    for (auto _ : state) {
        Checker().clearCache();
        for (const auto &assessment : group->assessments)
            benchmark::DoNotOptimize(CheckCertificateTexts(Checker(), *group, *assessment, {}, suggestions));
    }
    state.SetLabel(suggestions ? "with suggestions" : "words only");
}
BENCHMARK(BM_SpellcheckExampleClass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportClassOf40ToOdt(benchmark::State &state)
{
    QList<DescriptiveTexts> students;
    for (int i = 0; i < 40; ++i) {
        DescriptiveTexts t;
        t.student = i + 1;
        t.name = QStringLiteral("Nazwisko%1 Imię").arg(i);
        // Field 0 is one paragraph of three sentences joined by spaces, field 1 is 15 separate
        // lines, field 4 is one sentence; fields 2 and 3 stay empty.
        t.fields[0] = QStringList{Block(3).replace(u'\n', u' ')};
        t.fields[1] = Block(15).split(u'\n');
        t.fields[4] = QStringList{Sentences[i % 5]};
        students.append(t);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oceny.odt"));
    // The same file is written over each iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteClassOdt(students, QStringLiteral("Oceny opisowe: Roczna"), path));
}
BENCHMARK(BM_ExportClassOf40ToOdt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    ConfigureHeap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without a dictionary nothing is run and the program ends with status 1.
    if (!Checker().hasDictionary()) {
        std::fputs("No Polish Hunspell dictionary: nothing to measure.\n", stderr);
        return 1;
    }
    return RunBenchmarks(argc, argv);
}
