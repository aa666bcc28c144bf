#pragma once

// Where updates come from and which keys may sign them beyond the program's
// own. The administrator names both in a root-owned file that the program
// only reads; nothing of it comes from the settings store or the environment,
// which the teacher's account can change. Plain Qt Core: werdana reads the
// file at start without loading the update module.

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace werdana {

// The administrator's file.
inline constexpr char UpdateSiteFilePath[] = "/etc/werdana/aktualizacje.conf";

struct UpdateServer
{
    QString host;           // "Serwer aktualizacji", host[:port]; empty: no server, no request
    QString folder;         // "Podkatalog aktualizacji", begins and ends with '/'
    bool plainHttp = false; // "Protokół aktualizacji=http"; otherwise HTTPS

    bool isSet() const { return !host.trimmed().isEmpty(); }
    QString scheme() const;
    QString listAddress() const;
    QString listSignatureAddress() const;
    // entry: a plain file name from the signed list.
    QString installerAddress(const QString &entry) const;
};

struct UpdateSite
{
    UpdateServer server;
    QStringList keys; // "Klucz aktualizacji": the administrator's own keys, base64
};

// What a build names before any file is read: the server of a release build
// (empty otherwise) and the default folder.
UpdateSite BuiltInUpdateSite();

// The site the file describes over the build's: a missing file leaves the
// build's site as it is. A file that is not a regular file owned by owner and
// writable by no one else, or that lies in a folder others may write, is not
// read at all; problem then says why. Lines are "name=value"; '#' and ';'
// begin comments; unknown names and invalid values are skipped (and named in
// problem).
UpdateSite ReadUpdateSite(const QString &path, uid_t owner, QString *problem = nullptr);

} // namespace werdana
