#include "SpellingSetup.h"

#include "core/Config.h"
#include "core/Support.h"
#include "spelling/HunspellDictionary.h"
#include "spelling/SpellChecker.h"

#include <QDir>

namespace werdana {

QString DictionaryFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("WERDANA_HUNSPELL_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral("/usr/share/hunspell") : fromEnvironment;
}

std::unique_ptr<HunspellDictionary> OpenPolishDictionary(const QString &folder)
{
    const QDir dir(folder);
    return HunspellDictionary::open(dir.filePath(QStringLiteral("pl_PL.aff")), dir.filePath(QStringLiteral("pl_PL.dic")));
}

QSet<QString> ProgramWords(const QString &folder)
{
    UserWordList words(QDir(folder).filePath(QStringLiteral("słownictwo.txt")));
    words.load();
    return words.words();
}

QString MissingDictionaryMessage()
{
    return QStringLiteral("Nie znaleziono słownika języka polskiego (%1) - sprawdzanie pisowni jest wyłączone.")
        .arg(QDir::toNativeSeparators(QDir(DictionaryFolder()).filePath(QStringLiteral("pl_PL.dic"))));
}

QString StartSpellChecking(std::unique_ptr<SpellChecker> &holder)
{
    UserWordList words(UserWordList::defaultPath());
    words.load();
    holder = std::make_unique<SpellChecker>(OpenPolishDictionary(), std::move(words));
    holder->setEnabled(Cfg().sprawdzajPisownie);
    holder->setProgramWords(ProgramWords(ProgramFolder()));
    SpellChecker::setInstance(holder.get());
    if (holder->hasDictionary())
        return {};
    const QString message = MissingDictionaryMessage();
    Log(LogLevel::Warning, message);
    return message;
}

} // namespace werdana

namespace werdana {

QString StartSpellChecking(QObject *owner)
{
    std::unique_ptr<SpellChecker> holder;
    const QString message = StartSpellChecking(holder);
    holder.release()->setParent(owner);
    return message;
}

} // namespace werdana
