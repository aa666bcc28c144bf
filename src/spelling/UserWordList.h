#pragma once

// The teacher's own words: a UTF-8 text file in the settings folder, one word
// a line, that the spell-checker accepts besides its dictionary.

#include <QSet>
#include <QString>

namespace werdana {

class UserWordList
{
public:
    // The file beside the program's settings ("słownik użytkownika.txt").
    static QString defaultPath();

    explicit UserWordList(QString path = {});

    // Reads the file; a missing, oversized or unreadable file leaves the list
    // empty. Blank lines, lines starting with "#" and surrounding spaces are
    // ignored.
    void load();
    // Adds the word and writes the file; false when it cannot be written (the
    // word is still known for this run).
    bool add(const QString &word);

    bool contains(const QString &word) const { return m_words.contains(word); }
    const QSet<QString> &words() const { return m_words; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    QSet<QString> m_words;
};

} // namespace werdana
