/*
 * Classifies a path by the mount entry that holds it, taking a fresh snapshot of the mount table
 * on each call. Network shares are recognised by file-system type and removable media by the
 * entry's flag. Both checks together decide whether a path may join the recent files. FloppyFolder
 * picks the first removable mount that is a folder.
 */
#include "DriveKind.h"

#include "core/MountTable.h"
#include "core/Support.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace werdana {

bool IsNetworkFileSystem(const QString &type)
{
    // Matching is exact and case-sensitive, so each type must appear here in the form the mount
    // table reports it.
    static const QStringList network = {QStringLiteral("nfs"), QStringLiteral("nfs4"), QStringLiteral("cifs"),
        QStringLiteral("smb3"), QStringLiteral("smbfs"), QStringLiteral("ncpfs"), QStringLiteral("afs"),
        QStringLiteral("9p"), QStringLiteral("sshfs"), QStringLiteral("fuse.sshfs"), QStringLiteral("fuse.smbnetfs"),
        QStringLiteral("fuse.gvfsd-fuse"), QStringLiteral("davfs"), QStringLiteral("fuse.davfs2"),
        QStringLiteral("fuse.rclone"), QStringLiteral("glusterfs"), QStringLiteral("fuse.glusterfs"),
        QStringLiteral("ceph"), QStringLiteral("fuse.ceph")};
    return network.contains(type);
}

bool IsOnNetworkDrive(const QString &path)
{
    // The path is made absolute and cleaned, but symbolic links are not resolved, so a link into a
    // share is judged by where the link itself lies.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const std::vector<MountEntry> mounts = CurrentMountTable();
    const MountEntry *mount = MountOf(mounts, absolute);
    return mount && IsNetworkFileSystem(mount->fsType);
}

bool MayRememberRecentFile(const QString &path)
{
    return !IsOnRemovableDrive(path) && !IsOnNetworkDrive(path);
}

QString FloppyFolder()
{
    for (const MountEntry &mount : CurrentMountTable()) {
        // A mount point that is no folder (a file bound there) holds no files.
        if (!mount.removable || !QFileInfo(mount.mountPoint).isDir())
            continue;
        QString folder = mount.mountPoint;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder;
    }
    return {};
}

} // namespace werdana
