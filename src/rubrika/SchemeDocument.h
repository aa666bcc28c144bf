#pragma once

// The scheme the editor holds (at most one), the file it came from and
// whether it has unsaved changes.

#include "schemes/Scheme.h"

#include <QString>

#include <memory>

namespace werdana {

class TSchemeDocument
{
public:
    // Larger files are not schemes (the biggest real ones take a few
    // hundred kilobytes): they are refused before being read into memory.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    bool isOpen() const { return m_scheme != nullptr; }
    TSchematOceniania *scheme() const { return m_scheme.get(); }
    // Empty for a new scheme that has never been saved.
    QString path() const { return m_path; }
    bool modified() const { return m_modified; }
    void setModified(bool modified = true) { m_modified = isOpen() && modified; }

    // A new, unsaved scheme with the default name; it counts as modified.
    void create();

    // Reads the file; on failure tells the user the file is damaged and
    // leaves no scheme open. Only regular files up to MaxFileSize are read.
    bool open(const QString &path);

    // Writes the scheme to the path (setting the old file aside first); on
    // success the path becomes the scheme's path and the changes are saved.
    // On failure tells the user and stays modified.
    bool saveAs(const QString &path);

    void close();

    // The file name without its folder, for captions.
    QString fileName() const;

private:
    std::unique_ptr<TSchematOceniania> m_scheme;
    QString m_path;
    bool m_modified = false;
};

} // namespace werdana
