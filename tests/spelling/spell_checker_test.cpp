// The spell-checker with the real Polish dictionary: which words it marks in
// plain texts and expression templates, its suggestions, the teacher's list,
// and the missing dictionary.

#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"
#include "spelling/WordSpans.h"

#include "TempEnv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Loaded once for the suite: loading takes most of a test's time.
std::shared_ptr<const HunspellDictionary> Dictionary()
{
    // The result is null when no dictionary is found; SetUp then skips every test of the suite,
    // and the static keeps that answer for the whole run.
    static const std::shared_ptr<const HunspellDictionary> dictionary = OpenPolishDictionary();
    return dictionary;
}

std::unique_ptr<SpellChecker> makeChecker(UserWordList words = UserWordList())
{
    return std::make_unique<SpellChecker>(Dictionary(), std::move(words));
}

// The marked parts of a text, as text.
QStringList marked(const SpellChecker &checker, const QString &text, SpellChecker::TextKind kind)
{
    // Turns the checker's spans back into substrings, so a case can list its expected marks as
    // words, for example "ładnię" for the first case.
    QStringList parts;
    for (const TextSpan &span : checker.misspelt(text, kind))
        parts.append(text.mid(span.start, span.length));
    return parts;
}

class SpellCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Dictionary())
            GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    }
    TempEnv env;
};

} // namespace

TEST_F(SpellCheckerTest, MarksMisspeltWordsOfPlainAndExpressionTexts)
{
    auto checker = makeChecker();
    // Document words are accepted like dictionary words, which is why "Zuzia" in the third case is
    // not marked.
    checker->setDocumentWords({QStringLiteral("Zuzia")});
    using K = SpellChecker::TextKind;
    struct Case
    {
        const char16_t *text;
        K kind;
        QStringList expected;
    } cases[] = {
        {u"Ola ładnię czyta.", K::Plain, {QStringLiteral("ładnię")}},
        {u"Chętnie współpracowała z kolegami i koleżankami.", K::Plain, {}},
        {u"Zuzia pięknie rysuje, 3a klasa, PESEL.", K::Plain, {}},
        // A "$" code is a word break, never a word of its own.
        {u"$M chętnie pomaga $C, $B i $D.", K::Expression, {}},
        {u"$M zawsze jest zdyscyplinowan[a/y] i posłuszn[a/y].", K::Expression, {}},
        // The boy's reading is misspelt: marked from the word's start to the
        // end of the wrong variant.
        {u"$M jest zdyscyplinowan[a/yy].", K::Expression, {QStringLiteral("zdyscyplinowan[a/yy")}},
        {u"$M sam[a/] wspułpracuje w grupie.", K::Expression, {QStringLiteral("wspułpracuje")}},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(marked(*checker, text, c.kind), c.expected) << text.toStdString();
    }
}

TEST_F(SpellCheckerTest, SuggestsTheIntendedWordForRealTypos)
{
    auto checker = makeChecker();
    EXPECT_TRUE(checker->suggestions(QStringLiteral("wspułpracuje")).contains(QStringLiteral("współpracuje")));
    EXPECT_TRUE(checker->suggestions(QStringLiteral("ładnię")).contains(QStringLiteral("ładnie")));
    // For a word with no single obvious correction, only the length of the list is bounded, not
    // its content.
    EXPECT_LE(checker->suggestions(QStringLiteral("ktury")).size(), 8);
}

TEST_F(SpellCheckerTest, TeachersWordsAreKeptInHerFileAndSkippedWordsOnlyForTheRun)
{
    const QString path = env.file(QStringLiteral("settings/słownik.txt"));
    {
        // The list and the first checker live in this block only, so the file is read after both
        // are destroyed; the test holds whether a word is written at once or on destruction.
        UserWordList words(path);
        auto checker = makeChecker(words);
        int changes = 0;
        QObject::connect(checker.get(), &SpellChecker::wordsChanged, [&] { ++changes; });
        ASSERT_FALSE(checker->isKnown(QStringLiteral("Brzdącowo")));
        EXPECT_TRUE(checker->addToUserList(QStringLiteral("Brzdącowo")));
        checker->ignoreAll(QStringLiteral("kwiatuszkowy"));
        EXPECT_TRUE(checker->isKnown(QStringLiteral("Brzdącowo")));
        EXPECT_TRUE(checker->isKnown(QStringLiteral("kwiatuszkowy")));
        // Two notifications are expected: one for the added word and one for the ignored one.
        EXPECT_EQ(changes, 2);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the added word reaches the file; the ignored word is kept in the checker for this run
    // only.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Brzdącowo\n"));

    UserWordList again(path);
    // The file is read back through a new list, so the second checker can know the word only from
    // the disk.
    again.load();
    auto next = makeChecker(again);
    EXPECT_TRUE(next->isKnown(QStringLiteral("Brzdącowo")));
    EXPECT_FALSE(next->isKnown(QStringLiteral("kwiatuszkowy")));
}

TEST(SpellCheckerWithoutDictionary, MarksNothingAndSaysSoOnce)
{
    TempEnv env;
    // Pointing the dictionary folder at an empty temporary folder makes the dictionary missing;
    // the variable is unset right after, so later tests are not affected.
    qputenv("WERDANA_HUNSPELL_DIR", env.path().toLocal8Bit());
    std::unique_ptr<SpellChecker> checker;
    const QString message = StartSpellChecking(checker);
    qunsetenv("WERDANA_HUNSPELL_DIR");

    EXPECT_TRUE(message.contains(QStringLiteral("słownika")));
    ASSERT_TRUE(checker);
    EXPECT_FALSE(checker->isActive());
    EXPECT_TRUE(checker->misspelt(QStringLiteral("ktury ładnię"), SpellChecker::TextKind::Plain).isEmpty());
    EXPECT_TRUE(checker->suggestions(QStringLiteral("ktury")).isEmpty());
    // The checker is registered as the instance while it exists and unregistered when it is
    // destroyed.
    EXPECT_EQ(SpellChecker::instance(), checker.get());
    checker.reset();
    EXPECT_EQ(SpellChecker::instance(), nullptr);
}

TEST(WordSpansTest, SplitsAtNonLettersAndLeavesOutCodesAndAbbreviations)
{
    const QString text = QStringLiteral("Ala-Ola, kl2 SP 3b ćwiczy’ą szczeg_osiag plik.wdn (.odt)");
    QStringList words;
    for (const TextSpan &s : WordSpans(text))
        words.append(text.mid(s.start, s.length));
    // The hyphen and the apostrophe split words, so "ćwiczy’ą" gives two; kl2, SP, 3b and
    // szczeg_osiag are dropped whole; of plik.wdn and .odt, only "plik" is kept.
    EXPECT_EQ(words, (QStringList{"Ala", "Ola", "ćwiczy", "ą", "plik"}));
}
