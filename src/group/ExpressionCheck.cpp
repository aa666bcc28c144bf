/*
 * Scans the template once from left to right and records each problem with its position and
 * excerpt; DescribeTemplateProblem then turns each one into a Polish message. A "$" always
 * consumes two characters, so an escaped "[" or "/" never opens a choice or counts as stray. A
 * complete choice is skipped whole, so its own "/" and "]" are never reported.
 */
#include "ExpressionCheck.h"

namespace werdana {

namespace {

bool IsCaseLetter(QChar c)
{
    // The check is case-sensitive, so "$m" is reported as an unknown case letter.
    return QStringLiteral("MDCBNS").contains(c);
}

// Characters a "$" may stand before to be printed as they are.
bool IsEscapable(QChar c)
{
    return c == QLatin1Char('$') || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('/');
}

// The end (index of "]") of a complete choice opening at `open`, or -1.
int ChoiceEnd(const QString &text, int open)
{
    // Only the first "/" is recorded. Example "[a/y]" with open 0: slash becomes 2 and the result
    // is 4. "[ay]" gives -1 (no slash), and so does a "[" met before the "]".
    int slash = -1;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('['))
            return -1;
        if (c == QLatin1Char('/') && slash < 0)
            slash = i;
        else if (c == QLatin1Char(']'))
            return slash < 0 ? -1 : i;
    }
    return -1;
}

// The start of an unfinished choice as the teacher will recognise it: up to
// the next blank, at most 20 characters.
QString ChoiceExcerpt(const QString &text, int open)
{
    // The excerpt includes the "[". Example: "[a/y bardzo" gives "[a/y"; text without any blank is
    // cut to 20 characters.
    int end = open + 1;
    while (end < text.size() && end - open < 20 && !text.at(end).isSpace())
        ++end;
    return text.mid(open, end - open);
}

} // namespace

std::vector<TemplateProblem> CheckExpressionTemplate(const QString &text)
{
    std::vector<TemplateProblem> problems;
    // Blank-only text yields just this one problem, and the scan is skipped.
    if (text.trimmed().isEmpty()) {
        problems.push_back({TemplateIssue::Empty, 0, QString()});
        return problems;
    }
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('$')) {
            // Nothing follows, so the scan stops here.
            if (i + 1 >= n) {
                problems.push_back({TemplateIssue::DollarAtEnd, i, QStringLiteral("$")});
                break;
            }
            const QChar next = text.at(i + 1);
            if (!IsCaseLetter(next) && !IsEscapable(next))
                problems.push_back({TemplateIssue::UnknownCaseLetter, i, text.mid(i, 2)});
            // Both characters are skipped even when the letter is unknown, so "$x" gives exactly
            // one problem.
            i += 2;
        } else if (c == QLatin1Char('[')) {
            const int end = ChoiceEnd(text, i);
            if (end < 0) {
                problems.push_back({TemplateIssue::IncompleteChoice, i, ChoiceExcerpt(text, i)});
                // Its "/" or "]" belong to it: one problem for one mistake.
                const int nextChoice = int(text.indexOf(QLatin1Char('['), i + 1));
                i = nextChoice < 0 ? n : nextChoice;
            } else {
                i = end + 1;
            }
        } else if (c == QLatin1Char('/')) {
            problems.push_back({TemplateIssue::StraySlash, i, QStringLiteral("/")});
            ++i;
        } else if (c == QLatin1Char(']')) {
            problems.push_back({TemplateIssue::StrayBracket, i, QStringLiteral("]")});
            ++i;
        } else {
            ++i;
        }
    }
    return problems;
}

QString DescribeTemplateProblem(const TemplateProblem &problem)
{
    switch (problem.issue) {
    case TemplateIssue::Empty:
        return QStringLiteral("Treść wyrażenia jest pusta.");
    case TemplateIssue::UnknownCaseLetter:
        // %2 drops the "$", because the formatter prints just the character that follows an
        // unknown case letter.
        return QStringLiteral("„%1” nie jest symbolem przypadku (są tylko $M, $D, $C, $B, $N i $S, wielkimi "
                              "literami); zostanie wydrukowane samo „%2”.")
            .arg(problem.excerpt, problem.excerpt.mid(1));
    case TemplateIssue::DollarAtEnd:
        return QStringLiteral("Znak „$” na końcu nie ma litery przypadku (np. $M).");
    case TemplateIssue::IncompleteChoice:
        return QStringLiteral("Niedokończona forma rodzajowa od „%1”: należy ją zapisać jako [żeńska/męska], "
                              "np. zdyscyplinowan[a/y].")
            .arg(problem.excerpt);
    case TemplateIssue::StraySlash:
        return QStringLiteral("Znak „/” stoi poza nawiasem [ ]; formy rodzajowe zapisuje się jako [żeńska/męska].");
    case TemplateIssue::StrayBracket:
        return QStringLiteral("Znak „]” nie zamyka żadnego nawiasu „[”.");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

} // namespace werdana
