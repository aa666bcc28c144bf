#pragma once

// The unknown words of the students' descriptive certificate texts in one
// assessment: what the serial printing wizard lists before printing and what
// "werdana-cli spellcheck" prints.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>

namespace werdana {

class SpellChecker;
class TOcena;
class TWerdana;

struct UnknownWord
{
    std::int32_t student = 0; // the student's Numer
    QString field;            // "zachowanie", "obow_edukacyjne", ...
    QString word;
    QStringList suggestions;
};

// Every unknown word of the five descriptive fields of each student (all
// students when `students` is empty), students in group order, fields in
// their certificate order, words in text order, each word once per field.
// The group's own words (names, school data) count as known for the call.
// With withSuggestions off the suggestions stay empty (they are the slow part).
QList<UnknownWord> CheckCertificateTexts(SpellChecker &checker, const TWerdana &group, const TOcena &assessment,
    const std::set<std::int32_t> &students = {}, bool withSuggestions = true);

} // namespace werdana
