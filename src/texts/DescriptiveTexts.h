#pragma once

// A student's five descriptive certificate texts of one assessment as the
// teacher reads them: gender endings resolved (they are stored so), split
// into paragraphs at line breaks, spacing tidied, without anything of the
// printed form (dotted lines, hyphenation).

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace werdana {

class TUczen;
class TWerdana;

constexpr int DescriptiveFieldCount = 5;

// "Zachowanie", "Obowiązkowe zajęcia edukacyjne", ... in the order of the
// certificate sections.
const std::array<QString, DescriptiveFieldCount> &DescriptiveFieldHeadings();

struct DescriptiveTexts
{
    std::int32_t student = 0;   // the student's Numer
    QString name;               // "Nazwisko Imię"
    QString registerNumber;     // "Nr w dzienniku"
    // Each field's paragraphs; a field without text has none.
    std::array<QStringList, DescriptiveFieldCount> fields;

    bool isEmpty() const;
};

DescriptiveTexts CollectDescriptiveTexts(const TUczen &student, std::int32_t assessment);

// The students with those Numers in the given order (unknown ones skipped);
// with an empty list every student, in the student chooser's alphabetical
// order.
QList<DescriptiveTexts> CollectClassTexts(const TWerdana &group, std::int32_t assessment,
    const std::vector<std::int32_t> &students = {});

// The paragraphs of a stored text: split at line breaks, runs of blanks made
// one, empty paragraphs dropped.
QStringList TidyParagraphs(const QString &text);

} // namespace werdana
