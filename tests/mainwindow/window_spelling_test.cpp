// The window's spell-checking while its dictionary is read after the first
// paint: an editor made before the dictionary arrives gets its underline
// when it does, the list before serial printing waits for it, and a missing
// dictionary gives its one status-bar line and log line when the reading ends.

#include "MainWindowTestSupport.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/GroupDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/certificate/models/PrintSpellingCheck.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"
#include "widgets/SpellHighlighter.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

bool HasPolishDictionary()
{
    return QFile::exists(DictionaryFolder() + QStringLiteral("/pl_PL.dic"));
}

QStringList Underlined(const QTextDocument &document)
{
    const QTextBlock block = document.firstBlock();
    QStringList parts;
    for (const QTextLayout::FormatRange &r : block.layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            parts.append(block.text().mid(r.start, r.length));
    return parts;
}

} // namespace

TEST(WindowSpelling, AnEditorMadeBeforeTheDictionaryIsUnderlinedWhenItArrives)
{
    if (!HasPolishDictionary())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    MainWindowEnv e;
    MainWindow window;
    SpellChecker *checker = SpellChecker::instance();
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->isLoading());
    const QList<SpellHighlighter *> highlighters = window.findChildren<SpellHighlighter *>();
    ASSERT_FALSE(highlighters.isEmpty());
    QTextDocument *document = highlighters.first()->document();
    document->setPlainText(QStringLiteral("Ola ładnie czyta i wspułpracuje z kolegami."));
    EXPECT_TRUE(Underlined(*document).isEmpty());

    // The first paint starts the reading; nothing else asks for it.
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Underlined(*document) == QStringList{"wspułpracuje"}; }, 20000))
        << Underlined(*document).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

TEST(WindowSpelling, TheListBeforeSerialPrintingWaitsForTheDictionary)
{
    if (!HasPolishDictionary())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    MainWindowEnv e;
    MainWindow window;
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    GroupDocument &doc = window.document();
    TUczen &student = *doc.group()->students.front();
    TUczenWypDok *data = StudentCertificateData(student, doc.currentAssessment()->Numer, true);
    ASSERT_NE(data, nullptr);
    SetValue(data->values, "zachowanie", ToWin1250(QStringLiteral("Ola wspułpracuje z kolegami.")));

    // The window was never shown: the dictionary has not even started.
    ASSERT_TRUE(SpellChecker::instance()->isLoading());
    const QStringList lines =
        UnknownWordLines(*SpellChecker::instance(), *doc.group(), *doc.currentAssessment(), {&student});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(": wspułpracuje"))) << lines.first().toStdString();
}

TEST(WindowSpelling, AMissingDictionaryGivesOneStatusLineWhenTheReadingEnds)
{
    MainWindowEnv e;
    qputenv("WERDANA_HUNSPELL_DIR", e.env.path().toLocal8Bit());
    MainWindow window;
    qunsetenv("WERDANA_HUNSPELL_DIR");
    SpellChecker *checker = SpellChecker::instance();
    const QString expected = MissingDictionaryMessage(e.env.path());
    EXPECT_NE(window.statusBar()->currentMessage(), expected);

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !checker->isLoading(); }, 20000));
    EXPECT_EQ(window.statusBar()->currentMessage(), expected);
    EXPECT_FALSE(checker->isActive());
    // A picture of the line to look at, when WERDANA_SCREENSHOTS names a folder.
    if (const QString folder = qEnvironmentVariable("WERDANA_SCREENSHOTS"); !folder.isEmpty())
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/brak_slownika.png")));
    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(FromWin1250(log.readAll().toStdString()).count(expected), 1);
}
