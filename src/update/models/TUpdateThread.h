#pragma once

// The quiet check at start: asks the update server once for its signed list
// and tells when it offers a newer package. Never downloads, never reports a
// failure. QtNetwork does the transfer away from the window's thread, so the
// object itself lives in the window's thread and only reacts to the finished
// replies; it deletes itself when done.

#include "update/site/UpdateSite.h"

#include <QNetworkAccessManager>
#include <QObject>

class QNetworkReply;

namespace werdana {

class TUpdateThread : public QObject
{
    Q_OBJECT

public:
    TUpdateThread(UpdateSite site, QString programVersion, QObject *parent = nullptr);

    // Sends the requests; with no server set it only ends.
    void start();

signals:
    void updateFound();
    void done();

private:
    QNetworkReply *get(const QString &address, qint64 limit);
    void evaluate();
    void finish();

    UpdateSite m_site;
    QString m_version;
    QNetworkAccessManager m_network;
    QNetworkReply *m_list = nullptr;
    QNetworkReply *m_signature = nullptr;
    int m_pending = 0;
};

} // namespace werdana
