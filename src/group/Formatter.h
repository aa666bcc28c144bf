#pragma once

// Turns an assessment expression (a sentence template) into a sentence about
// one student.
//
// Template syntax, in Windows-1250 bytes:
//   $M $D $C $B $N $S   the student's name form (or a default noun) in the
//                        nominative, genitive, dative, accusative,
//                        instrumental or locative case;
//   $x                   any other character x, taken literally;
//   [female/male]        text chosen by the student's sex. A choice missing
//                        its "/" or "]" runs to one character before the
//                        end: the last character stands in for the missing
//                        terminator.
// The result is trimmed, ends with a period and starts with a capital.

#include "core/SerialObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace werdana {

class TUczen;

// The grammatical cases of name forms, in the order of a student's list.
enum class NameCase { Nominative = 0, Genitive, Dative, Accusative, Instrumental, Locative };
constexpr int NameCaseCount = 6;

// The few facts about a student that a template refers to.
struct ExpressionSubject
{
    std::int32_t sex = -1;                              // 0 = female; anything else counts as male
    const TList<TSerialString> *nameForms = nullptr;    // by case; may be shorter than six or absent

    bool isFemale() const { return sex == 0; }
};

ExpressionSubject SubjectOf(const TUczen &student);

// The word used for a student whose own name form is not used or is empty
// ("uczennica", "ucznia", ...), in Windows-1250 bytes.
std::string_view DefaultNoun(NameCase nameCase, bool female);

// useNameForms: take the student's own name forms where they are given.
// omitLeadingSubject: a "$M" at the very start of the template inserts
// nothing, so that the sentence starts with its verb.
std::string FormatExpression(std::string_view pattern, const ExpressionSubject &subject, bool useNameForms,
    bool omitLeadingSubject);

// The same, appended to out (which is left as it was before for an empty
// sentence); true when anything was appended.
bool AppendExpression(std::string &out, std::string_view pattern, const ExpressionSubject &subject,
    bool useNameForms, bool omitLeadingSubject);

std::string FormatExpression(std::string_view pattern, const TUczen &student, bool useNameForms,
    bool omitLeadingSubject);

// The upper-case form of one Windows-1250 character; characters without one
// in the code page are returned unchanged.
char UpperCaseWin1250(char c);

} // namespace werdana
