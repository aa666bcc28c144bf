/*
 * Walks the group's students, takes each chosen student's certificate data for the assessment, and
 * passes every descriptive field through the checker's plain-text check, collecting one entry per
 * unknown word.
 */
#include "CertificateSpelling.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "spelling/GroupWords.h"
#include "spelling/SpellChecker.h"

namespace werdana {

QList<UnknownWord> CheckCertificateTexts(SpellChecker &checker, const TWerdana &group, const TOcena &assessment,
    const std::set<std::int32_t> &students, bool withSuggestions)
{
    QList<UnknownWord> found;
    // The group's words replace the checker's document words and remain set after the call
    // returns.
    checker.setDocumentWords(GroupWords(group));
    for (const auto &student : group.students) {
        if (!students.empty() && !students.count(student->Numer))
            continue;
        const TUczenWypDok *data = StudentCertificateData(*student, assessment.Numer);
        // A student with no certificate data for this assessment adds nothing.
        if (!data)
            continue;
        for (const char *field : CertificateSections) {
            const QString text = FromWin1250(GetValue(data->values, field));
            for (const QString &word : checker.unknownWords(text, SpellChecker::TextKind::Plain)) {
                UnknownWord entry{student->Numer, QString::fromLatin1(field), word, {}};
                // Without suggestions each entry keeps the empty list it was built with.
                if (withSuggestions)
                    entry.suggestions = checker.suggestions(word);
                found.append(std::move(entry));
            }
        }
    }
    return found;
}

} // namespace werdana
