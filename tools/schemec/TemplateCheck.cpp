/*
 * Both checks share CheckBlanks and return the first problem found as a Polish message, or an
 * empty string when the text passes. CheckTemplate then requires a final period and walks the text
 * once with a three-state machine (outside a choice, in its first half, in its second half) to
 * validate case symbols and bracketed choices. CheckPlainText instead rejects every marker
 * character outright.
 */
#include "TemplateCheck.h"

namespace werdana {

namespace {

const QString CaseLetters = QStringLiteral("MDCBNS");

QString CheckBlanks(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("pusty tekst");
    // The empty check above makes front() and back() safe here.
    if (text.front().isSpace() || text.back().isSpace())
        return QStringLiteral("odstęp na początku lub na końcu tekstu");
    if (text.contains(QLatin1String("  ")))
        return QStringLiteral("podwójny odstęp");
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c == QLatin1Char('\t'))
            return QStringLiteral("znak sterujący w tekście");
    return {};
}

} // namespace

QString CheckTemplate(const QString &text)
{
    if (QString problem = CheckBlanks(text); !problem.isEmpty())
        return problem;
    if (!text.endsWith(QLatin1Char('.')))
        return QStringLiteral("zdanie musi się kończyć kropką");

    // Part tracks the position in "[a/b]": '[' enters Female, '/' moves to Male, ']' returns to
    // Outside; any other order is an error.
    enum class Part { Outside, Female, Male } part = Part::Outside;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('$')) {
            if (part != Part::Outside)
                return QStringLiteral("symbol przypadku „$” wewnątrz wyboru „[…/…]”");
            // ++i below skips the case letter, so "$MD" reads as $M followed by plain "D", while
            // "$X" or a trailing "$" fails here.
            if (i + 1 >= text.size() || !CaseLetters.contains(text[i + 1]))
                return QStringLiteral("po „$” musi stać jedna z liter M, D, C, B, N, S");
            ++i;
        } else if (c == QLatin1Char('[')) {
            if (part != Part::Outside)
                return QStringLiteral("zagnieżdżony nawias „[”");
            part = Part::Female;
        } else if (c == QLatin1Char('/')) {
            if (part != Part::Female)
                return QStringLiteral("ukośnik „/” poza wyborem „[…/…]”");
            part = Part::Male;
        } else if (c == QLatin1Char(']')) {
            if (part != Part::Male)
                return part == Part::Female ? QStringLiteral("brak ukośnika „/” w wyborze „[…]”")
                                            : QStringLiteral("nawias „]” bez otwierającego „[”");
            part = Part::Outside;
        }
    }
    if (part != Part::Outside)
        return QStringLiteral("niedomknięty wybór „[…/…]”");

    if (text.startsWith(QLatin1String("$M"))) {
        // Since the text must end in '.', "$M." has size 3 and fails; "$M [pani/pan] ..." passes
        // through the '[' branch.
        if (text.size() < 4 || text[2] != QLatin1Char(' ') || !(text[3].isLetter() || text[3] == QLatin1Char('[')))
            return QStringLiteral("po początkowym „$M” musi stać odstęp i wyraz");
    }
    return {};
}

QString CheckPlainText(const QString &text)
{
    if (QString problem = CheckBlanks(text); !problem.isEmpty())
        return problem;
    for (QChar c : text)
        if (c == QLatin1Char('$') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return QStringLiteral("znak „%1” jest tu niedozwolony (to nie jest wyrażenie oceniające)").arg(c);
    return {};
}

} // namespace werdana
