// The three schemes built from data/schemes/ and shipped beside the program:
// they must read, hang together and produce clean sentences.

#include "schemes/Scheme.h"

#include "group/Formatter.h"

#include "core/Win1250.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// The folder comes from a compile-time definition; every scheme file is looked up directly inside
// it.
const QString ContentDir = QStringLiteral(WERDANA_CONTENT_DIR);

// Each entry names a shipped file and what must be found in it; the parameterised tests run once
// per entry.
struct ShippedScheme
{
    const char *fileName;
    const char *schemeName;
    const char *educationElement; // the second top-level element
};

// The entries are ordered newest first. The later tests take index 0 as the current scheme, 1 as
// the older and 2 as the oldest, so reordering them changes what those tests check.
const ShippedScheme ShippedSchemes[] = {
    {"Kształcenie zintegrowane 1-3 wersja 3.smt", "Kształcenie zintegrowane 1-3 wersja 3", "Kompetencje edukacji"},
    {"Kształcenie zintegrowane 1-3 wersja 2.smt", "Kształcenie zintegrowane 1-3 wersja 2",
        "Kompetencje oddziaływań edukacyjnych"},
    {"Kształcenie zintegrowane 1-3.smt", "Kształcenie zintegrowane 1-3", "Kompetencje oddziaływań edukacyjnych"},
};

std::unique_ptr<TSchematOceniania> Load(const char *fileName)
{
    // Callers assert that the result is non-null before using it.
    return LoadSchemeFile(ContentDir + QLatin1Char('/') + QString::fromUtf8(fileName), true);
}

// Depth-first in pre-order: each element is visited before its children, and siblings keep their
// order.
void ForEachElement(const TList<TElementSch> &elements, const std::function<void(const TElementSch &)> &visit)
{
    for (const auto &e : elements) {
        visit(*e);
        ForEachElement(e->children, visit);
    }
}

// What a formatted sentence must not show, or empty when it reads well.
QString FormattedProblem(const QString &s)
{
    // A '$', '[', ']' or '/' left after formatting counts as unresolved markup. That is why a
    // plain "i/lub" in a sentence is reported too.
    for (QChar marker : {QLatin1Char('$'), QLatin1Char('['), QLatin1Char(']'), QLatin1Char('/')})
        if (s.contains(marker))
            return QStringLiteral("leftover marker in: ") + s;
    if (s.contains(QLatin1String("  ")))
        return QStringLiteral("doubled blank in: ") + s;
    // A blank before a comma or a full stop, and two full stops at the end, all count as bad
    // punctuation.
    if (s.contains(QLatin1String(" ,")) || s.contains(QLatin1String(" .")) || s.endsWith(QLatin1String("..")))
        return QStringLiteral("bad punctuation in: ") + s;
    // isEmpty is tested first, so front() is never called on an empty string; an empty result is
    // reported as missing its capital.
    if (s.isEmpty() || !s.front().isUpper())
        return QStringLiteral("no capital at the start of: ") + s;
    return {};
}

// The name forms of Ola and Jaś, nominative to locative, as Windows-1250.
TList<TSerialString> NameForms(std::initializer_list<const char *> forms)
{
    // Each form gets its own TSerialString, owned by the returned list.
    TList<TSerialString> list;
    for (const char *form : forms)
        list.push_back(std::make_unique<TSerialString>(ToWin1250(QString::fromUtf8(form))));
    return list;
}

// Formats the template as every certificate may show it: for a girl and a
// boy, with their own name forms or the default nouns, as the first sentence
// of a field and as a later one (which drops a leading "$M").
QString SentenceProblem(const std::string &pattern)
{
    // The lists are static, so they are built once for all calls. Sex 0 is formatted with Ola's
    // six forms and sex 1 with Jaś's.
    static const TList<TSerialString> ola = NameForms({"Ola", "Oli", "Oli", "Olę", "Olą", "Oli"});
    static const TList<TSerialString> jas = NameForms({"Jaś", "Jasia", "Jasiowi", "Jasia", "Jasiem", "Jasiu"});
    // Each template is formatted eight ways: two subjects, with and without name forms, as a first
    // and as a later sentence. The first problem found ends the search.
    for (int sex : {0, 1}) {
        const ExpressionSubject subject{sex, sex == 0 ? &ola : &jas};
        for (bool useNameForms : {false, true})
            for (bool omitLeadingSubject : {false, true}) {
                // FormatExpression works on Windows-1250 bytes, so its result is converted before
                // the character checks.
                const QString s = FromWin1250(FormatExpression(pattern, subject, useNameForms, omitLeadingSubject));
                if (QString problem = FormattedProblem(s); !problem.isEmpty())
                    return problem;
            }
    }
    return {};
}

class DefaultScheme : public testing::TestWithParam<ShippedScheme>
{
};

TEST_P(DefaultScheme, ReadsWithItsNameStagesAndTopElements)
{
    const ShippedScheme &shipped = GetParam();
    auto scheme = Load(shipped.fileName);
    ASSERT_TRUE(scheme) << shipped.fileName;
    // The expected names are UTF-8 literals, while the scheme stores Windows-1250; both are
    // compared as QString.
    EXPECT_EQ(FromWin1250(scheme->name), QString::fromUtf8(shipped.schemeName));

    QStringList stages;
    for (const auto &stage : scheme->stages)
        stages << FromWin1250(stage->name);
    // Each shipped scheme must define exactly these three stages, in this order.
    EXPECT_EQ(stages, QStringList({QStringLiteral("klasa I"), QStringLiteral("klasa II"), QStringLiteral("klasa III")}));

    // There are exactly two top-level elements. The first has the same name in every version, and
    // the second's name comes from the table.
    ASSERT_EQ(scheme->elements.size(), 2u);
    EXPECT_EQ(FromWin1250(scheme->elements[0]->name), QStringLiteral("Kompetencje oddziaływań wychowawczych"));
    EXPECT_EQ(FromWin1250(scheme->elements[1]->name), QString::fromUtf8(shipped.educationElement));
}

TEST_P(DefaultScheme, ReferencesAndGradesAreValid)
{
    auto scheme = Load(GetParam().fileName);
    ASSERT_TRUE(scheme);
    // AllStages is accepted as a stage value; any other value must be a stage the scheme defines.
    auto validStage = [&](std::int32_t stage) { return stage == AllStages || scheme->findStage(stage); };
    int expressions = 0;
    ForEachElement(scheme->elements, [&](const TElementSch &e) {
        const QString name = FromWin1250(e.name);
        EXPECT_FALSE(name.isEmpty());
        for (const auto &r : e.requirements)
            EXPECT_TRUE(validStage(r->stage)) << name.toStdString();
        // Elements without sentences need no scale, so the scale and grade checks apply only to
        // elements that have some.
        if (e.expressions.empty())
            return;
        // An ASSERT inside the lambda returns only from the lambda, so a missing scale skips this
        // element while the walk goes on.
        const TSkalaOcen *scale = scheme->findScale(e.scale);
        ASSERT_TRUE(scale) << name.toStdString();
        // grades collects the distinct grades used by the element and is later compared with the
        // scale size capped at 4: a six-grade scale needs four, a three-grade scale all three.
        // numbers catches a Numer repeated within one element.
        std::set<std::int32_t> grades, numbers;
        for (const auto &x : e.expressions) {
            ++expressions;
            EXPECT_TRUE(validStage(x->stage)) << FromWin1250(x->text).toStdString();
            EXPECT_TRUE(scale->gradeName(x->grade)) << FromWin1250(x->text).toStdString();
            // set::insert reports false for a value already present, so a Numer may repeat across
            // elements but not within one.
            EXPECT_TRUE(numbers.insert(x->Numer).second) << "duplicate Numer in " << name.toStdString();
            grades.insert(x->grade);
        }
        // Whatever a teacher finds, the element offers a sentence for it.
        EXPECT_GE(grades.size(), std::min<std::size_t>(scale->grades.size(), 4)) << name.toStdString();
    });
    // Guards against a scheme with no sentences at all, which would pass every per-element check
    // above without checking anything.
    EXPECT_GT(expressions, 0);
}

TEST_P(DefaultScheme, EverySentenceReadsWellForAGirlAndForABoy)
{
    auto scheme = Load(GetParam().fileName);
    ASSERT_TRUE(scheme);
    ForEachElement(scheme->elements, [&](const TElementSch &e) {
        for (const auto &x : e.expressions) {
            // A recommendation may be absent; the sentence itself may not.
            for (const std::string *text : {&x->text, &x->parentsAdvice, &x->studentAdvice}) {
                // The main text is always checked, even when empty, where the missing capital is
                // reported. The two advice texts are checked only when set.
                if (text == &x->text || !text->empty()) {
                    // Comparing with an empty QString prints the problem text itself when the test
                    // fails.
                    EXPECT_EQ(SentenceProblem(*text), QString()) << FromWin1250(e.name).toStdString();
                }
            }
        }
    });
}

// Parameter names become scheme0 to scheme2 by index, because the file names hold blanks and
// Polish letters that test names may not contain.
INSTANTIATE_TEST_SUITE_P(Shipped, DefaultScheme, testing::ValuesIn(ShippedSchemes),
    [](const testing::TestParamInfo<ShippedScheme> &info) { return "scheme" + std::to_string(info.index); });

TEST(DefaultSchemes, CurrentSchemeIsTheLargestAndCoversEveryStage)
{
    auto current = Load(ShippedSchemes[0].fileName);
    auto older = Load(ShippedSchemes[1].fileName);
    auto oldest = Load(ShippedSchemes[2].fileName);
    ASSERT_TRUE(current && older && oldest);

    auto count = [](const TSchematOceniania &s) {
        int n = 0;
        ForEachElement(s.elements, [&](const TElementSch &e) { n += int(e.expressions.size()); });
        return n;
    };
    // The current scheme must hold at least 300 sentences, and each version must hold strictly
    // more than the one before it.
    EXPECT_GE(count(*current), 300);
    EXPECT_GT(count(*current), count(*older));
    EXPECT_GT(count(*older), count(*oldest));

    // Whichever class an assessment is made for, every element of the current
    // scheme offers sentences at every grade of its scale.
    for (const auto &stage : current->stages) {
        // For every stage, the sentences BelongsToStage accepts must cover every grade of the
        // element's scale. This is stricter than the floor of four grades in
        // ReferencesAndGradesAreValid.
        ForEachElement(current->elements, [&](const TElementSch &e) {
            if (e.expressions.empty())
                return;
            std::set<std::int32_t> grades;
            for (const auto &x : e.expressions)
                if (BelongsToStage(x->stage, stage->Numer))
                    grades.insert(x->grade);
            EXPECT_EQ(grades.size(), current->findScale(e.scale)->grades.size())
                << FromWin1250(e.name).toStdString() << " for " << FromWin1250(stage->name).toStdString();
        });
    }

    // Every class gets requirements of its own, and some sentences too.
    std::map<std::int32_t, int> requirementsByStage, expressionsByStage;
    // Counts are keyed by the raw stage value, so entries marked AllStages are counted under that
    // value and not under each class. Each class must therefore have more than five requirements
    // of its own and at least one sentence.
    ForEachElement(current->elements, [&](const TElementSch &e) {
        for (const auto &r : e.requirements)
            ++requirementsByStage[r->stage];
        for (const auto &x : e.expressions)
            ++expressionsByStage[x->stage];
    });
    for (const auto &stage : current->stages) {
        EXPECT_GT(requirementsByStage[stage->Numer], 5) << stage->Numer;
        EXPECT_GT(expressionsByStage[stage->Numer], 0) << stage->Numer;
    }
}

TEST(DefaultSchemes, OldestSchemeCanBorrowItsScalesFromVersion2)
{
    // Old groups built from the oldest scheme get their scales back from
    // "wersja 2" when the oldest file is gone: the scales must be the same.
    auto older = Load(ShippedSchemes[1].fileName);
    auto oldest = Load(ShippedSchemes[2].fileName);
    ASSERT_TRUE(older && oldest);
    // Scales are compared by position, so both files must list them in the same order with equal
    // Numer, name and grade texts.
    ASSERT_EQ(older->scales.size(), oldest->scales.size());
    for (std::size_t i = 0; i < older->scales.size(); ++i) {
        const TSkalaOcen &a = *older->scales[i];
        const TSkalaOcen &b = *oldest->scales[i];
        EXPECT_EQ(a.Numer, b.Numer);
        EXPECT_EQ(a.name, b.name);
        ASSERT_EQ(a.grades.size(), b.grades.size());
        for (std::size_t g = 0; g < a.grades.size(); ++g)
            EXPECT_EQ(a.grades[g]->Tekst, b.grades[g]->Tekst);
    }
}

TEST(SentenceCheck, CatchesWhatACertificateMustNotShow)
{
    // fine tells whether SentenceProblem must find nothing. Correct [a/y] choices and the $M, $C
    // and $S placeholders pass. A slash in plain text, a stray bracket, a blank before a comma and
    // a doubled full stop fail.
    const struct
    {
        const char *text;
        bool fine;
    } cases[] = {
        {"$M jest zdyscyplinowan[a/y] i posłuszn[a/y].", true},
        {"$M sam[a/] stara się uważać.", true},
        {"Czytanie sprawia $C trudność.", true},
        {"Na $S można polegać.", true},
        {"$M czyta i/lub pisze.", false},
        {"$M [był/] obecny.", false},
        {"$M czyta], pisze.", false},
        {"$M, choć mały, czyta.", false},
        {"$M czyta , pisze.", false},
        {"$M czyta..", false},
    };
    // "$M, choć mały, czyta." fails when formatted as a later sentence. With its leading $M
    // dropped, what remains starts with a comma, which has no capital.
    for (const auto &c : cases)
        EXPECT_EQ(SentenceProblem(ToWin1250(QString::fromUtf8(c.text))).isEmpty(), c.fine) << c.text;
}

} // namespace
