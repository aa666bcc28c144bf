#pragma once

// The list of up to four recently opened files, most recent first, as both
// programs keep it in their settings: in the section "Ostatnio otwierane" a
// value "MRUList" holding letters "a" to "d" in order of recency and one value
// per letter holding a full path.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace werdana {

class TConfig;

class TRecentFiles
{
public:
    static constexpr int Capacity = 4;
    // Longer paths are shortened in the menu captions of the main program.
    static constexpr int CaptionPathLength = 80;

    // How a menu caption shows the path: whole (the scheme editor) or
    // shortened to CaptionPathLength characters where it can be (the main
    // program).
    enum class CaptionPath { Full, Shortened };

    explicit TRecentFiles(CaptionPath captionPath = CaptionPath::Full) : m_captionPath(captionPath) {}

    const QStringList &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

    // Fills the list from the first four stored letters; a letter's path is
    // taken only when it is not empty and names an existing file. Letters
    // other than "a" to "d" and repeated paths are skipped.
    void load(const QString &mruList, const std::function<QString(const QString &letter)> &valueOf,
        const std::function<bool(const QString &path)> &exists);

    // A file that was opened goes first, unless it lies on a removable or
    // network drive (then nothing changes and false is returned).
    bool add(const QString &path);

    // The file goes to the first place. The place it leaves is the one that
    // holds it already (exact, case-sensitive comparison), else the first
    // empty one, else the last; the entries above that place move down one.
    void putFirst(const QString &path);

    // The menu caption of the entry at place (0-based): "&", the place number
    // from 1, a blank and the path.
    QString caption(int place) const;

    struct Stored
    {
        QString mruList;
        QList<QPair<QString, QString>> values; // letter, path
    };
    Stored stored() const;

private:
    CaptionPath m_captionPath;
    QStringList m_entries;
};

// Shortens a path for a menu caption: while it is longer than maxLength, one
// more directory name, from the last one towards the first, becomes "...".
// Stops when no directory name is left to replace.
QString ShortenedPath(const QString &path, int maxLength = TRecentFiles::CaptionPathLength);

// Reads and writes the list in the per-user root's section
// "Ostatnio otwierane" of the store's program key. Reading keeps only files
// that exist (by the given test); unreadable or unwritable settings leave
// things as they are.
void LoadRecentFiles(TConfig &config, TRecentFiles &recent,
    const std::function<bool(const QString &path)> &exists);
void SaveRecentFiles(TConfig &config, const TRecentFiles &recent);

// A file that can be opened: exists and is not a folder.
bool RecentFileExists(const QString &path);

} // namespace werdana
