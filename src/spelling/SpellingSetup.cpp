/*
 * Finds the Polish Hunspell dictionary, reads the program's vocabulary and the teacher's word
 * list, and installs a SpellChecker as the process-wide instance. The waiting and the background
 * starts both go through MakeProcessChecker, which configures the checker before
 * SpellChecker::setInstance publishes it. They differ only in whether the dictionary is opened at
 * once or handed to a DictionaryLoad. A missing dictionary gives one log warning and a status-bar
 * message, either returned or passed to a callback.
 */
#include "SpellingSetup.h"

#include "core/Config.h"
#include "core/Support.h"
#include "spelling/DictionaryLoad.h"
#include "spelling/HunspellDictionary.h"
#include "spelling/SpellChecker.h"

#include <QDir>

namespace werdana {

QString DictionaryFolder()
{
    // An empty variable counts as unset, so a WERDANA_HUNSPELL_DIR set to nothing falls back to
    // the system folder.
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
    // The vocabulary is read with the teacher's list rules: blank and "#" lines are skipped and an
    // oversized file is ignored. add() is never called, so the file is only read.
    UserWordList words(QDir(folder).filePath(QStringLiteral("słownictwo.txt")));
    words.load();
    return words.words();
}

QString MissingDictionaryMessage(const QString &folder)
{
    return QStringLiteral("Nie znaleziono słownika języka polskiego (%1) - sprawdzanie pisowni jest wyłączone.")
        .arg(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("pl_PL.dic"))));
}

namespace {

std::unique_ptr<SpellChecker> MakeProcessChecker(std::shared_ptr<const HunspellDictionary> dictionary)
{
    UserWordList words(UserWordList::defaultPath());
    words.load();
    auto checker = std::make_unique<SpellChecker>(std::move(dictionary), std::move(words));
    checker->setEnabled(Cfg().sprawdzajPisownie);
    checker->setProgramWords(ProgramWords(ProgramDataFolder()));
    // Published only after the setting and the program words are applied, so no editor sees a
    // checker that is only half set up; the caller still owns it.
    SpellChecker::setInstance(checker.get());
    return checker;
}

QString ReportMissingDictionary(const QString &folder)
{
    const QString message = MissingDictionaryMessage(folder);
    Log(LogLevel::Warning, message);
    return message;
}

} // namespace

QString StartSpellChecking(std::unique_ptr<SpellChecker> &holder)
{
    holder = MakeProcessChecker(OpenPolishDictionary());
    return holder->hasDictionary() ? QString() : ReportMissingDictionary(DictionaryFolder());
}

QString StartSpellChecking(QObject *owner)
{
    std::unique_ptr<SpellChecker> holder;
    const QString message = StartSpellChecking(holder);
    holder.release()->setParent(owner);
    return message;
}

SpellChecker *StartSpellCheckingInBackground(QObject *owner, std::function<void(const QString &)> missing)
{
    std::unique_ptr<SpellChecker> checker = MakeProcessChecker(nullptr);
    // The folder as it is now, not when the reading starts.
    const QString folder = DictionaryFolder();
    checker->setDictionaryLoad(std::make_unique<DictionaryLoad>([folder] { return OpenPolishDictionary(folder); }));
    SpellChecker *raw = checker.get();
    // The checker is the connection's context, so the handler goes away with it. A dictionary that
    // arrived ends the handler at once; only a missing one is logged and passed to `missing`, if
    // one was given.
    QObject::connect(raw, &SpellChecker::dictionaryLoaded, raw, [raw, folder, missing = std::move(missing)] {
        if (raw->hasDictionary())
            return;
        const QString message = ReportMissingDictionary(folder);
        if (missing)
            missing(message);
    });
    checker.release()->setParent(owner);
    return raw;
}

} // namespace werdana
