// The descriptive texts taken out of the program: the clipboard's plain text
// and HTML, the class file as ODF text, UTF-8 text and CSV (read back by
// other programs' readers), and the warning about texts two students share.

#include "texts/DescriptiveTexts.h"
#include "texts/IdenticalTexts.h"
#include "texts/TextsFormats.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"

#include "TempEnv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Certificate data is stored under this assessment. Collecting with any other value, such as
// Assessment + 1, finds nothing.
constexpr std::int32_t Assessment = 7;

// Fills surname, first name and register number, then stores each named value, converted to
// Windows-1250, in the student's certificate data for Assessment.
void addStudent(TWerdana &group, std::int32_t numer, const QString &surname, const QString &name,
    std::initializer_list<std::pair<const char *, QString>> values)
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdNazwisko) = ToWin1250(surname);
    s->pd(PdImie) = ToWin1250(name);
    s->pd(PdNrWDzienniku) = std::to_string(numer);
    TUczenWypDok *data = StudentCertificateData(*s, Assessment, true);
    for (const auto &[key, value] : values)
        SetValue(data->values, key, ToWin1250(value));
    group.students.push_back(std::move(s));
}

// Three pupils: Zenek's texts have a quote, a comma and two paragraphs;
// Ala and Bartek share a behaviour text up to spacing.
std::unique_ptr<TWerdana> smallClass()
{
    // The first pupil's texts carry trailing spaces and CRLF paragraph breaks, which the outputs
    // are expected to trim and normalize.
    auto group = NewGroup();
    addStudent(*group, 1, QStringLiteral("Zięba"), QStringLiteral("Zenek"),
        {{"zachowanie", QStringLiteral("Zenek jest \"wesoły\", uprzejmy.  ")},
            {"obow_edukacyjne", QStringLiteral("Czyta płynnie.\r\n\r\nLiczy w zakresie 100. ")}});
    addStudent(*group, 2, QStringLiteral("Adamska"), QStringLiteral("Ala"),
        {{"zachowanie", QStringLiteral("Jest koleżeńska i  pomocna. ")}, {"szczeg_osiag", QStringLiteral("Konkurs.")}});
    addStudent(*group, 3, QStringLiteral("Bąk"), QStringLiteral("Bartek"),
        {{"zachowanie", QStringLiteral("Jest koleżeńska\r\ni pomocna.")}});
    return group;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void. On failure it returns an empty string.
QString readUtf8(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(DescriptiveTextsTest, StudentTextsForTheClipboardHaveHeadingsAndTidyParagraphs)
{
    auto group = smallClass();
    const DescriptiveTexts zenek = CollectDescriptiveTexts(*group->students[0], Assessment);
    // Each field gives a heading line, then one line per paragraph with trailing spaces and blank
    // lines removed; a blank line separates fields. Fields the student lacks produce no heading.
    EXPECT_EQ(StudentPlainText(zenek),
        QStringLiteral("Zachowanie\nZenek jest \"wesoły\", uprzejmy.\n\n"
                       "Obowiązkowe zajęcia edukacyjne\nCzyta płynnie.\nLiczy w zakresie 100.\n"));
    const QString html = StudentHtml(zenek);
    // Quotes are escaped as &quot;, headings are h3, and each paragraph gets its own p element.
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Zachowanie</h3>\n<p>Zenek jest &quot;wesoły&quot;, uprzejmy.</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Czyta płynnie.</p>\n<p>Liczy w zakresie 100.</p>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Szczególne")));

    // A student of another assessment has nothing to copy.
    EXPECT_TRUE(CollectDescriptiveTexts(*group->students[0], Assessment + 1).isEmpty());
    // No data gives empty plain text, not a bare heading.
    EXPECT_TRUE(StudentPlainText(CollectDescriptiveTexts(*group->students[0], Assessment + 1)).isEmpty());
}

TEST(DescriptiveTextsTest, ClassOrderIsAlphabeticalOrAsChosen)
{
    auto group = smallClass();
    auto names = [](const QList<DescriptiveTexts> &list) {
        QStringList n;
        for (const auto &t : list)
            n.append(t.name);
        return n;
    };
    // By default the order is by the "Surname Name" string.
    EXPECT_EQ(names(CollectClassTexts(*group, Assessment)),
        (QStringList{"Adamska Ala", "Bąk Bartek", "Zięba Zenek"}));
    // A chosen list fixes the order; number 99 matches no student and is skipped, and student 2 is
    // left out.
    EXPECT_EQ(names(CollectClassTexts(*group, Assessment, {3, 99, 1})), (QStringList{"Bąk Bartek", "Zięba Zenek"}));
}

TEST(DescriptiveTextsTest, CsvReadsBackWithPythonsCsvModule)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not installed";
    TempEnv env;
    auto group = smallClass();
    const QString path = env.file(QStringLiteral("oceny.csv"));
    // An empty returned string means success; otherwise it holds an error message.
    ASSERT_EQ(WriteClassTexts(CollectClassTexts(*group, Assessment), QStringLiteral("Oceny"), path), QString());

    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                        QStringLiteral("import csv,json,sys\n"
                                       "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                       "    print(json.dumps(list(csv.reader(f))))\n"),
                        path});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // One header row plus three students, with seven columns; column 1 is the student's name.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[1].toString(), QStringLiteral("Uczeń"));
    EXPECT_EQ(rows[0].toArray()[6].toString(), QStringLiteral("Szczególne osiągnięcia"));
    // The first pupil is last in alphabetical order. His quote and comma survive CSV quoting,
    // paragraphs are joined by one newline, and the missing field is an empty cell.
    const QJsonArray zenek = rows[3].toArray();
    ASSERT_EQ(zenek.size(), 7);
    EXPECT_EQ(zenek[1].toString(), QStringLiteral("Zięba Zenek"));
    EXPECT_EQ(zenek[2].toString(), QStringLiteral("Zenek jest \"wesoły\", uprzejmy."));
    EXPECT_EQ(zenek[3].toString(), QStringLiteral("Czyta płynnie.\nLiczy w zakresie 100."));
    EXPECT_EQ(zenek[6].toString(), QString());

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Checks at byte level that the file opens with the UTF-8 byte order mark that utf-8-sig
    // strips, followed by the UTF-8 header.
    EXPECT_TRUE(raw.readAll().startsWith("\xEF\xBB\xBFNr w dzienniku,Ucze\xC5\x84,"));
}

TEST(DescriptiveTextsTest, OdtAndTextFilesHoldTheSameTexts)
{
    TempEnv env;
    auto group = smallClass();
    const auto texts = CollectClassTexts(*group, Assessment);
    const QString odt = env.file(QStringLiteral("oceny.odt"));
    const QString txt = env.file(QStringLiteral("oceny.txt"));
    // The format follows the file extension; the same texts go to ODF and plain text.
    ASSERT_EQ(WriteClassTexts(texts, QStringLiteral("Oceny opisowe: Roczna"), odt), QString());
    ASSERT_EQ(WriteClassTexts(texts, QStringLiteral("Oceny opisowe: Roczna"), txt), QString());

    const QString text = readUtf8(txt);
    // The plain-text title is underlined with '=' characters.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Oceny opisowe: Roczna\n=====")));
    // The names appear in the same alphabetical order in the text file.
    EXPECT_LT(text.indexOf(QStringLiteral("Adamska Ala")), text.indexOf(QStringLiteral("Zięba Zenek")));
    EXPECT_TRUE(text.contains(QStringLiteral("Szczególne osiągnięcia\nKonkurs.\n")));

    QFile file(odt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An ODF file is a ZIP container, so it begins with "PK".
    EXPECT_TRUE(file.read(2) == "PK");

    const QString odt2txt = QStandardPaths::findExecutable(QStringLiteral("odt2txt"));
    if (odt2txt.isEmpty())
        GTEST_SKIP() << "odt2txt not installed";
    QProcess p;
    p.start(odt2txt, {QStringLiteral("--encoding=UTF-8"), QStringLiteral("--width=-1"), odt});
    ASSERT_TRUE(p.waitForFinished(30000));
    // simplified() collapses whitespace, so the two paragraphs appear separated by a single space.
    const QString converted = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const QString &expected : {QStringLiteral("Oceny opisowe: Roczna"), QStringLiteral("Bąk Bartek"),
             QStringLiteral("Zenek jest \"wesoły\", uprzejmy."), QStringLiteral("Czyta płynnie. Liczy w zakresie 100."),
             QStringLiteral("Obowiązkowe zajęcia edukacyjne")})
        EXPECT_TRUE(converted.contains(expected)) << expected.toStdString() << "\n" << converted.toStdString();
}

TEST(DescriptiveTextsTest, WarnsAboutTextsTwoStudentsShareAndRefusesUnknownFileKinds)
{
    auto group = smallClass();
    // The two shared behaviour texts are equal once spacing and line breaks are normalized, so
    // exactly one pair is reported. It names the field and both students in list order.
    const auto pairs = FindIdenticalTexts(CollectClassTexts(*group, Assessment));
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0].field, QStringLiteral("Zachowanie"));
    EXPECT_EQ(pairs[0].first, QStringLiteral("Adamska Ala"));
    EXPECT_EQ(pairs[0].second, QStringLiteral("Bąk Bartek"));
    const QString warning = IdenticalTextsWarning(pairs);
    EXPECT_TRUE(warning.contains(QStringLiteral("Adamska Ala i Bąk Bartek (Zachowanie)")));
    EXPECT_TRUE(IdenticalTextsWarning({}).isEmpty());

    TempEnv env;
    // An unsupported extension, or a folder that does not exist, yields a non-empty error message.
    EXPECT_FALSE(WriteClassTexts({}, QStringLiteral("x"), env.file(QStringLiteral("oceny.doc"))).isEmpty());
    EXPECT_FALSE(WriteClassTexts({}, QStringLiteral("x"), env.file(QStringLiteral("brak/oceny.csv"))).isEmpty());
}
