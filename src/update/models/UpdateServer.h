#pragma once

// Where the update list and the installers lie, and how every request to the
// update server is made.

#include <QString>

class QNetworkRequest;
class QUrl;

namespace werdana {

struct UpdateServer
{
    QString host;   // "Serwer aktualizacji"; empty: no server, no request
    QString folder; // "Podkatalog aktualizacji", begins and ends with '/'

    bool isSet() const { return !host.trimmed().isEmpty(); }
    QString listAddress() const;
    QString installerAddress(const QString &entry) const;
};

// What one run of the update dialog works with.
struct UpdateSessionSettings
{
    UpdateServer server;
    QString programVersion; // FileVersion()
    QString publicKey;      // "Klucz aktualizacji"
    QString downloadFolder; // TempFolder(), ending in '/'
};

// The client's own agent text extended with the program's name and version:
// "Mozilla/3.0 (compatible; Indy Library; Aktualizacja programu Werdana 2.1.0.17)".
QString UpdateUserAgent(const QString &programVersion,
    const QString &clientText = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));

// A request with the update client's headers; redirects are left to the
// caller, which logs each one and follows it only to http or https.
QNetworkRequest UpdateRequest(const QUrl &url, const QString &programVersion);

} // namespace werdana
