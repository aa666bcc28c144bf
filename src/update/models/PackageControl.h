#pragma once

// The control fields of a downloaded package, read with dpkg-deb, so that a
// validly signed package of another program, release or architecture is not
// handed on in place of the one the list named.

#include <QString>

#include <optional>

namespace werdana {

struct PackageControl
{
    QString package;
    QString version;
    QString architecture;
};

// The architecture this program was built for, as Debian names it.
QString ProgramArchitecture();

// Null when dpkg-deb cannot read the package.
std::optional<PackageControl> ReadPackageControl(const QString &packagePath,
    const QString &dpkgDeb = QStringLiteral("/usr/bin/dpkg-deb"));

} // namespace werdana
