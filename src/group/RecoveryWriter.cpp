/*
 * Runs one background thread that drains a path-keyed map of pending jobs under a single mutex:
 * write and remove overwrite their path's entry and wake the thread, run performs one job at a
 * time with the mutex released, and flush waits until the map is empty and no job is in progress.
 */
#include "group/RecoveryWriter.h"

#include "core/Support.h"
#include "group/RecoveryFile.h"

#include <QFile>

namespace werdana {

// The thread starts inside the constructor, so m_thread must stay declared after the mutex,
// condition variables, map and flags, which are initialized first.
RecoveryWriter::RecoveryWriter() : m_thread([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void RecoveryWriter::write(const QString &path, std::string bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending[path] = std::move(bytes);
    }
    m_wake.notify_one();
}

void RecoveryWriter::remove(const QString &path)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending[path] = std::nullopt;
    }
    m_wake.notify_one();
}

void RecoveryWriter::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_pending.empty() && !m_busy; });
}

void RecoveryWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        if (m_pending.empty()) {
            if (m_stopping)
                return;
            continue;
        }
        auto job = m_pending.extract(m_pending.begin());
        m_busy = true;
        lock.unlock();
        try {
            if (job.mapped())
                WritePrivateFileAtomically(job.key(), *job.mapped());
            else
                QFile::remove(job.key());
        } catch (const std::exception &error) {
            Log(LogLevel::Warning, QStringLiteral("Kopia odzyskiwania %1 nie została zapisana: %2")
                                       .arg(job.key(), QString::fromUtf8(error.what())));
        }
        lock.lock();
        m_busy = false;
        if (m_pending.empty())
            m_idle.notify_all();
    }
}

} // namespace werdana
