/*
 * Keeps the spell-checker's document words in step with the open group. The constructor hooks the
 * document's group and student signals to refresh and calls it once. refresh replaces the whole
 * word list, or empties it when no group is open.
 */
#include "SpellingDocumentWords.h"

#include "group/GroupDocument.h"
#include "spelling/GroupWords.h"
#include "spelling/SpellChecker.h"

namespace werdana {

SpellingDocumentWords::SpellingDocumentWords(GroupDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
    // Every change to the group or its students rebuilds the full list, not just the part that
    // changed.
    for (auto signal : {&GroupDocument::groupReset, &GroupDocument::groupDataChanged, &GroupDocument::studentsReset,
             &GroupDocument::studentRemoved})
        connect(&document, signal, this, &SpellingDocumentWords::refresh);
    connect(&document, &GroupDocument::studentAdded, this, &SpellingDocumentWords::refresh);
    connect(&document, &GroupDocument::studentChanged, this, &SpellingDocumentWords::refresh);
    refresh();
}

void SpellingDocumentWords::refresh()
{
    SpellChecker *checker = SpellChecker::instance();
    // With no checker, nothing is kept; a later refresh fills the words in.
    if (!checker)
        return;
    checker->setDocumentWords(m_document.group() ? GroupWords(*m_document.group()) : QStringList());
}

} // namespace werdana
