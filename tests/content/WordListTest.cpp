// The default list of words that must not end a printed line.

#include "core/FileIO.h"
#include "core/Win1250.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace werdana;

TEST(WordList, IsOneLowerCaseWordALineInWindows1250)
{
    const std::string bytes = ReadWholeFile(QStringLiteral(WERDANA_CONTENT_DIR "/wyrazy.txt"));
    const QString text = FromWin1250(bytes);
    EXPECT_EQ(ToWin1250(text), bytes); // nothing lost in the code page

    QStringList words = text.split(QLatin1Char('\n'));
    ASSERT_TRUE(words.last().isEmpty()); // the last line is ended too
    words.removeLast();
    QSet<QString> seen;
    for (QString word : words) {
        if (word.endsWith(QLatin1Char('\r')))
            word.chop(1);
        EXPECT_FALSE(word.isEmpty());
        EXPECT_EQ(word, word.trimmed().toLower()) << word.toStdString();
        EXPECT_FALSE(word.contains(QLatin1Char(' '))) << word.toStdString();
        EXPECT_FALSE(seen.contains(word)) << "twice: " << word.toStdString();
        seen.insert(word);
    }
    for (const char *word : {"a", "i", "o", "u", "w", "z", "we", "ze", "na", "do", "że"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(word))) << word;
}
