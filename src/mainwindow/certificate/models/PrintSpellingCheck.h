#pragma once

// Before serial printing: the students of the print job whose descriptive
// certificate texts hold words the spell-checker does not know, as lines for
// the wizard's question ("• Nazwisko Imię: słowo, słowo").

#include <QStringList>

#include <vector>

namespace werdana {

class SpellChecker;
class TOcena;
class TUczen;
class TWerdana;

QStringList UnknownWordLines(SpellChecker &checker, const TWerdana &group, const TOcena &assessment,
    const std::vector<TUczen *> &students);

} // namespace werdana
