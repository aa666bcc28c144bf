#include "UserWordList.h"

#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace werdana {

namespace {

// A word list of a few thousand words is far below this.
constexpr qint64 MaxUserListSize = 2 * 1024 * 1024;

} // namespace

QString UserWordList::defaultPath()
{
    return SettingsFolder(SettingsRoot::User) + QStringLiteral("słownik użytkownika.txt");
}

UserWordList::UserWordList(QString path) : m_path(std::move(path))
{
}

void UserWordList::load()
{
    m_words.clear();
    QFile file(m_path);
    if (m_path.isEmpty() || file.size() > MaxUserListSize || !file.open(QIODevice::ReadOnly))
        return;
    // read(limit) would first allocate the whole limit; readAll() takes what
    // the file holds, and the size was checked above.
    const QString text = QString::fromUtf8(file.readAll().left(MaxUserListSize));
    for (QStringView line : QStringView(text).split(u'\n')) {
        const QString word = line.trimmed().toString();
        if (!word.isEmpty() && !word.startsWith(u'#'))
            m_words.insert(word);
    }
}

bool UserWordList::add(const QString &word)
{
    const QString clean = word.trimmed();
    if (clean.isEmpty() || clean.contains(u'\n'))
        return false;
    m_words.insert(clean);
    if (m_path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QStringList sorted(m_words.begin(), m_words.end());
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(sorted.join(u'\n').toUtf8() + '\n');
    return file.commit();
}

} // namespace werdana
