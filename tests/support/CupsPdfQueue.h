#pragma once

// A real CUPS print queue for tests: its jobs are turned into PDF files by
// the cups-pdf backend, so a test prints through the whole system (Qt's CUPS
// plugin, the scheduler, the filters) and then reads what came out.
//
//   CupsPdfQueue queue("WerdanaPrintingTests");
//   if (!queue.ready())
//       GTEST_SKIP() << queue.skipReason().toStdString();
//   const QString title = queue.uniqueTitle("lista");
//   ... print to queue.name() with the document title `title` ...
//   const QString pdf = queue.waitForPdf(title);   // empty after a time-out
//
// The scheduler is started when none runs (this needs root); when it cannot
// be started, ready() is false and skipReason() says why. Each queue has a
// cups-pdf instance of its own (/etc/cups/cups-pdf-<instance>.conf) that
// writes into its own folder, so test programs running side by side never
// see each other's files. Tests of one program that run at the same time
// (ctest -j) tell their files apart by the unique job titles.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class CupsPdfQueue
{
public:
    // name: the queue's name, letters, digits and '_' only.
    explicit CupsPdfQueue(const QString &name) : m_name(name)
    {
        m_instance = name.toLower();
        m_outputFolder = QStringLiteral("/var/spool/cups-pdf-%1").arg(m_instance);
        setUp();
    }

    bool ready() const { return m_skipReason.isEmpty(); }
    QString skipReason() const { return m_skipReason; }
    QString name() const { return m_name; }
    QString outputFolder() const { return m_outputFolder; }

    // A job title no other job of this process or of another one uses.
    // cups-pdf names its file after the title, so the title finds the file.
    static QString uniqueTitle(const QString &base)
    {
        static std::atomic<int> counter{0};
        QString clean;
        for (const QChar c : base)
            clean += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar('_');
        return QStringLiteral("%1_%2_%3").arg(clean).arg(getpid()).arg(++counter);
    }

    // Waits until cups-pdf has written the file of the job with that title
    // and the queue has finished it; the file's path, or empty after the
    // time-out.
    QString waitForPdf(const QString &title, int timeoutMs = 60000) const
    {
        const QDateTime deadline = QDateTime::currentDateTime().addMSecs(timeoutMs);
        while (QDateTime::currentDateTime() < deadline) {
            const QStringList found = pdfsTitled(title);
            if (!found.isEmpty() && queueIsEmpty())
                return found.first();
            QThread::msleep(100);
        }
        return QString();
    }

    // Every finished file of jobs with that title (a job printed several
    // times under one title gives several), oldest first.
    QStringList pdfsTitled(const QString &title) const
    {
        QStringList result;
        const QFileInfoList files = QDir(m_outputFolder)
                                        .entryInfoList({title + QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
        for (const QFileInfo &file : files) {
            // cups-pdf writes the file in place; a file still growing is not
            // finished yet.
            if (file.size() > 0 && file.lastModified().msecsTo(QDateTime::currentDateTime()) > 300)
                result.append(file.absoluteFilePath());
        }
        return result;
    }

private:
    void setUp()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")}).isEmpty()) {
            m_skipReason = QStringLiteral("CUPS is not installed (lpadmin missing; run scripts/install-deps.sh)");
            return;
        }
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
            m_skipReason = QStringLiteral("cups-pdf is not installed (package printer-driver-cups-pdf)");
            return;
        }
        // One process at a time sets up the scheduler and the queues.
        const int lock = ::open("/tmp/werdana-cups-setup.lock", O_CREAT | O_RDWR, 0666);
        if (lock >= 0)
            ::flock(lock, LOCK_EX);
        setUpLocked();
        if (lock >= 0) {
            ::flock(lock, LOCK_UN);
            ::close(lock);
        }
    }

    void setUpLocked()
    {
        if (!schedulerRuns()) {
            if (geteuid() != 0) {
                m_skipReason = QStringLiteral("cupsd is not running and only root can start it");
                return;
            }
            QProcess::execute(QStringLiteral("/usr/sbin/cupsd"), {});
            for (int i = 0; i < 100 && !schedulerRuns(); ++i)
                QThread::msleep(100);
            if (!schedulerRuns()) {
                m_skipReason = QStringLiteral("cupsd could not be started");
                return;
            }
        }
        if (queueExists())
            return;
        if (geteuid() != 0) {
            m_skipReason = QStringLiteral("the queue %1 is missing and only root can add it").arg(m_name);
            return;
        }
        const QString config = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m_instance);
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_skipReason = QStringLiteral("cannot write %1").arg(config);
            return;
        }
        file.write(QStringLiteral("Out %1\nAnonDirName %1\nTitlePref 1\nLabel 0\n").arg(m_outputFolder).toUtf8());
        file.close();
        QDir().mkpath(m_outputFolder);
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        QStringList args = {QStringLiteral("-p"), m_name, QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + m_instance,
            QStringLiteral("-E")};
        if (QFileInfo::exists(ppd))
            args << QStringLiteral("-P") << ppd;
        QProcess process;
        process.start(QStringLiteral("lpadmin"), args);
        process.waitForFinished(30000);
        if (process.exitCode() != 0 || !queueExists())
            m_skipReason = QStringLiteral("lpadmin could not add the queue %1: %2")
                               .arg(m_name, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    }

    static QString run(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.start(program, args);
        if (!process.waitForFinished(10000))
            return QString();
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    static bool schedulerRuns()
    {
        return run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("scheduler is running"));
    }

    bool queueExists() const
    {
        return run(QStringLiteral("lpstat"), {QStringLiteral("-p"), m_name}).contains(m_name);
    }

    bool queueIsEmpty() const
    {
        return run(QStringLiteral("lpstat"), {QStringLiteral("-o"), m_name}).trimmed().isEmpty();
    }

    QString m_name;
    QString m_instance;
    QString m_outputFolder;
    QString m_skipReason;
};

// While it lives, the queue refuses every job (cupsreject), as a printer
// switched off by an administrator does; it takes jobs again when it ends.
class RefusingJobs
{
public:
    explicit RefusingJobs(const CupsPdfQueue &queue) : m_name(queue.name()) { m_refusing = run("cupsreject"); }
    ~RefusingJobs()
    {
        if (m_refusing)
            run("cupsaccept");
    }
    RefusingJobs(const RefusingJobs &) = delete;
    RefusingJobs &operator=(const RefusingJobs &) = delete;

    bool refusing() const { return m_refusing; }
    // Takes jobs again before the end; true when CUPS agreed.
    bool takeJobsAgain()
    {
        m_refusing = !run("cupsaccept");
        return !m_refusing;
    }

private:
    bool run(const char *command) const
    {
        QProcess p;
        p.start(QString::fromLatin1(command), {m_name});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString m_name;
    bool m_refusing = false;
};
