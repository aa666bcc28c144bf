/*
 * Builds one line per given student, in their order, listing the words the spell checker does not
 * know in that student's certificate texts, e.g. "• Nowak Ola: word, word". The list is empty when
 * the checker is not active.
 */
#include "PrintSpellingCheck.h"

#include "core/Win1250.h"
#include "group/Group.h"
#include "spelling/CertificateSpelling.h"
#include "spelling/SpellChecker.h"

#include <QMap>

namespace werdana {

QStringList UnknownWordLines(SpellChecker &checker, const TWerdana &group, const TOcena &assessment,
    const std::vector<TUczen *> &students)
{
    QStringList lines;
    // "No unknown words" only from a dictionary that has been read.
    checker.waitForDictionary();
    if (!checker.isActive())
        return lines;
    std::set<std::int32_t> numbers;
    // The numbers pick whose texts CheckCertificateTexts looks at.
    for (const TUczen *u : students)
        numbers.insert(u->Numer);
    QMap<std::int32_t, QStringList> words;
    for (const UnknownWord &found : CheckCertificateTexts(checker, group, assessment, numbers, false))
        if (!words[found.student].contains(found.word))
            words[found.student].append(found.word);
    for (const TUczen *u : students) {
        const auto it = words.constFind(u->Numer);
        if (it == words.cend())
            continue;
        // The trim drops the joining space when the surname or first name is empty.
        const QString name = (FromWin1250(u->pd(PdNazwisko)) + u' ' + FromWin1250(u->pd(PdImie))).trimmed();
        lines.append(QStringLiteral("• %1: %2").arg(name, it->join(QStringLiteral(", "))));
    }
    return lines;
}

} // namespace werdana
