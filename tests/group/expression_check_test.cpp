/*
 * A table-driven test of CheckExpressionTemplate: for each template, the listed issues and their
 * character positions must match in order. Each problem must also have a non-empty description.
 */
#include "group/ExpressionCheck.h"

#include <gtest/gtest.h>

#include <vector>

using namespace werdana;

namespace {

// issues and positions are parallel lists, one entry for each problem expected in text.
struct CheckCase
{
    const char *text;
    std::vector<TemplateIssue> issues;
    std::vector<int> positions;
};

} // namespace

TEST(ExpressionCheck, FindsWhatWouldNotPrintAsMeant)
{
    using enum TemplateIssue;
    // Positions are indices into the QString. For example, "$X" at 11 marks its "$". "[ay]" at 8
    // is flagged because it closes without a "/", while the later "[a/y]" passes.
    const CheckCase cases[] = {
        {"$M zawsze jest zdyscyplinowan[a/y] i posłuszn[a/y].", {}, {}},
        {"$M sam[a/] stara się, płaci 5$$ [$/]", {}, {}},
        {"", {Empty}, {0}},
        {" \n\t", {Empty}, {0}},
        {"$m czyta i $X pisze", {UnknownCaseLetter, UnknownCaseLetter}, {0, 11}},
        {"$ M czyta", {UnknownCaseLetter}, {0}},
        {"brawo dla $", {DollarAtEnd}, {10}},
        {"zdyscyplinowan[a/y i miły", {IncompleteChoice}, {14}},
        {"pracowit[ay] i [a/y]", {IncompleteChoice}, {8}},
        {"pracowit[ay] i [a/y", {IncompleteChoice, IncompleteChoice}, {8, 15}},
        {"[a/[b/c]", {IncompleteChoice}, {0}},
        {"miły/miła", {StraySlash}, {4}},
        {"grzeczn[a/y]]", {StrayBracket}, {12}},
        {"dobrze [", {IncompleteChoice}, {7}},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<TemplateProblem> problems = CheckExpressionTemplate(QString::fromUtf8(c.text));
        ASSERT_EQ(problems.size(), c.issues.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].issue, c.issues[i]) << i;
            EXPECT_EQ(problems[i].position, c.positions[i]) << i;
            EXPECT_FALSE(DescribeTemplateProblem(problems[i]).isEmpty());
        }
    }
    // The excerpt is the unfinished choice, from "[" to the point where the check stopped.
    EXPECT_EQ(CheckExpressionTemplate(QStringLiteral("zdyscyplinowan[a/y i miły")).front().excerpt,
        QStringLiteral("[a/y"));
}
