#pragma once

// How every request to the update server is made.

#include "update/site/UpdateSite.h"

#include <QString>

class QNetworkRequest;
class QUrl;

namespace werdana {

// What one run of the update dialog works with.
struct UpdateSessionSettings
{
    UpdateSite site;
    QString programVersion; // FileVersion()
    QString downloadFolder; // TempFolder(), ending in '/'
};

// The client's own agent text extended with the program's name and version:
// "Mozilla/3.0 (compatible; Indy Library; Aktualizacja programu Werdana 2.1.0.17)".
QString UpdateUserAgent(const QString &programVersion,
    const QString &clientText = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));

// A request with the update client's headers; redirects are left to the
// caller, which logs each one and follows it only where RedirectAllowed says.
QNetworkRequest UpdateRequest(const QUrl &url, const QString &programVersion);

// A redirect may lead to HTTPS, or from plain HTTP to plain HTTP where the
// administrator allowed it; never from HTTPS down to HTTP, never elsewhere.
bool RedirectAllowed(const QUrl &from, const QUrl &to, const UpdateServer &server);

} // namespace werdana
