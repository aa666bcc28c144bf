#pragma once

// Hands a downloaded and verified update package to the desktop's software
// installer. Replaceable, so that tests see the hand-over without installing.

#include <QString>

namespace werdana {

class InstallerLauncher
{
public:
    virtual ~InstallerLauncher() = default;
    // False when no installer could be asked to open the package.
    virtual bool open(const QString &packagePath) = 0;
};

// The desktop's own choice for a .deb file, through xdg-open.
class XdgOpenLauncher final : public InstallerLauncher
{
public:
    bool open(const QString &packagePath) override;
};

// The terminal command that installs the package where no installer opens it.
QString PackageInstallCommand(const QString &packagePath);

} // namespace werdana
