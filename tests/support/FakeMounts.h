#pragma once

#include "core/MountTable.h"

#include <QDir>
#include <QString>

#include <vector>

// Pretends a folder is (or is not) on a removable drive while it lives.
class FakeMounts
{
public:
    FakeMounts(const QString &folder, bool removable)
    {
        const std::vector<werdana::MountEntry> mounts {{"/", "/dev/sda1", "ext4", false},
            {QDir(folder).canonicalPath(), "/dev/sdb1", "vfat", removable}};
        m_previous = werdana::SetMountTableSource([mounts] { return mounts; });
    }
    ~FakeMounts() { werdana::SetMountTableSource(m_previous); }
    FakeMounts(const FakeMounts &) = delete;
    FakeMounts &operator=(const FakeMounts &) = delete;

private:
    werdana::MountTableSource m_previous;
};
