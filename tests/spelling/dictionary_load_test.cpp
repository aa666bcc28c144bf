// The dictionary read on a thread of its own: the checker marks nothing until
// it arrives, then has every editor check again; a list of unknown words
// waits for it rather than come back empty; a missing dictionary is reported
// once, when the reading ends; the checker may go while the reading runs.

#include "spelling/DictionaryLoad.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"

#include "core/Support.h"
#include "core/Win1250.h"

#include "TempEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Queued deliveries from the reading thread need an event loop.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "werdana_spelling_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

std::unique_ptr<SpellChecker> CheckerReading(const QString &folder)
{
    auto checker = std::make_unique<SpellChecker>(nullptr, UserWordList());
    checker->setDictionaryLoad(std::make_unique<DictionaryLoad>([folder] { return OpenPolishDictionary(folder); }));
    return checker;
}

class DictionaryLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        if (!QFile::exists(DictionaryFolder() + QStringLiteral("/pl_PL.dic")))
            GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    }
    TempEnv env;
};

const QString Text = QStringLiteral("Ala czyta ładnie, ktury kot śpi.");

} // namespace

TEST_F(DictionaryLoadTest, MarksNothingUntilTheDictionaryArrivesThenAsksForACheck)
{
    auto checker = CheckerReading(DictionaryFolder());
    QSignalSpy changed(checker.get(), &SpellChecker::wordsChanged);
    QSignalSpy loaded(checker.get(), &SpellChecker::dictionaryLoaded);
    EXPECT_TRUE(checker->isLoading());
    EXPECT_FALSE(checker->isActive());
    EXPECT_TRUE(checker->misspelt(Text, SpellChecker::TextKind::Plain).isEmpty());

    checker->startLoading();
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(checker->isLoading());
    EXPECT_TRUE(checker->isActive());
    ASSERT_EQ(checker->misspelt(Text, SpellChecker::TextKind::Plain).size(), 1);
}

TEST_F(DictionaryLoadTest, AListOfUnknownWordsWaitsForTheDictionary)
{
    // Before the reading has started and while it runs.
    for (const bool started : {false, true}) {
        auto checker = CheckerReading(DictionaryFolder());
        QSignalSpy loaded(checker.get(), &SpellChecker::dictionaryLoaded);
        if (started)
            checker->startLoading();
        EXPECT_EQ(checker->unknownWords(Text, SpellChecker::TextKind::Plain), QStringList{QStringLiteral("ktury")})
            << "started: " << started;
        EXPECT_FALSE(checker->isLoading());
        EXPECT_EQ(loaded.count(), 1);
        // The reading's own delivery finds the dictionary taken.
        QCoreApplication::processEvents();
        EXPECT_EQ(loaded.count(), 1);
    }
}

TEST_F(DictionaryLoadTest, MayBeDestroyedWhileTheDictionaryIsRead)
{
    auto checker = CheckerReading(DictionaryFolder());
    QSignalSpy loaded(checker.get(), &SpellChecker::dictionaryLoaded);
    checker->startLoading();
    checker.reset();
    // What the reading posted goes with the checker.
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded.count(), 0);
}

TEST(DictionaryLoadMissing, ReportedOnceWhenTheReadingEnds)
{
    EnsureApplication();
    TempEnv env;
    InitSupport();
    qputenv("WERDANA_HUNSPELL_DIR", env.path().toLocal8Bit());
    QObject owner;
    QStringList shown;
    SpellChecker *checker =
        StartSpellCheckingInBackground(&owner, [&shown](const QString &message) { shown.append(message); });
    qunsetenv("WERDANA_HUNSPELL_DIR");
    EXPECT_EQ(SpellChecker::instance(), checker);
    EXPECT_TRUE(shown.isEmpty());

    QSignalSpy loaded(checker, &SpellChecker::dictionaryLoaded);
    checker->startLoading();
    ASSERT_TRUE(loaded.wait(20000));
    const QString expected = MissingDictionaryMessage(env.path());
    EXPECT_EQ(shown, QStringList{expected});
    EXPECT_FALSE(checker->isActive());
    EXPECT_TRUE(checker->unknownWords(Text, SpellChecker::TextKind::Plain).isEmpty());
    EXPECT_EQ(shown.size(), 1);

    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(FromWin1250(log.readAll().toStdString()).count(expected), 1);
}
