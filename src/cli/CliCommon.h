#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

namespace werdana {

enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// One command of werdana-cli.
struct CliCommand
{
    const char *name;
    const char *synopsis;    // arguments, as shown by --help
    const char *description; // one line, Polish
    int (*run)(const QStringList &args);
};

// Qt's own diagnostics (in English, for developers) go to the log file, not
// to the terminal, where the user reads only the tool's Polish messages.
void SendQtMessagesToLog();

// Prints a message on standard error (UTF-8) and returns ExitFailure.
int Fail(const QString &message);
// Prints a usage error on standard error and returns ExitUsage.
int UsageError(const QString &message);
// Writes bytes to standard output.
void PrintOut(const QByteArray &bytes);

// The message for a file that cannot be read as the kind its name says.
QString DamagedFileMessage();

// Takes the value of "--name VALUE" out of args; empty when absent. Sets
// *missing when the option is there without a value.
QString TakeOption(QStringList &args, const QString &name, bool *missing = nullptr);
bool TakeFlag(QStringList &args, const QString &name);

class WerdanaError;
class TWerdana;

// Writes a failure of a command to the log at level 3: "command what: class: message".
void LogCommandFailure(const QString &command, const QString &what, const WerdanaError &e);

// Reads a group file for a command; when it cannot be read, logs the failure
// under the command's name, prints the damaged-file message and returns null.
std::unique_ptr<TWerdana> LoadGroupForCommand(const QString &command, const QString &path);
// Saves a group file for a command; when it cannot be written, logs the
// failure and returns false (the caller tells the user in its own words).
bool SaveGroupForCommand(const QString &command, const TWerdana &group, const QString &path);

// The integer value of "--name N": nothing when the option is absent; when it
// is there without a whole number, nothing and *malformed set.
std::optional<int> TakeIntOption(QStringList &args, const QString &name, bool *malformed);

// "N,N,..." as a set of record numbers; nothing when the list is malformed.
std::optional<std::set<std::int32_t>> ParseNumberList(const QString &text);

// The file kind by extension, lower case without the dot ("smt", "wdn").
QString FileKind(const QString &path);

} // namespace werdana
