// The example class's certificate read back from the printed PDF with both
// template sets: the school's name and places read as a sentence, with the
// place names in the locative after "w" and the place of issue right before
// its comma.

#include "CliRun.h"
#include "GuiTestApp.h"
#include "PdfWords.h"
#include "TempEnv.h"


#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

bool IsDotRun(const PdfWord &w)
{
    return w.text.count(QLatin1Char('.')) == w.text.size();
}

// The printed word nearest to the left of `of` on the same line, dotted
// leaders and empty fields left out; empty when there is none.
QString WordBefore(const std::vector<PdfWord> &words, const PdfWord &of, double *gap = nullptr)
{
    const PdfWord *best = nullptr;
    for (const PdfWord &w : words) {
        const double middle = (w.yMin + w.yMax) / 2;
        if (&w == &of || IsDotRun(w) || middle < of.yMin || middle > of.yMax || w.xMax > of.xMin + 0.5)
            continue;
        if (!best || w.xMax > best->xMax)
            best = &w;
    }
    if (best && gap)
        *gap = of.xMin - best->xMax;
    return best ? best->text : QString();
}

std::string WordBefore(const std::vector<PdfWord> &words, const QString &text, double *gap = nullptr)
{
    const PdfWord *of = FindWord(words, text);
    return (of ? WordBefore(words, *of, gap) : QStringLiteral("(no \"%1\" printed)").arg(text)).toStdString();
}

TEST(ExampleClassCertificate, SchoolAndPlacesReadAsOneSentence)
{
    EnsureGuiApp();
    TempEnv env;
    if (!CanPrintExampleClass() || !HavePdfToText())
        GTEST_SKIP() << "werdana-cli, the example class or pdftotext is missing here";
    const QString example = ExampleClassPath();

    for (const int set : {0, 1}) {
        SCOPED_TRACE(set);
        const QString pdf = env.file(QStringLiteral("oliwia%1.pdf").arg(set));
        // Student 1 is Oliwia Dąbrowska, born in Mińsk Mazowiecki.
        const CliRun run = RunCli({QStringLiteral("render"), example, QStringLiteral("--assessment"),
            QStringLiteral("1"), QStringLiteral("--student"), QStringLiteral("1"), QStringLiteral("--set"),
            QString::number(set), QStringLiteral("--out"), pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto pages = PdfPages(pdf);
        ASSERT_EQ(pages.size(), 2u);
        const std::vector<PdfWord> &front = pages[0];
        const std::vector<PdfWord> &back = pages[1];

        // "Szkoła Podstawowa nr 3 im. Jana Brzechwy w Lipowie"
        EXPECT_EQ(WordBefore(front, QStringLiteral("Podstawowa")), "Szkoła");
        EXPECT_EQ(WordBefore(front, QStringLiteral("3")), "nr");
        EXPECT_EQ(WordBefore(front, QStringLiteral("Brzechwy")), "Jana");
        EXPECT_EQ(WordBefore(front, QStringLiteral("Lipowie")), "w");
        // "urodzona ... w Mińsku Mazowieckim"
        EXPECT_EQ(WordBefore(front, QStringLiteral("Mińsku")), "w");
        EXPECT_EQ(WordBefore(front, QStringLiteral("Mazowieckim")), "Mińsku");

        // "Lipowo, dnia 25 czerwca 2027 r.": the comma follows the place name
        // as typeset, with no blank before it.
        double gap = 0;
        EXPECT_EQ(WordBefore(back, QStringLiteral(","), &gap), "Lipowo");
        EXPECT_LT(std::abs(gap), 1.0) << "points between the place and its comma";
    }
}

} // namespace
