#pragma once

// The quiet check at start: asks the update server once whether a newer
// package exists and tells when one does. Never downloads, never reports a
// failure. QtNetwork does the transfer away from the window's thread, so the
// object itself lives in the window's thread and only reacts to the finished
// reply; it deletes itself when done.

#include "update/models/UpdateServer.h"

#include <QNetworkAccessManager>
#include <QObject>

namespace werdana {

class TUpdateThread : public QObject
{
    Q_OBJECT

public:
    TUpdateThread(UpdateServer server, QString programVersion, QObject *parent = nullptr);

    // Sends the one request; with no server set it only ends.
    void start();

signals:
    void updateFound();
    void done();

private:
    void finish();

    UpdateServer m_server;
    QString m_version;
    QNetworkAccessManager m_network;
};

} // namespace werdana
