#pragma once

// Looks over a sentence template as the teacher typed it for what would not
// print as she meant: a "$" with an unknown case letter, a gender choice
// "[female/male]" left unfinished, a "/" or "]" outside any choice, an empty
// sentence. The template is still valid (the formatter prints something for
// every text); this only warns.

#include <QString>

#include <vector>

namespace werdana {

enum class TemplateIssue {
    Empty,             // nothing but blanks
    UnknownCaseLetter, // "$" followed by something other than M D C B N S (or an escaped "$", "[", "/", "]")
    DollarAtEnd,       // "$" as the last character
    IncompleteChoice,  // "[" without its "/" and "]"
    StraySlash,        // "/" outside a choice
    StrayBracket,      // "]" outside a choice
};

struct TemplateProblem
{
    TemplateIssue issue;
    int position = 0; // index in the text where the problem starts
    QString excerpt;  // the characters concerned, as typed
};

std::vector<TemplateProblem> CheckExpressionTemplate(const QString &text);

// One Polish line per problem, for the warning shown before the template is
// stored.
QString DescribeTemplateProblem(const TemplateProblem &problem);

} // namespace werdana
