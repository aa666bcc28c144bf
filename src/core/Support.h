#pragma once

// Small services shared by the whole program: folders, the log file, backups
// before overwriting, dates, the PESEL check, the program's version.

#include <QDate>
#include <QString>
#include <QStringList>

#include <string>

namespace werdana {

enum class LogLevel { Debug = 0, Information = 1, Warning = 2, Error = 3, Critical = 4 };

enum class SpecialFolderId { Documents, AppData, LocalAppData };

// Sets up the folders and the log file (with its rotation). Run once at
// start, before the settings are loaded; running it again recomputes the
// folders from the environment and re-arms the log's warn-once warning.
void InitSupport();

// Process-wide folders set by InitSupport; each ends with a '/' or is empty.
QString DocumentsFolder();
QString DataFolder();
QString TempFolder();
QString LogFileName();

// Appends one line to the log file; never fails its caller. Before
// InitSupport has run there is no log file and nothing is written.
void Log(LogLevel level, const QString &text);

// The word written into a log line for the level ("DEBUG", "Informacja", ...).
QString LogLevelText(LogLevel level);

// Logs a failure at level 3 and shows a warning box: the technical message
// when showTechnical is set, otherwise the user's text.
void ReportError(const QString &className, const QString &message, const QString &caption, const QString &text,
    bool showTechnical = false);

// The system's text for an error number (errno), or empty.
QString SystemErrorText(int code);

// A well-known folder of the user, without a trailing '/', created when
// missing; empty when there is none. Documents is the XDG documents folder,
// LocalAppData $XDG_DATA_HOME, AppData $XDG_CONFIG_HOME.
QString SpecialFolder(SpecialFolderId id);
// The path with its file name spelt as on disk (letter case, '*' and '?'
// resolved); the path unchanged when no file matches.
QString FullFileName(const QString &path);
// Everything before the last '.', or empty when there is none.
QString NameWithoutExtension(const QString &name);

// Renames an existing file aside to "name yyyy_mm_dd_hh_mm_ss.ext~" (its
// modification time) before it is overwritten. Does nothing for a missing
// file or a file on a removable drive; a failed rename is ignored. Returns
// the name the file now has, or empty when it was not moved.
QString SetAsideOldFile(const QString &path);

// True when the path lies on a removable medium, told from the mount table
// (see MountTable.h).
bool IsOnRemovableDrive(const QString &path);

// The program's version, four numbers ("4.0.0.1").
QString FileVersion();
QString WindowsUserName();

// The program's short date format, for every date shown or written (widgets
// take it as their display format).
inline constexpr char ShortDateFormat[] = "yyyy-MM-dd";

QString TwoDigits(int n);
QString DateToText(const QDate &date);
// Throws std::invalid_argument when the text is not a valid date.
QDate TextToDate(const QString &text);
QString TimeToText();
QString NowText();

bool CheckPesel(const QString &text);
// Appends the 17 voivodeship names, the first one empty.
void FillVoivodeships(QStringList &list);
// Every occurrence replaced from left to right; inserted text is not searched
// again. An empty find leaves the text unchanged.
QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);

// The folder of the running program, with a trailing '/': the files that ship
// beside the program are looked up there.
QString ProgramFolder();
// The folder of the files that ship with the program (templates, report
// projects, pictures, word list, tips, help, default schemes, the example
// class), with a trailing '/': beside the program in the build tree, or
// share/werdana of the installed program.
QString ProgramDataFolder();

} // namespace werdana
