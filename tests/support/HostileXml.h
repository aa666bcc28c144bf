#pragma once

// Tools for tests that feed a reader XML naming other files or addresses:
// which files of a folder were opened, whether anything connected to a local
// port while the reader ran, and documents built to hurt (entity bombs, deep
// nesting).

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace hostile_xml {

// Reports which files of a folder were opened or read while it watched.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK);
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { close(m_fd); }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    QSet<QString> opened()
    {
        QSet<QString> names;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                names.insert(event->len ? QFile::decodeName(event->name) : QStringLiteral("."));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int m_fd = -1;
};

// A TCP port on 127.0.0.1 that answers nobody: every connection is counted
// and closed at once, so a reader that did connect gets no answer and its
// load ends.
class SilentListener
{
public:
    SilentListener()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            listen(m_fd, 8) != 0 || getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~SilentListener()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;

    // 0 when the socket could not be set up.
    int port() const { return m_port; }
    QByteArray url(const char *file) const
    {
        return "http://127.0.0.1:" + QByteArray::number(m_port) + "/" + file;
    }

    // Runs load on its own thread while listening; the number of connections
    // that arrived meanwhile (or just after: connecting completes before the
    // reader could go on). What load throws is thrown here.
    int connectionsDuring(const std::function<void()> &load)
    {
        std::atomic<bool> done = false;
        std::exception_ptr thrown;
        std::thread worker([&] {
            try {
                load();
            } catch (...) {
                thrown = std::current_exception();
            }
            done = true;
        });
        int connections = 0;
        while (!done)
            connections += acceptFor(20);
        worker.join();
        connections += acceptFor(50);
        if (thrown)
            std::rethrow_exception(thrown);
        return connections;
    }

private:
    int acceptFor(int milliseconds)
    {
        int connections = 0;
        pollfd watched{m_fd, POLLIN, 0};
        while (poll(&watched, 1, milliseconds) > 0) {
            const int client = accept(m_fd, nullptr, nullptr);
            if (client >= 0)
                close(client);
            ++connections;
            milliseconds = 0;
        }
        return connections;
    }

    int m_fd = -1;
    int m_port = 0;
};

// A DOCTYPE declaring ten levels of entities, each ten of the one below:
// "&l9;" would expand to ten thousand million "lol"s.
inline QByteArray BillionLaughsDoctype(const QByteArray &root)
{
    QByteArray doctype = "<!DOCTYPE " + root + " [<!ENTITY l0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        doctype += "<!ENTITY l" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            doctype += "&l" + QByteArray::number(level - 1) + ";";
        doctype += "\">";
    }
    return doctype + "]>";
}

// depth elements named name, each inside the last, closed or not.
inline QByteArray Nested(int depth, bool closed = true, const QByteArray &name = "a")
{
    const QByteArray opened = QByteArray("<" + name + ">").repeated(depth);
    return closed ? opened + QByteArray("</" + name + ">").repeated(depth) : opened;
}

} // namespace hostile_xml
