#pragma once

// The tips the tip-of-the-day window shows, numbered from 1, and the rule
// that picks the next one. The tips ship beside the program in "porady.txt"
// (UTF-8, one tip a line; blank lines and lines starting with '#' are
// skipped); without that file the eight built-in tips serve.

#include <QString>
#include <QStringList>

namespace werdana {

class TipsOfTheDay
{
public:
    static constexpr char FileName[] = "porady.txt";
    // A longer file is not a tips file.
    static constexpr qint64 MaxFileSize = 256 * 1024;
    static constexpr int MaxTipLength = 2000;

    // The eight built-in tips.
    TipsOfTheDay();
    explicit TipsOfTheDay(QStringList tips);

    // The tips of the file, or the built-in ones when the file is missing,
    // unreadable, too large or holds no tip.
    static TipsOfTheDay fromFile(const QString &path);
    // "porady.txt" beside the program.
    static TipsOfTheDay shipped();

    static QStringList builtIn();

    int count() const { return int(m_tips.size()); }
    // The tip of that number (1 to count()); empty outside.
    QString tip(int number) const;

    // The number after the last one shown: one more, and 1 when that falls
    // outside 1..count() (so a stored 0, a stored number past the end, or a
    // damaged one start again from the first tip).
    int next(int last) const;

private:
    QStringList m_tips;
};

} // namespace werdana
