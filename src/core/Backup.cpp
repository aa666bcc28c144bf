#include "Support.h"

#include "MountTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace werdana {

namespace {

// The path with symbolic links resolved as far as it exists, so that it can
// be matched against mount points.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return QDir::cleanPath(info.absoluteFilePath());
}

QString timeStamp(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QStringLiteral("%1_%2_%3_%4_%5_%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(TwoDigits(date.month()), TwoDigits(date.day()), TwoDigits(clock.hour()), TwoDigits(clock.minute()),
            TwoDigits(clock.second()));
}

} // namespace

bool IsOnRemovableDrive(const QString &path)
{
    const std::vector<MountEntry> mounts = CurrentMountTable();
    const MountEntry *mount = MountOf(mounts, resolvedPath(path));
    return mount && mount->removable;
}

QString SetAsideOldFile(const QString &path)
{
    if (path.isEmpty() || IsOnRemovableDrive(path))
        return {};
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return {};
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return {};

    // The extension starts at the last '.'; a '.' that ends the path does not count.
    const qsizetype dot = path.left(path.size() - 1).lastIndexOf(QLatin1Char('.'));
    // Without a '.' the backup name would have no folder part and no base name:
    // such a file gets no backup.
    if (dot < 0)
        return {};
    const QString backup = path.left(dot) + QLatin1Char(' ') + timeStamp(modified) + path.mid(dot) + QLatin1Char('~');
    if (!QFile::rename(path, backup))
        return {};
    return backup;
}

} // namespace werdana
