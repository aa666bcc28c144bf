/*
 * Keeps the recent-files list in memory and moves it to and from the settings. load rebuilds the
 * list from the stored letter order. add and putFirst move a path to the top, and caption formats
 * menu entries. stored turns the list back into letters a to d with their paths, which
 * SaveRecentFiles writes.
 */
#include "RecentFiles.h"

#include "core/DriveKind.h"
#include "core/TConfig.h"

#include <QFileInfo>

namespace werdana {

namespace {

const QString OstatnioOtwierane = QStringLiteral("Ostatnio otwierane");
const QString MRUList = QStringLiteral("MRUList");

QString letterAt(int i) { return QString(QChar(char16_t(u'a' + i))); }

} // namespace

void TRecentFiles::load(const QString &mruList, const std::function<QString(const QString &)> &valueOf,
    const std::function<bool(const QString &)> &exists)
{
    m_entries.clear();
    for (const QChar c : mruList.left(Capacity)) {
        if (c < QLatin1Char('a') || c > QLatin1Char('a' + Capacity - 1))
            continue;
        const QString path = valueOf(QString(c));
        if (path.isEmpty() || m_entries.contains(path) || !exists(path))
            continue;
        m_entries.append(path);
    }
}

bool TRecentFiles::add(const QString &path)
{
    if (path.isEmpty() || !MayRememberRecentFile(path))
        return false;
    putFirst(path);
    return true;
}

void TRecentFiles::putFirst(const QString &path)
{
    const qsizetype place = m_entries.indexOf(path);
    // A path already listed moves up without changing the count. A new path, when the list is
    // full, drops the last and oldest entry.
    if (place >= 0)
        m_entries.removeAt(place);
    else if (m_entries.size() == Capacity)
        m_entries.removeLast();
    m_entries.prepend(path);
}

QString TRecentFiles::caption(int place) const
{
    if (place < 0 || place >= m_entries.size())
        return {};
    QString shown = m_captionPath == CaptionPath::Shortened ? ShortenedPath(m_entries[place]) : m_entries[place];
    // A '&' of the path is shown as it is, not taken for a mnemonic.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Place 0 holding "/home/a&b.txt" gives "&1 /home/a&&b.txt", so the digit is the menu
    // mnemonic.
    return QLatin1Char('&') + QString::number(place + 1) + QLatin1Char(' ') + shown;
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

QString ShortenedPath(const QString &path, int maxLength)
{
    QString shown = path;
    // Where the next pass looks for a delimiter: at or before this index.
    qsizetype position = shown.size() - 1;
    // With a limit of 5, "/a/bb/cc/f.txt" becomes "/a/bb/.../f.txt", then "/a/.../.../f.txt", then
    // "/.../.../.../f.txt". The loop stops when the slash found is at index 0, and the file name
    // is always left whole.
    while (shown.size() > maxLength && position >= 0) {
        const qsizetype last = shown.lastIndexOf(QLatin1Char('/'), position);
        if (last <= 0)
            break;
        const qsizetype before = shown.lastIndexOf(QLatin1Char('/'), last - 1);
        if (before < 0)
            break;
        shown.replace(before + 1, last - before - 1, QStringLiteral("..."));
        position = before;
    }
    return shown;
}

void LoadRecentFiles(TConfig &config, TRecentFiles &recent, const std::function<bool(const QString &)> &exists)
{
    // Loading and saving both switch the config to the per-user root and the same section before
    // touching any values.
    config.UseUser();
    config.OpenSection(OstatnioOtwierane);
    recent.load(config.ReadString(MRUList, QString()),
        [&config](const QString &letter) { return config.ReadString(letter, QString()); }, exists);
}

void SaveRecentFiles(TConfig &config, const TRecentFiles &recent)
{
    config.UseUser();
    config.OpenSection(OstatnioOtwierane);
    const TRecentFiles::Stored stored = recent.stored();
    for (const auto &[letter, path] : stored.values)
        config.WriteString(letter, path);
    // Letters beyond the list's length are not erased; the shorter MRUList keeps load from reading
    // them.
    config.WriteString(MRUList, stored.mruList);
}

bool RecentFileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace werdana
