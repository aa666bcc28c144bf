#pragma once

// What kind of drive a path lies on, told from the mount table (see
// MountTable.h): removable media, network shares, and the medium that takes
// the place of the floppy disk.

#include <QString>

namespace werdana {

// True for the file systems of network shares (NFS, SMB/CIFS, SSHFS and
// alike), by the type the mount table gives.
bool IsNetworkFileSystem(const QString &type);

// True when the path lies on a network share of the mount table.
bool IsOnNetworkDrive(const QString &path);

// Files on removable media and network shares are not remembered among the
// recent files: they may be gone the next time.
bool MayRememberRecentFile(const QString &path);

// The folder where the first mounted removable medium (USB stick, SD card)
// of the mount table is mounted, with a trailing '/'; the program's floppy
// disk commands work there. Empty when no removable medium is mounted (or
// none of their mount points is a folder).
QString FloppyFolder();

} // namespace werdana
