#pragma once

// The spell-checking service both programs share. It answers whether a word
// is known (the dictionary, the teacher's own list, the words of the open
// group such as the students' names, and words skipped for this run), finds
// the misspelt words of a text, and offers suggestions. One process-wide
// instance serves every editor; wordsChanged() tells them to check again.

#include "spelling/DictionaryLoad.h"
#include "spelling/HunspellDictionary.h"
#include "spelling/UserWordList.h"
#include "spelling/WordSpans.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

namespace werdana {

// A misspelt word of a text: where to mark it, and the word itself (for an
// expression, the word of the reading, which may differ from the marked
// template characters, as in "zdyscyplinowan[a").
struct MisspeltWord
{
    TextSpan span;
    QString word;
};

class SpellChecker : public QObject
{
    Q_OBJECT

public:
    enum class TextKind {
        Plain,      // a text as it stands
        Expression, // an expression template: codes skipped, both readings checked
    };

    // Without a dictionary every word counts as known and nothing is marked.
    // A dictionary takes a while to load; checkers may share one.
    SpellChecker(std::shared_ptr<const HunspellDictionary> dictionary, UserWordList userWords,
        QObject *parent = nullptr);
    ~SpellChecker() override;

    // A dictionary read on a thread of its own (DictionaryLoad) once
    // startLoading() is called or someone waits for it. Until it arrives the
    // checker marks nothing; then wordsChanged() has every editor check again
    // and dictionaryLoaded() says that hasDictionary() tells the truth.
    void setDictionaryLoad(std::unique_ptr<DictionaryLoad> load);
    void startLoading();
    bool isLoading() const { return m_load != nullptr; }
    // Waits for a dictionary still being read; afterwards hasDictionary().
    bool waitForDictionary();

    bool hasDictionary() const { return m_dictionary != nullptr; }
    // Off when the teacher turned checking off or there is no dictionary.
    bool isActive() const { return m_enabled && m_dictionary; }
    void setEnabled(bool enabled);

    bool isKnown(const QString &word) const;
    // The misspelt words of a text, in text order.
    QList<TextSpan> misspelt(QStringView text, TextKind kind) const;
    // The same with the words themselves.
    QList<MisspeltWord> misspeltWords(QStringView text, TextKind kind) const;
    // The distinct misspelt words of a text, in text order. A list, unlike an
    // underline, must be true: it waits for a dictionary still being read.
    QStringList unknownWords(QStringView text, TextKind kind);
    // Up to `limit` suggestions, best first.
    QStringList suggestions(const QString &word, int limit = 8) const;

    // "Dodaj do słownika": kept in the teacher's list file; false when the file
    // cannot be written (the word is still accepted for this run).
    bool addToUserList(const QString &word);
    // "Pomiń wszystkie": accepted until the program ends.
    void ignoreAll(const QString &word);
    // Words of the open document (students' names in every form, the school's
    // data) that count as known; replaces the previous set.
    void setDocumentWords(const QStringList &words);
    // Words of the program's own vocabulary file (the program's names, terms
    // of early-years teaching the general dictionary lacks).
    void setProgramWords(const QSet<QString> &words);

    const UserWordList &userWords() const { return m_userWords; }
    // Forgets the answers remembered so far (for measuring a first check).
    void clearCache() const { m_cache.clear(); }

    // The process-wide service; null until a program installs one.
    static SpellChecker *instance();
    static void setInstance(SpellChecker *checker);

signals:
    // Known words or the active state changed: marked words must be found again.
    void wordsChanged();
    // The dictionary being read has arrived, or turned out to be missing.
    void dictionaryLoaded();

private:
    bool lookUp(const QString &word) const;
    void forgetCache();
    void takeLoadedDictionary();

    std::shared_ptr<const HunspellDictionary> m_dictionary;
    UserWordList m_userWords;
    QSet<QString> m_ignored;
    QSet<QString> m_documentWords;
    QSet<QString> m_programWords;
    bool m_enabled = true;
    mutable QHash<QString, bool> m_cache;
    std::unique_ptr<DictionaryLoad> m_load;
};

} // namespace werdana
