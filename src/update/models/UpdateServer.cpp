/*
 * Builds the user agent, the request settings and the redirect rule that both the quiet check and
 * the update dialog use for each request to the update server.
 */
#include "update/models/UpdateServer.h"

#include <QNetworkRequest>
#include <QUrl>

namespace werdana {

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
    // Each redirect then has to be approved by emitting redirectAllowed, which both callers do
    // only when RedirectAllowed agrees.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setMaximumRedirectsAllowed(5);
    // A server that stops answering must not hold the check for ever.
    request.setTransferTimeout(30000);
    return request;
}

bool RedirectAllowed(const QUrl &from, const QUrl &to, const UpdateServer &server)
{
    const QString target = to.scheme().toLower();
    if (target == QLatin1String("https"))
        return true;
    // HTTP to HTTP only when the server setting allows plain HTTP and the request was already
    // plain HTTP; any other scheme is refused.
    return target == QLatin1String("http") && server.plainHttp && from.scheme().toLower() == QLatin1String("http");
}

} // namespace werdana
