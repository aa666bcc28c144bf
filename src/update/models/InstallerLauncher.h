#pragma once

// Hands a downloaded and verified update package to the desktop's software
// installer. Replaceable, so that tests see the hand-over without installing.

#include <QString>

#include <QPointer>
#include <QProcess>

namespace werdana {

class InstallerLauncher
{
public:
    virtual ~InstallerLauncher() = default;
    // False when no installer took the package.
    virtual bool open(const QString &packagePath) = 0;
    // Gives up waiting for open(), which then returns false.
    virtual void cancel() {}
};

// The desktop's own choice for a .deb file, through xdg-open. It counts as
// handed over only when the desktop has a handler for Debian packages and
// xdg-open ends with 0; the window's events are processed meanwhile. Both
// tools are called by their full paths, never looked up in PATH.
class XdgOpenLauncher final : public InstallerLauncher
{
public:
    explicit XdgOpenLauncher(QString xdgOpen = QStringLiteral("/usr/bin/xdg-open"),
        QString xdgMime = QStringLiteral("/usr/bin/xdg-mime"));
    bool open(const QString &packagePath) override;
    void cancel() override;

private:
    // The exit code, or -1 when the program did not run or end normally.
    int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);

    QString m_xdgOpen;
    QString m_xdgMime;
    QPointer<QProcess> m_running;
    bool m_cancelled = false;
};

// The terminal command that installs the package where no installer opens it.
QString PackageInstallCommand(const QString &packagePath);

} // namespace werdana
