#pragma once

// The list of up to four recently opened scheme files, most recent first, as
// it is kept in the settings: a value "MRUList" holding letters "a" to "d"
// in order of recency and one value per letter holding a full path.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace werdana {

class TRecentFiles
{
public:
    static constexpr int Capacity = 4;

    const QStringList &entries() const { return m_entries; }

    // Fills the list from the stored letters; a letter's path is taken only
    // when it names an existing file. Unknown letters and repeated paths are
    // skipped.
    void load(const QString &mruList, const std::function<QString(const QString &letter)> &valueOf,
        const std::function<bool(const QString &path)> &exists);

    // The file goes to the first place. Its old place, or the first empty
    // one, or the last when the list is full, is the place it leaves.
    void fileOpened(const QString &path);

    struct Stored
    {
        QString mruList;
        QList<QPair<QString, QString>> values; // letter, path
    };
    Stored stored() const;

private:
    QStringList m_entries;
};

} // namespace werdana
