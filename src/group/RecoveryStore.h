#pragma once

// The recovery copies left in the user's state folder by sessions that did
// not end cleanly: listing them with what each one is, reading one back with
// the group file reader, setting one aside or removing it. Copies whose
// program is still running (another window of the teacher's) are not
// listed.

#include "group/Group.h"
#include "group/RecoveryFile.h"

#include <QString>

#include <memory>
#include <vector>

namespace werdana {

struct RecoveryEntry
{
    enum class Kind {
        // The group file is as it was when the copy was made.
        Unchanged,
        // The group file was written since (by a later session, another
        // program): the copy is older than the file.
        GroupFileChanged,
        // The group file is gone.
        GroupFileMissing,
        // The group had no file yet ("Nowa grupa").
        WithoutFile,
        // The copy cannot be read.
        Damaged,
    };

    QString copyPath;
    Kind kind = Kind::Damaged;
    RecoveryHead head;                // not for a damaged copy
    std::unique_ptr<TWerdana> group;  // read already; null for a damaged copy
};

class RecoveryStore
{
public:
    // The extension of a live copy; one set aside ends with "~" as well.
    static constexpr char Extension[] = ".wdr";

    explicit RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

    // $XDG_STATE_HOME/werdana, or ~/.local/state/werdana.
    static QString DefaultFolder();
    // Creates the folder only its owner may enter; false when that fails.
    static bool EnsureFolder(const QString &folder);

    const QString &folder() const { return m_folder; }

    // The copies of sessions that are over, oldest first.
    std::vector<RecoveryEntry> list() const;
    // Reads one copy as a hostile file and tells what it is.
    static RecoveryEntry Inspect(const QString &copyPath);

    // Keeps the copy aside under its time ("name yyyy_mm_dd_hh_mm_ss.wdr~");
    // returns the new name, empty when it could not be moved.
    static QString Discard(const RecoveryEntry &entry);
    static bool Remove(const RecoveryEntry &entry);

    // True while a running program keeps the copy (holds its lock).
    static bool IsInUse(const QString &copyPath);
    static QString LockPath(const QString &copyPath) { return copyPath + QStringLiteral(".lock"); }

    // The message for a damaged copy.
    static QString DamagedText();

private:
    QString m_folder;
};

} // namespace werdana
