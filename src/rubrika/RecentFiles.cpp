/*
 * Keeps recent paths newest first, capped at Capacity, and converts to and from the stored form.
 * load reads letters in MRUList order. stored renumbers from 'a', so gaps or reordering in the
 * stored letters vanish on the next save.
 */
#include "RecentFiles.h"

namespace werdana {

namespace {

QString letterAt(int i) { return QString(QChar(char16_t(u'a' + i))); }

} // namespace

void TRecentFiles::load(const QString &mruList, const std::function<QString(const QString &)> &valueOf,
    const std::function<bool(const QString &)> &exists)
{
    m_entries.clear();
    for (const QChar c : mruList) {
        if (m_entries.size() == Capacity)
            break;
        // Letters outside 'a' to 'd' are skipped.
        if (c < QLatin1Char('a') || c > QLatin1Char('a' + Capacity - 1))
            continue;
        const QString path = valueOf(QString(c));
        // For example, MRUList "bab" reads b, then a, then skips the second b as a repeated path;
        // empty paths and missing files are skipped too.
        if (path.isEmpty() || m_entries.contains(path) || !exists(path))
            continue;
        m_entries.append(path);
    }
}

void TRecentFiles::fileOpened(const QString &path)
{
    const int place = m_entries.indexOf(path);
    // A reopened file moves from its old place; a new one evicts the oldest only when the list is
    // full.
    if (place >= 0)
        m_entries.removeAt(place);
    else if (m_entries.size() == Capacity)
        m_entries.removeLast();
    m_entries.prepend(path);
}

TRecentFiles::Stored TRecentFiles::stored() const
{
    Stored s;
    for (int i = 0; i < m_entries.size(); ++i) {
        s.mruList += letterAt(i);
        s.values.append({letterAt(i), m_entries[i]});
    }
    return s;
}

} // namespace werdana
