#pragma once

// One Hunspell dictionary (an .aff and a .dic file). Hunspell works in the
// dictionary's own encoding (ISO-8859-2, Windows-1250 or UTF-8 for Polish
// dictionaries); this class converts words at its edge, so callers only see
// QString.

#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace werdana {

class HunspellDictionary
{
public:
    ~HunspellDictionary();
    HunspellDictionary(const HunspellDictionary &) = delete;
    HunspellDictionary &operator=(const HunspellDictionary &) = delete;

    // Null when either file is missing or unreadable, or its encoding is one
    // this program cannot convert to.
    static std::unique_ptr<HunspellDictionary> open(const QString &affPath, const QString &dicPath);

    bool spell(const QString &word) const;
    // Hunspell's suggestions, best first.
    QStringList suggest(const QString &word) const;
    // The encoding the .aff file declares ("UTF-8", "ISO8859-2", ...).
    QString encoding() const;

private:
    HunspellDictionary(std::unique_ptr<Hunspell> engine, QByteArray encoding);

    // A word in the dictionary's encoding; empty when it has characters the
    // encoding lacks (such a word is in no dictionary of that encoding).
    std::string encode(const QString &word) const;
    QString decode(const std::string &bytes) const;

    std::unique_ptr<Hunspell> m_engine;
    QByteArray m_encoding;
    bool m_utf8 = false;
};

} // namespace werdana
