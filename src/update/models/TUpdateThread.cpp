#include "update/models/TUpdateThread.h"

#include "update/models/UpdateList.h"

#include <QNetworkReply>

namespace werdana {

TUpdateThread::TUpdateThread(UpdateServer server, QString programVersion, QObject *parent)
    : QObject(parent), m_server(std::move(server)), m_version(std::move(programVersion))
{
}

void TUpdateThread::start()
{
    const QString key = UpdateVersionKey(m_version);
    const QUrl url(m_server.listAddress(), QUrl::StrictMode);
    if (!m_server.isSet() || key.isEmpty() || !url.isValid()) {
        finish();
        return;
    }
    QNetworkReply *reply = m_network.get(UpdateRequest(url, m_version));
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        const QString scheme = target.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > UpdateListSizeLimit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, key] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError
            && !ZnajdzAktualizacje(key, UpdateListLines(reply->readAll())).isEmpty())
            emit updateFound();
        finish();
    });
}

void TUpdateThread::finish()
{
    emit done();
    deleteLater();
}

} // namespace werdana
