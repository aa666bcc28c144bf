#pragma once

// Writes recovery copies on a thread of its own, so that the window never
// waits for the disk. Only the newest bytes of each copy matter: a write
// still waiting when newer bytes arrive is replaced, and a removal drops
// whatever is waiting for that copy. Failures are logged and otherwise
// ignored: a missing recovery copy must never stop the teacher's work.

#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace werdana {

class RecoveryWriter
{
public:
    RecoveryWriter();
    // Finishes what is waiting, then stops the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter &) = delete;
    RecoveryWriter &operator=(const RecoveryWriter &) = delete;

    void write(const QString &path, std::string bytes);
    void remove(const QString &path);
    // Returns once everything asked for so far is done.
    void flush();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    // path -> bytes to write, or nothing to remove the file
    std::map<QString, std::optional<std::string>> m_pending;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace werdana
