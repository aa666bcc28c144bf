/*
 * Tests the folders and the log of Support. Most tests call InitSupport first: it places the data,
 * documents and temporary folders under the TempEnv home, moves an oversized log aside and lets a
 * failing log warn again. Log writes Windows-1250 lines with CRLF endings, each with date, time
 * and a Polish level word. ReportError both logs and shows a box, and MessageRecorder captures the
 * shown messages. FullFileName is checked through its result and through the DEBUG line it logs.
 */
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"

#include "MessageRecorder.h"
#include "TempEnv.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <string>
#include <vector>

using namespace werdana;

namespace {

// ASSERT_TRUE inside this void helper ends only the helper, not the test, if the file cannot be
// opened.
void writeFileOfSize(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(size, 'x'));
}

class SupportLog : public ::testing::Test
{
protected:
    TempEnv env;
    // The data folder the test expects InitSupport to set under the TempEnv, with a trailing
    // slash.
    QString dataFolder() const { return env.path() + "/data/Certowin/"; }
    // The log name carries the program's major version.
    QString logPath() const { return dataFolder() + QStringLiteral("Werdana %1.log").arg(WERDANA_VERSION_MAJOR); }
};

} // namespace

TEST_F(SupportLog, InitSupportSetsFoldersUnderTheUsersHome)
{
    InitSupport();
    EXPECT_EQ(DataFolder(), dataFolder());
    EXPECT_TRUE(QDir(dataFolder()).exists());
    EXPECT_EQ(LogFileName(), logPath());
    // Documents go under the fake home inside the TempEnv, never the real one.
    EXPECT_TRUE(DocumentsFolder().startsWith(env.path() + "/home/"));
    EXPECT_TRUE(DocumentsFolder().endsWith('/'));
    EXPECT_TRUE(QDir(DocumentsFolder()).exists());
    EXPECT_TRUE(TempFolder().endsWith('/'));
}

TEST_F(SupportLog, LinesAreWindows1250WithCrLf)
{
    InitSupport();
    Log(LogLevel::Warning, QString::fromUtf8("zażółć gęślą jaźń"));
    Log(LogLevel::Debug, "druga");
    const QByteArray bytes = ReadTestFile(logPath());
    // The Polish letters must be in the file as Windows-1250 bytes, not UTF-8.
    ASSERT_TRUE(bytes.contains(std::string(ToWin1250(QString::fromUtf8("zażółć"))).c_str()));
    // Two lines, each ending in CRLF, split into three parts, the last of them empty.
    const QStringList lines = FromWin1250(bytes.toStdString()).split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].isEmpty());
    const QRegularExpression first(QString::fromUtf8(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Ostrzeżenie: zażółć gęślą jaźń$"));
    EXPECT_TRUE(first.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" DEBUG: druga"));
    // No doubled line ends, so no message adds a newline of its own.
    EXPECT_FALSE(bytes.contains("\n\n"));
}

TEST_F(SupportLog, LevelWords)
{
    EXPECT_EQ(LogLevelText(LogLevel::Debug), "DEBUG");
    EXPECT_EQ(LogLevelText(LogLevel::Information), "Informacja");
    EXPECT_EQ(LogLevelText(LogLevel::Warning), QString::fromUtf8("Ostrzeżenie"));
    EXPECT_EQ(LogLevelText(LogLevel::Error), QString::fromUtf8("Błąd"));
    EXPECT_EQ(LogLevelText(LogLevel::Critical), QString::fromUtf8("Błąd krytyczny"));
}

TEST_F(SupportLog, RotatesOnlyAboveTheLimit)
{
    const QString oldLog = dataFolder() + QStringLiteral("Werdana %1.old.log").arg(WERDANA_VERSION_MAJOR);
    struct Case
    {
        qint64 size;
        bool rotated;
    };
    // The limit is 262144 bytes (256 KiB). A log of exactly that size stays where it is, and so
    // does an empty one. One byte more moves it to the .old.log, replacing the 5-byte file written
    // on each pass.
    for (const Case c : {Case {262144, false}, Case {262145, true}, Case {0, false}}) {
        QDir().mkpath(dataFolder());
        writeFileOfSize(oldLog, 5); // an earlier rotation, replaced by a new one
        writeFileOfSize(logPath(), c.size);
        InitSupport();
        if (c.rotated) {
            EXPECT_FALSE(QFile::exists(logPath())) << c.size;
            EXPECT_EQ(QFileInfo(oldLog).size(), c.size);
        } else {
            EXPECT_EQ(QFileInfo(logPath()).size(), c.size);
            EXPECT_EQ(QFileInfo(oldLog).size(), 5) << c.size;
        }
    }
}

TEST_F(SupportLog, WarnsOncePerRunWhenTheLogCannotBeWritten)
{
    // A folder in place of the log file cannot be opened, whoever runs the test.
    QDir().mkpath(logPath());
    // The recorder starts before InitSupport, so the warning from the first Log is caught.
    MessageRecorder messages;
    InitSupport();
    Log(LogLevel::Information, "pierwsza");
    Log(LogLevel::Error, "druga");
    ReportError("EReadError", "Stream read error", QString::fromUtf8("Błąd otwarcia pliku"), "tekst");
    // The warning plus the box of ReportError, which still shows.
    ASSERT_EQ(messages.shown.size(), 2u);
    const ShownMessage &warning = messages.shown[0];
    EXPECT_EQ(warning.caption, QString::fromUtf8("Ostrzeżenie"));
    EXPECT_EQ(warning.kind, MessageKind::Warning);
    EXPECT_EQ(warning.text,
        QString::fromUtf8("Nie można otworzyć pliku z dziennikiem pracy programu.\r\n"
                          "Sprawdź, czy masz uprawnienia do zapisu plików w\r\n"
                          "katalogu programu. Oto pełna ścieżka dostępu do pliku:\r\n") +
            logPath());

    // A new run warns again.
    InitSupport();
    Log(LogLevel::Information, "trzecia");
    // After the second InitSupport the next failing Log warns once more, so the count goes from
    // two to three.
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(SupportLog, ReportErrorLogsTheTechnicalDetailAndShowsOneText)
{
    InitSupport();
    MessageRecorder messages;
    const QString caption = QString::fromUtf8("Błąd zapisu pliku");
    // The last argument picks the text of the box: false shows the plain text, true the technical
    // message. Either way the log gets the caption, the exception class and the technical message.
    ReportError("EWriteError", "Stream write error", caption, QString::fromUtf8("Nie można zapisać."), false);
    ReportError("EWriteError", "Stream write error: disk full", caption, QString::fromUtf8("Nie można zapisać."),
        true);

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8("Nie można zapisać."));
    EXPECT_EQ(messages.shown[1].text, "Stream write error: disk full");
    for (const ShownMessage &m : messages.shown) {
        EXPECT_EQ(m.caption, caption);
        EXPECT_EQ(m.kind, MessageKind::Warning);
    }
    const QString log = FromWin1250(ReadTestFile(logPath()).toStdString());
    EXPECT_TRUE(log.contains(QString::fromUtf8(" Błąd: Błąd zapisu pliku: EWriteError: Stream write error\r\n")));
    EXPECT_TRUE(log.contains(QString::fromUtf8(": EWriteError: Stream write error: disk full\r\n")));
}

TEST_F(SupportLog, FullFileNameFindsTheRealSpelling)
{
    InitSupport();
    const QString folder = env.file("pliki");
    QDir().mkpath(folder);
    // The temporary QFile closes at the end of the statement, leaving an empty file with mixed
    // case in its name.
    QFile(folder + "/Plan Lekcji.TXT").open(QIODevice::WriteOnly);

    EXPECT_EQ(FullFileName(folder + "/plan lekcji.txt"), folder + "/Plan Lekcji.TXT");
    // The wildcards * and ? also match, regardless of case.
    EXPECT_EQ(FullFileName(folder + "/PLAN*.t?t"), folder + "/Plan Lekcji.TXT");
    EXPECT_EQ(FullFileName(folder + "/Plan Lekcji.TXT"), folder + "/Plan Lekcji.TXT");

    const QString missing = folder + "/brak.txt";
    // A name with no match comes back unchanged, and a DEBUG line ending in ': 2' is logged.
    EXPECT_EQ(FullFileName(missing), missing);
    const QString log = FromWin1250(ReadTestFile(logPath()).toStdString());
    EXPECT_TRUE(log.contains(" DEBUG: PelnaNazwaPliku(" + missing + "): 2\r\n")) << log.toStdString();
}
