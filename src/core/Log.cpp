/*
 * Appends timestamped lines in Windows-1250 to the log file and reports errors both to the log and
 * to the user. Every line is written by reopening the file under one shared mutex. The first
 * failure clears a shared flag, so the user is warned once until RearmLogWarning sets it again.
 * RotateLogFile moves an oversized log aside.
 */
#include "Support.h"

#include "LogFile.h"
#include "Messages.h"
#include "Win1250.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace werdana {

namespace {

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Set at start; cleared the first time the log cannot be written, so the
// user hears about a broken log once per run, not once per line.
bool &warnOnFailure()
{
    static bool warn = true;
    return warn;
}

// The file is opened again for each line, so no handle stays open between calls; a short write or
// an error at close counts as failure.
bool appendLine(const QString &path, const std::string &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 size = qint64(line.size());
    if (file.write(line.data(), size) != size)
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

QString LogLevelText(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return QStringLiteral("DEBUG");
    case LogLevel::Information:
        return QStringLiteral("Informacja");
    case LogLevel::Warning:
        return QStringLiteral("Ostrzeżenie");
    case LogLevel::Error:
        return QStringLiteral("Błąd");
    case LogLevel::Critical:
        return QStringLiteral("Błąd krytyczny");
    }
    return {};
}

void Log(LogLevel level, const QString &text)
{
    // No log file name means logging is off, and no warning is shown.
    const QString path = LogFileName();
    if (path.isEmpty())
        return;
    const QString line = QDateTime::currentDateTime().toString(QLatin1String(ShortDateFormat) + QStringLiteral(" HH:mm:ss")) +
        QLatin1Char(' ') + LogLevelText(level) + QStringLiteral(": ") + text + QStringLiteral("\r\n");

    // The flag is read and cleared under the lock, but the message is shown after the lock is
    // released, so other threads' logging need not wait for it.
    bool warn = false;
    {
        QMutexLocker lock(&logMutex());
        if (appendLine(path, ToWin1250(line)))
            return;
        warn = warnOnFailure();
        warnOnFailure() = false;
    }
    if (warn)
        ShowMessage(QStringLiteral("Nie można otworzyć pliku z dziennikiem pracy programu.\r\n"
                                   "Sprawdź, czy masz uprawnienia do zapisu plików w\r\n"
                                   "katalogu programu. Oto pełna ścieżka dostępu do pliku:\r\n") +
                QFileInfo(path).absoluteFilePath(),
            QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
}

void RearmLogWarning()
{
    QMutexLocker lock(&logMutex());
    warnOnFailure() = true;
}

void RotateLogFile(const QString &logFile)
{
    if (logFile.isEmpty())
        return;
    const QFileInfo info(logFile);
    if (!info.isFile() || info.size() <= LogRotationSize)
        return;
    QString oldLog = logFile;
    // "work.log" becomes "work.old.log", and "work" also becomes "work.old.log"; the old copy is
    // removed first so the rename finds the name free.
    if (oldLog.endsWith(QStringLiteral(".log")))
        oldLog.chop(4);
    oldLog += QStringLiteral(".old.log");
    QFile::remove(oldLog);
    QFile::rename(logFile, oldLog);
}

void ReportError(const QString &className, const QString &message, const QString &caption, const QString &text,
    bool showTechnical)
{
    // The log gets the technical message with the class name; the user sees it only when
    // showTechnical is set.
    Log(LogLevel::Error, caption + QStringLiteral(": ") + className + QStringLiteral(": ") + message);
    ShowMessage(showTechnical ? message : text, caption, MessageKind::Warning);
}

} // namespace werdana
