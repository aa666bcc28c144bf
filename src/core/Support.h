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
// start, before the settings are loaded.
void InitSupport();

// Process-wide folders set by InitSupport; each ends with a '/' or is empty.
QString DocumentsFolder();
QString DataFolder();
QString TempFolder();
QString LogFileName();

// Appends one line to the log file; never fails its caller.
void Log(LogLevel level, const QString &text);

// Logs a failure at level 3 and shows a warning box: the technical message
// when showTechnical is set, otherwise the user's text.
void ReportError(const QString &className, const QString &message, const QString &caption, const QString &text,
    bool showTechnical = false);

// The system's text for an error number (errno), or empty.
QString SystemErrorText(int code);

QString SpecialFolder(SpecialFolderId id);
QString FullFileName(const QString &path);
QString NameWithoutExtension(const QString &name);

// Renames an existing file aside to "name yyyy_mm_dd_hh_mm_ss.ext~" (its
// modification time) before it is overwritten. Does nothing for a missing
// file or a file on a removable drive; a failed rename is ignored.
void SetAsideOldFile(const QString &path);

// True when the path lies on a removable medium, told from the mount table.
bool IsOnRemovableDrive(const QString &path);

// The program's version, four numbers ("4.0.0.1").
QString FileVersion();
QString WindowsUserName();

QString TwoDigits(int n);
QString DateToText(const QDate &date);
// Throws std::invalid_argument when the text is not a valid date.
QDate TextToDate(const QString &text);
QString TimeToText();
QString NowText();

bool CheckPesel(const QString &text);
void FillVoivodeships(QStringList &list);
QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);

// The folder of the running program, with a trailing '/': the files that ship
// beside the program are looked up there.
QString ProgramFolder();

} // namespace werdana
