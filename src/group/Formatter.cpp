#include "Formatter.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>

namespace werdana {

namespace {

// The case letters in the order of NameCase.
constexpr std::string_view CaseLetters = "MDCBNS";

// Default nouns as Windows-1250 bytes: 0xF1 is "ń", 0xEA "ę", 0xB9 "ą".
constexpr std::array<std::string_view, NameCaseCount> FemaleNouns = {
    "uczennica", "uczennicy", "uczennicy", "uczennic\xEA", "uczennic\xB9", "uczennicy"};
constexpr std::array<std::string_view, NameCaseCount> MaleNouns = {
    "ucze\xF1", "ucznia", "uczniowi", "ucznia", "uczniem", "uczniu"};

int CaseOfLetter(char letter)
{
    const std::size_t pos = CaseLetters.find(letter);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

// Spaces, tabs and line breaks at either end of a sentence.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::array<char, 256> BuildUpperCaseTable()
{
    std::array<char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        table[std::size_t(b)] = c;
        const QString text = FromWin1250(std::string_view(&c, 1));
        if (text.size() != 1)
            continue;
        const QChar upper = text.at(0).toUpper();
        if (upper == text.at(0))
            continue;
        const std::string back = ToWin1250(QString(upper));
        // Upper-case letters missing from the code page come back as '?'.
        if (back.size() == 1 && back[0] != '?')
            table[std::size_t(b)] = back[0];
    }
    return table;
}

std::string_view NameForm(const ExpressionSubject &subject, int nameCase, bool useNameForms)
{
    if (useNameForms && subject.nameForms && std::size_t(nameCase) < subject.nameForms->size()) {
        const std::string &form = (*subject.nameForms)[std::size_t(nameCase)]->Tekst;
        if (!form.empty())
            return form;
    }
    return DefaultNoun(static_cast<NameCase>(nameCase), subject.isFemale());
}

// Cleans up the sentence that starts at `start` in text: trailing blanks
// off, a closing period, leading blanks off, a capital first letter. An
// empty sentence stays empty.
void FinishSentence(std::string &text, std::size_t start)
{
    while (text.size() > start && IsBlank(text.back()))
        text.pop_back();
    if (text.size() == start)
        return;
    if (text.back() != '.')
        text.push_back('.');
    std::size_t first = start;
    while (IsBlank(text[first]))
        ++first;
    text.erase(start, first - start);
    text[start] = UpperCaseWin1250(text[start]);
}

// Finds the next "$" or "[" of a pattern with memchr, remembering the next
// of each until the scan passes it.
class SpecialFinder
{
public:
    explicit SpecialFinder(std::string_view pattern)
        : m_pattern(pattern), m_dollar(find('$', 0)), m_bracket(find('[', 0))
    {
    }

    // The position of the first "$" or "[" at or after from; the pattern's
    // size when there is none.
    std::size_t next(std::size_t from)
    {
        if (m_dollar < from)
            m_dollar = find('$', from);
        if (m_bracket < from)
            m_bracket = find('[', from);
        return std::min(m_dollar, m_bracket);
    }

private:
    std::size_t find(char c, std::size_t from) const
    {
        if (from >= m_pattern.size())
            return m_pattern.size();
        const void *hit = std::memchr(m_pattern.data() + from, c, m_pattern.size() - from);
        return hit ? std::size_t(static_cast<const char *>(hit) - m_pattern.data()) : m_pattern.size();
    }

    std::string_view m_pattern;
    std::size_t m_dollar;
    std::size_t m_bracket;
};

// "[female/male]" starting at open: copies the part for the student's sex
// and returns the position after the choice. Neither search examines the
// template's last character, so a missing "/" or "]" ends that part one
// character before the end (the last character is taken as the terminator)
// and the scan goes on from there.
std::size_t AppendChoice(std::string &out, std::string_view pattern, std::size_t open, bool female)
{
    const std::size_t last = pattern.size() - 1;
    auto partEnd = [&](std::size_t from, char terminator) {
        const std::size_t stop = from < last ? pattern.substr(0, last).find(terminator, from) : std::string_view::npos;
        return stop == std::string_view::npos ? std::max(from, last) : stop;
    };
    const std::size_t femaleStart = open + 1;
    const std::size_t slash = partEnd(femaleStart, '/');
    if (female)
        out.append(pattern.substr(femaleStart, slash - femaleStart));
    const std::size_t maleStart = slash + 1;
    if (maleStart > last)
        return maleStart + 1;
    const std::size_t close = partEnd(maleStart, ']');
    if (!female)
        out.append(pattern.substr(maleStart, close - maleStart));
    return close + 1;
}

} // namespace

ExpressionSubject SubjectOf(const TUczen &student)
{
    return ExpressionSubject{student.sex, &student.nameForms};
}

std::string_view DefaultNoun(NameCase nameCase, bool female)
{
    const auto index = static_cast<std::size_t>(nameCase);
    return female ? FemaleNouns[index] : MaleNouns[index];
}

char UpperCaseWin1250(char c)
{
    static const std::array<char, 256> table = BuildUpperCaseTable();
    return table[static_cast<unsigned char>(c)];
}

bool AppendExpression(std::string &out, std::string_view pattern, const ExpressionSubject &subject,
    bool useNameForms, bool omitLeadingSubject)
{
    const std::size_t start = out.size();
    const std::size_t n = pattern.size();
    SpecialFinder specials(pattern);
    std::size_t i = 0;
    while (i < n) {
        const std::size_t special = specials.next(i);
        out.append(pattern.substr(i, special - i));
        if (special == n)
            break;
        i = special;

        if (pattern[i] == '$') {
            // A "$" with nothing after it ends the sentence where it stands.
            if (i + 1 >= n)
                break;
            const char next = pattern[i + 1];
            const int nameCase = CaseOfLetter(next);
            if (nameCase < 0)
                out.push_back(next);
            else if (!(omitLeadingSubject && nameCase == int(NameCase::Nominative) && i == 0))
                out.append(NameForm(subject, nameCase, useNameForms));
            i += 2;
            continue;
        }

        // "[" as the last character, or followed only by the last one, ends
        // the sentence where it stands.
        if (i + 2 >= n)
            break;
        i = AppendChoice(out, pattern, i, subject.isFemale());
    }
    FinishSentence(out, start);
    return out.size() > start;
}

std::string FormatExpression(std::string_view pattern, const ExpressionSubject &subject, bool useNameForms,
    bool omitLeadingSubject)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    AppendExpression(out, pattern, subject, useNameForms, omitLeadingSubject);
    return out;
}

std::string FormatExpression(std::string_view pattern, const TUczen &student, bool useNameForms,
    bool omitLeadingSubject)
{
    return FormatExpression(pattern, SubjectOf(student), useNameForms, omitLeadingSubject);
}

} // namespace werdana
