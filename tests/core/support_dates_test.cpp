/*
 * Tests the small text and date helpers of Support: two-digit padding, dates as fixed YYYY-MM-DD
 * text and back, the current date and time as text, PESEL check digits, name stems, replacement
 * that does not overlap and the voivodeship list. TextToDate is strict: it reads fixed positions
 * and throws std::invalid_argument for any text that is not a real calendar date there. Each test
 * calls the functions directly, with no shared state.
 */
#include "core/Support.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <stdexcept>

using namespace werdana;

TEST(SupportDates, TwoDigitsPadsBelowTen)
{
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(9), "09");
    EXPECT_EQ(TwoDigits(10), "10");
    EXPECT_EQ(TwoDigits(59), "59");
}

TEST(SupportDates, DateToTextIsIsoWithPadding)
{
    EXPECT_EQ(DateToText(QDate(2007, 3, 5)), "2007-03-05");
    EXPECT_EQ(DateToText(QDate(2006, 12, 31)), "2006-12-31");
    // A year below 1000 is padded to four digits.
    EXPECT_EQ(DateToText(QDate(987, 1, 2)), "0987-01-02");
}

TEST(SupportDates, TextToDateReadsFixedPositions)
{
    EXPECT_EQ(TextToDate("2007-03-05"), QDate(2007, 3, 5));
    EXPECT_EQ(TextToDate("2008-02-29"), QDate(2008, 2, 29));
    // A date of first entry carries the time after the date.
    EXPECT_EQ(TextToDate("2007-03-05 14:03:09"), QDate(2007, 3, 5));
    // The round trip must give back the same date, including the leap day of 2024.
    for (const QDate &date : {QDate(1999, 1, 1), QDate(2024, 2, 29), QDate(2031, 11, 30)})
        EXPECT_EQ(TextToDate(DateToText(date)), date);
}

TEST(SupportDates, TextToDateRejectsWhatIsNotADate)
{
    // Each of these must throw: an impossible day (Feb 30, Feb 29 in 2009), months 00 and 13, day
    // 00, unpadded fields, letters, empty text, year zero and a sign in place of a digit.
    const char *bad[] = {"2007-02-30", "2007-13-01", "2007-00-10", "2007-04-00", "2009-02-29", "abcd-01-01",
        "2007-1-5", "2007-03-5", "", "0000-01-01", "+007-03-05", "2007-03-0x"};
    for (const char *text : bad)
        EXPECT_THROW(TextToDate(QString::fromLatin1(text)), std::invalid_argument) << text;
}

TEST(SupportDates, NowTextIsDateSpaceTime)
{
    const QString now = NowText();
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(now).hasMatch())
        << now.toStdString();
    // The date part of NowText must be accepted by TextToDate, which ignores the time after it.
    EXPECT_NO_THROW(TextToDate(now));
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(TimeToText()).hasMatch());
}

TEST(SupportPesel, AcceptsOnlyTheRightCheckDigit)
{
    struct Case
    {
        const char *firstTen;
        char check;
    };
    // The last one has a weighted sum ending in 0, whose check digit is 0.
    const Case cases[] = {{"4405140135", '9'}, {"0207080362", '8'}, {"8512310123", '6'}, {"9001010003", '0'}};
    for (const Case &c : cases) {
        // All ten final digits are tried and only the expected one may pass, so the check is shown
        // to be neither too loose nor too strict.
        for (char last = '0'; last <= '9'; ++last) {
            const QString pesel = QString::fromLatin1(c.firstTen) + QLatin1Char(last);
            EXPECT_EQ(CheckPesel(pesel), last == c.check) << pesel.toStdString();
        }
    }
}

TEST(SupportPesel, RejectsWrongLengthAndNonDigits)
{
    // The length must be exactly eleven. A letter O in place of a zero, a leading space and a
    // non-ASCII character that Unicode counts as a digit are all rejected.
    const QString bad[] = {"", "4405140135", "440514013590", "4405140135a", "44O51401359", " 4405140135",
        QString::fromUtf8("44051401359").replace(0, 1, QChar(0x0664))}; // Arabic-Indic four
    for (const QString &text : bad)
        EXPECT_FALSE(CheckPesel(text)) << text.toStdString();
}

TEST(SupportText, NameWithoutExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"update.exe", "update"}, {"a.b.c", "a.b"}, {"plik", ""}, {".bashrc", ""}, {"kat.d/plik", "kat"}};
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(NameWithoutExtension(name), QString::fromLatin1(expected)) << name;
}

TEST(SupportText, ReplaceAllDoesNotSearchInsertedText)
{
    // Inserted text is not searched again: each of the three 'a' becomes 'aa' once, giving six
    // characters instead of a loop without end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abcabc", "bc", "X"), "aXaX");
    EXPECT_EQ(ReplaceAll("%imie% i %imie%", "%imie%", "%imie%a"), "%imie%a i %imie%a");
    // An empty pattern leaves the text unchanged.
    EXPECT_EQ(ReplaceAll("bez zmian", "", "x"), "bez zmian");
}

TEST(SupportText, FillVoivodeshipsAppendsSeventeenEntries)
{
    QStringList list {"istniejący"};
    // One empty entry comes first, then sixteen names, so the one existing entry grows the list to
    // 18. The indices checked below fix both the order and the Polish letters.
    FillVoivodeships(list);
    ASSERT_EQ(list.size(), 18);
    EXPECT_EQ(list[0], "istniejący");
    EXPECT_TRUE(list[1].isEmpty());
    EXPECT_EQ(list[2], "dolnośląskie");
    EXPECT_EQ(list[6], QString::fromUtf8("łódzkie"));
    EXPECT_EQ(list[13], QString::fromUtf8("śląskie"));
    EXPECT_EQ(list[14], QString::fromUtf8("świętokrzyskie"));
    EXPECT_EQ(list[17], "zachodniopomorskie");
}
