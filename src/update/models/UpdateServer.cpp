#include "update/models/UpdateServer.h"

#include <QNetworkRequest>
#include <QUrl>

namespace werdana {

QString UpdateServer::listAddress() const
{
    return installerAddress(QStringLiteral("update.ini"));
}

QString UpdateServer::installerAddress(const QString &entry) const
{
    return QStringLiteral("http://") + host.trimmed() + folder + entry;
}

QString UpdateUserAgent(const QString &programVersion, const QString &clientText)
{
    QString agent = clientText;
    const bool closed = agent.endsWith(QLatin1Char(')'));
    if (closed)
        agent.back() = QLatin1Char(';');
    agent += QStringLiteral(" Aktualizacja programu Werdana ") + programVersion;
    if (closed)
        agent += QLatin1Char(')');
    return agent;
}

QNetworkRequest UpdateRequest(const QUrl &url, const QString &programVersion)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, UpdateUserAgent(programVersion));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setMaximumRedirectsAllowed(5);
    // A server that stops answering must not hold the check for ever.
    request.setTransferTimeout(30000);
    return request;
}

} // namespace werdana
