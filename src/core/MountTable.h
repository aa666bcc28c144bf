#pragma once

// The mount table, used to tell whether a file lies on a removable medium.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace werdana {

struct MountEntry
{
    QString mountPoint;
    QString source;
    QString fsType;
    bool removable = false;
};

using RemovableProbe = std::function<bool(unsigned major, unsigned minor)>;

// Reads the text of /proc/self/mountinfo; each device's removability is asked
// from the probe. Malformed lines are skipped.
std::vector<MountEntry> ParseMountInfo(const QByteArray &text, const RemovableProbe &isRemovable);

// True when the block device, or the disk that holds the partition, reports
// "removable" = 1 in sysfs.
bool IsRemovableBlockDevice(unsigned major, unsigned minor, const QString &sysRoot = QStringLiteral("/sys"));

// The mount an absolute path lies on: the longest mount point containing it,
// the one mounted last when several share a point. Null when none does.
const MountEntry *MountOf(const std::vector<MountEntry> &mounts, const QString &absolutePath);

using MountTableSource = std::function<std::vector<MountEntry>()>;

// Replaces where the mount table comes from (tests pretend a folder is on a
// removable drive); returns the previous source. An empty source restores the
// system's own table.
MountTableSource SetMountTableSource(MountTableSource source);

std::vector<MountEntry> CurrentMountTable();

} // namespace werdana
