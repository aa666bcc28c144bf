#pragma once

// The words of a text for spell-checking: runs of letters. Hyphens,
// apostrophes, digits and punctuation separate words; a run that touches a
// digit ("3a", "kl2") is a code rather than a word and is left out, and so is
// a run of capitals ("SOU", "PESEL"), an abbreviation. So are a run that
// touches an underscore (a field name such as "szczeg_osiag") and one that
// follows a full stop directly (a file's extension, ".odt", "plik.wdn").

#include <QList>
#include <QStringView>

namespace werdana {

struct TextSpan
{
    int start = 0;
    int length = 0;

    int end() const { return start + length; }
    bool operator==(const TextSpan &) const = default;
};

QList<TextSpan> WordSpans(QStringView text);

} // namespace werdana
