/*
 * Runs xdg-mime and xdg-open as child processes to hand a package to the desktop's installer, and
 * builds the terminal command shown when that fails. open() first asks xdg-mime for the default
 * handler of Debian packages and runs xdg-open only when one is named. Both calls go through
 * run(), which waits in a local event loop, so the window keeps drawing and cancel() can kill the
 * running child. After cancel() sets the flag, every later run() returns -1 until the next open()
 * clears it.
 */
#include "update/models/InstallerLauncher.h"

#include <QEventLoop>
#include <QRegularExpression>

namespace werdana {

XdgOpenLauncher::XdgOpenLauncher(QString xdgOpen, QString xdgMime)
    : m_xdgOpen(std::move(xdgOpen)), m_xdgMime(std::move(xdgMime))
{
}

bool XdgOpenLauncher::open(const QString &packagePath)
{
    // Cleared at each hand-over, so a cancel from an earlier call does not stop this one.
    m_cancelled = false;
    QByteArray handler;
    if (run(m_xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                           QStringLiteral("application/vnd.debian.binary-package")},
            &handler)
            != 0
        || handler.trimmed().isEmpty())
        return false;
    return run(m_xdgOpen, {packagePath}) == 0;
}

void XdgOpenLauncher::cancel()
{
    m_cancelled = true;
    if (m_running)
        m_running->kill();
}

int XdgOpenLauncher::run(const QString &program, const QStringList &arguments, QByteArray *output)
{
    if (m_cancelled)
        return -1;
    QProcess process;
    // The child's error output joins the program's own, and its input is empty, so a tool that
    // reads input cannot block the wait.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    // Some desktops' xdg-open waits until the installer's window closes.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A process that fails to start emits no finished signal, so only FailedToStart ends the loop
    // here; the other errors are followed by finished.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    m_running = &process;
    process.start(program, arguments);
    // start() may already have failed, and exec() would then wait with nothing left to end it.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    m_running = nullptr;
    if (output)
        *output = process.readAllStandardOutput().left(4096);
    if (m_cancelled || process.exitStatus() != QProcess::NormalExit || process.error() == QProcess::FailedToStart)
        return -1;
    return process.exitCode();
}

QString PackageInstallCommand(const QString &packagePath)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    QString path = packagePath;
    // Example: /tmp/a b/x.deb becomes '/tmp/a b/x.deb'; a quote inside becomes '\'' so the shell
    // joins the pieces back into one argument.
    if (!plain.match(path).hasMatch())
        path = QLatin1Char('\'') + path.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
    return QStringLiteral("sudo apt install ") + path;
}

} // namespace werdana
