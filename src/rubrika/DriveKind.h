#pragma once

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

} // namespace werdana
