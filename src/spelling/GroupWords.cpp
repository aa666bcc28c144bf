/*
 * Collects every word of the group's names and data into one list without repeats, splitting each
 * value into words with WordSpans, the same splitter the spell-checker uses on texts.
 */
#include "GroupWords.h"

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/Group.h"
#include "spelling/WordSpans.h"

namespace werdana {

namespace {

void AddWords(QStringList &out, const QString &text)
{
    for (const TextSpan &span : WordSpans(text))
        out.append(text.mid(span.start, span.length));
}

} // namespace

QStringList GroupWords(const TWerdana &group)
{
    QStringList words;
    for (const auto &student : group.students) {
        // Each of the five personal fields is split, so a value of several words adds each one.
        for (PersonalField field : {PdNazwisko, PdImie, PdDrugieImie, PdImieOjca, PdImieMatki})
            AddWords(words, FromWin1250(student->pd(field)));
        for (const auto &form : student->nameForms)
            AddWords(words, FromWin1250(form->Tekst));
    }
    AddWords(words, FromWin1250(group.name));
    AddWords(words, FromWin1250(group.assessor));
    // School data is already held as QString, so it skips the Windows-1250 conversion.
    for (const QString &value : Cfg().daneSzkoly)
        AddWords(words, value);
    words.removeDuplicates();
    return words;
}

} // namespace werdana
