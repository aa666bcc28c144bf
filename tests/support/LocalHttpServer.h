#pragma once

// A small HTTP server on 127.0.0.1 for tests of network code: each path has a
// canned response; every request is recorded. A response may stall after
// part of its body, so that a test can act while a transfer is under way.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <utility>

class LocalHttpServer
{
public:
    struct Response
    {
        // Written {status, reason, body} and so on; the fields left out keep
        // their defaults (a constructor, so that no compiler warns of them).
        Response(int status = 200, QByteArray reason = "OK", QByteArray body = {},
            QList<QPair<QByteArray, QByteArray>> headers = {}, bool sendLength = true, qsizetype stallAfter = -1)
            : status(status), reason(std::move(reason)), body(std::move(body)), headers(std::move(headers)),
              sendLength(sendLength), stallAfter(stallAfter)
        {
        }

        int status;
        QByteArray reason;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool sendLength;      // Content-Length (also on HEAD)
        qsizetype stallAfter; // >= 0: send this much of the body, then nothing more
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    // "127.0.0.1:port", as the update server setting takes it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    void serve(const QByteArray &path, Response response) { m_routes[path] = std::move(response); }
    void redirect(const QByteArray &path, const QByteArray &location)
    {
        serve(path, {302, "Found", {}, {{"Location", location}}});
    }

    QList<Request> requests;

private:
    void accept(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request request = parse(buffer->left(end));
            buffer->clear();
            requests.append(request);
            answer(socket, request);
        });
    }

    static Request parse(const QByteArray &head)
    {
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        return request;
    }

    void answer(QTcpSocket *socket, const Request &request)
    {
        const Response response = m_routes.value(request.path, Response {404, "Not Found", "brak"});
        QByteArray out = "HTTP/1.0 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
        out += "Connection: close\r\n";
        for (const auto &[name, value] : response.headers)
            out += name + ": " + value + "\r\n";
        if (response.sendLength)
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += "\r\n";
        const bool head = request.method == "HEAD";
        if (!head && response.stallAfter >= 0) {
            socket->write(out + response.body.left(response.stallAfter));
            return;
        }
        if (!head)
            out += response.body;
        socket->write(out);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QByteArray, Response> m_routes;
};
