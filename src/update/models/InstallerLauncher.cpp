#include "update/models/InstallerLauncher.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace werdana {

bool XdgOpenLauncher::open(const QString &packagePath)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !program.isEmpty() && QProcess::startDetached(program, {packagePath});
}

QString PackageInstallCommand(const QString &packagePath)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    QString path = packagePath;
    if (!plain.match(path).hasMatch())
        path = QLatin1Char('\'') + path.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
    return QStringLiteral("sudo apt install ") + path;
}

} // namespace werdana
