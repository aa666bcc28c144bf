#pragma once

// The update list ("update.ini") and the choice of the installer it offers
// to the running version.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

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

} // namespace werdana
