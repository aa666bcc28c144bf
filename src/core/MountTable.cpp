/*
 * Reads the system mount table and finds which mount an absolute path lies on, and whether its
 * device is removable. ParseMountInfo splits mountinfo lines into fields, unescapes the mount
 * point and source, and asks a probe about each device number. For the real table that probe is
 * IsRemovableBlockDevice, which reads sysfs. CurrentMountTable takes the table from a replaceable
 * source, and MountOf picks the deepest matching entry.
 */
#include "MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace werdana {

namespace {

// Mount points and sources escape space, tab, newline and backslash as \ooo.
QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // A backslash needs three characters after it to form an escape: "my\040disk" decodes
        // octal 040 to a space. Anything else, including a malformed escape, is copied as it is.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray octal = field.mid(i + 1, 3);
            bool ok = false;
            const int value = octal.toInt(&ok, 8);
            if (ok && octal.size() == 3 && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return QString::fromLocal8Bit(out);
}

std::vector<MountEntry> systemMountTable()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files in /proc report a size of 0; read until the end.
    const QByteArray text = file.readAll();
    return ParseMountInfo(text, [](unsigned major, unsigned minor) { return IsRemovableBlockDevice(major, minor); });
}

MountTableSource &mountTableSource()
{
    static MountTableSource source;
    return source;
}

bool isUnder(const QString &path, const QString &mountPoint)
{
    // The root holds every absolute path. Other mount points must match whole components, so
    // "/media/usb" holds "/media/usb/a" but not "/media/usb2".
    if (mountPoint == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == mountPoint ||
        (path.startsWith(mountPoint) && path.at(mountPoint.size()) == QLatin1Char('/'));
}

} // namespace

std::vector<MountEntry> ParseMountInfo(const QByteArray &text, const RemovableProbe &isRemovable)
{
    std::vector<MountEntry> mounts;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // id parent major:minor root mountpoint options [optional...] - fstype source superoptions
        qsizetype separator = -1;
        // The optional fields vary in number, so the "-" separator is searched for from the
        // seventh field on. Lines without both fstype and source after it are skipped.
        for (qsizetype i = 6; i < fields.size(); ++i)
            if (fields.at(i) == "-") {
                separator = i;
                break;
            }
        if (separator < 0 || separator + 2 >= fields.size())
            continue;
        const QList<QByteArray> device = fields.at(2).split(':');
        if (device.size() != 2)
            continue;
        bool majorOk = false;
        bool minorOk = false;
        const unsigned major = device.at(0).toUInt(&majorOk);
        const unsigned minor = device.at(1).toUInt(&minorOk);
        if (!majorOk || !minorOk)
            continue;

        MountEntry entry;
        entry.mountPoint = unescapeMountField(fields.at(4));
        entry.fsType = QString::fromLocal8Bit(fields.at(separator + 1));
        entry.source = unescapeMountField(fields.at(separator + 2));
        // Major 0 belongs to virtual file systems (tmpfs, proc, network mounts).
        entry.removable = major != 0 && isRemovable && isRemovable(major, minor);
        mounts.push_back(std::move(entry));
    }
    return mounts;
}

bool IsRemovableBlockDevice(unsigned major, unsigned minor, const QString &sysRoot)
{
    const QString link = sysRoot + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor);
    QString device = QFileInfo(link).canonicalFilePath();
    if (device.isEmpty())
        return false;
    // A partition's sysfs directory has a "partition" file and lies inside its disk's directory,
    // which holds the "removable" flag. A missing link or flag file means not removable.
    if (QFileInfo::exists(device + QStringLiteral("/partition")))
        device = QFileInfo(device).path();
    QFile removable(device + QStringLiteral("/removable"));
    if (!removable.open(QIODevice::ReadOnly))
        return false;
    return removable.read(16).trimmed() == "1";
}

const MountEntry *MountOf(const std::vector<MountEntry> &mounts, const QString &absolutePath)
{
    const MountEntry *best = nullptr;
    for (const MountEntry &entry : mounts) {
        if (entry.mountPoint.isEmpty() || !isUnder(absolutePath, entry.mountPoint))
            continue;
        // With >=, a later entry with an equally long mount point replaces the earlier one, so
        // over-mounts resolve to the last one listed.
        if (!best || entry.mountPoint.size() >= best->mountPoint.size())
            best = &entry;
    }
    return best;
}

MountTableSource SetMountTableSource(MountTableSource source)
{
    MountTableSource previous = std::move(mountTableSource());
    mountTableSource() = std::move(source);
    return previous;
}

std::vector<MountEntry> CurrentMountTable()
{
    if (mountTableSource())
        return mountTableSource()();
    return systemMountTable();
}

} // namespace werdana
