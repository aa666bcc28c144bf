#pragma once

// The update list ("update.ini") and the choice of the package it offers to
// the running version. Each value names the package and what it must be:
// "file version size sha256", for example
// "2.2.0=werdana_4.1.0.3-1_amd64.deb 4.1.0.3-1 48213344 9f86d0...".

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace werdana {

using UpdateVersion = std::array<int, 3>;

// The most of an update list read from the server: a real one is a few lines.
inline constexpr qint64 UpdateListSizeLimit = 1024 * 1024;

// Reads up to three dot-separated numbers; a piece that is not wholly a number
// keeps its leading digits and ends the reading. True when the first number is
// greater than 0 (only then is the text a version).
bool WersjaZTekstu(const QString &text, UpdateVersion &version);

// The running version without its last dot-separated part (2.1.0.17 gives
// 2.1.0); empty for a version text without a dot.
QString UpdateVersionKey(const QString &fileVersion);

// The list's lines, split at CR LF, CR or LF.
QStringList UpdateListLines(const QByteArray &data);

// The installer offered to the version key: the line named exactly the key
// when its value is not empty, otherwise the smallest newer version listed.
// Empty when there is no update.
QString ZnajdzAktualizacje(const QString &key, const QStringList &lines);

struct UpdateEntry
{
    QString file;      // a plain package file name, no folder
    QString version;   // the package's Version field, such as 4.1.0.3-1
    qint64 size = 0;   // bytes
    QByteArray sha256; // 32 bytes
};

// Null unless the value holds exactly the four fields, each well formed.
std::optional<UpdateEntry> ParseUpdateEntry(const QString &value);

// A name like werdana_4.1.0.3-1_amd64.deb: letters, digits and ._+~- only,
// ending in .deb, nothing that could name another folder.
bool IsPlainPackageFileName(const QString &name);

// Whether the package version is newer than the running program's version:
// the dot-separated numbers before the Debian revision, compared as numbers.
// False when either is not such a version.
bool IsNewerRelease(const QString &packageVersion, const QString &runningVersion);

} // namespace werdana
