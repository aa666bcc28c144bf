#pragma once

// Opening the Polish dictionary and starting the process-wide spell-checker.

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace werdana {

class HunspellDictionary;
class SpellChecker;

// The folder of the Polish Hunspell dictionary: WERDANA_HUNSPELL_DIR when
// set, otherwise the system's dictionary folder.
QString DictionaryFolder();

// pl_PL.aff and pl_PL.dic from the folder; null when they are missing.
std::unique_ptr<HunspellDictionary> OpenPolishDictionary(const QString &folder = DictionaryFolder());

// The program's vocabulary: "słownictwo.txt" beside the program (UTF-8, one
// word a line, "#" starts a comment line).
QSet<QString> ProgramWords(const QString &folder);

// What the status bar and the log say when the folder has no dictionary.
QString MissingDictionaryMessage(const QString &folder = DictionaryFolder());

// Creates the process-wide checker with the Polish dictionary and the
// teacher's word list, following the setting "Sprawdzaj pisownię". Without a
// dictionary the checker marks nothing, one log line says so, and the message
// for the status bar is returned; otherwise the result is empty.
QString StartSpellChecking(std::unique_ptr<SpellChecker> &holder);
// The same for a program: the checker lives as long as owner.
QString StartSpellChecking(QObject *owner);
// The same without waiting for the dictionary: the checker marks nothing
// until checker->startLoading() (or a wait) has read it. Should it be missing,
// the log line is written then and `missing` gets the status-bar message.
SpellChecker *StartSpellCheckingInBackground(QObject *owner, std::function<void(const QString &)> missing);

} // namespace werdana
