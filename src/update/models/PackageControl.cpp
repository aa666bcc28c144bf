/*
 * Reads a package's Package, Version and Architecture fields by running dpkg-deb --field and
 * parsing its "Name: value" lines, and gives the architecture fixed when this program was built,
 * to compare them with. ReadPackageControl blocks the calling thread for up to 30 seconds while
 * dpkg-deb runs.
 */
#include "update/models/PackageControl.h"

#include <QProcess>

namespace werdana {

QString ProgramArchitecture()
{
    return QStringLiteral(WERDANA_PACKAGE_ARCHITECTURE);
}

std::optional<PackageControl> ReadPackageControl(const QString &packagePath, const QString &dpkgDeb)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(dpkgDeb, {QStringLiteral("--field"), packagePath, QStringLiteral("Package"),
                               QStringLiteral("Version"), QStringLiteral("Architecture")});
    // A timeout, a crash or a non-zero exit all count as unreadable; the child is killed so that
    // it does not outlive the QProcess.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    PackageControl control;
    // The output is capped at 4096 bytes; a field missing from it stays empty in the result.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput().left(4096)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString name = line.left(colon);
        // Only the first colon splits the line, so a value may contain colons of its own.
        const QString value = line.mid(colon + 1).trimmed();
        if (name == QLatin1String("Package"))
            control.package = value;
        else if (name == QLatin1String("Version"))
            control.version = value;
        else if (name == QLatin1String("Architecture"))
            control.architecture = value;
    }
    return control;
}

} // namespace werdana
