// The texts that ship with the program are spelt right: the default schemes,
// the tips of the day, both help files and the example class, checked with
// the dictionary and the program's vocabulary (never the teacher's list).

#include "spelling/CertificateSpelling.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"

#include "core/Win1250.h"
#include "group/Group.h"
#include "schemes/Scheme.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Each test gets a fresh checker over one shared dictionary. The check helper adds every unknown
// word to found, prefixed with where it came from, and each test fails once at its end with the
// whole list, so one run reports every misspelling in the shipped files, not just the first.
class ShippedTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A static local, so the dictionary is opened by the first test only and reused by the
        // rest; if it is missing, each test is skipped and no further attempt is made to open it.
        static const std::shared_ptr<const HunspellDictionary> dictionary = OpenPolishDictionary();
        if (!dictionary)
            GTEST_SKIP() << "no Polish Hunspell dictionary installed";
        checker = std::make_unique<SpellChecker>(dictionary, UserWordList());
        // The program's vocabulary comes from the current folder, the same folder the tests open
        // the schemes, tips, help files and example class from by relative name.
        checker->setProgramWords(ProgramWords(QDir::currentPath()));
    }

    void check(const QString &where, const QString &text, SpellChecker::TextKind kind)
    {
        for (const QString &word : checker->unknownWords(text, kind))
            found.append(where + QStringLiteral(": ") + word);
    }

    std::unique_ptr<SpellChecker> checker;
    QStringList found;
};

// Names and requirements are checked as plain text, while expression texts and both advice texts
// are checked as templates; the recursion into children reaches nested elements at any depth.
void CheckElement(const TElementSch &e, const std::function<void(const QString &, SpellChecker::TextKind)> &check)
{
    using K = SpellChecker::TextKind;
    check(FromWin1250(e.name), K::Plain);
    for (const auto &r : e.requirements)
        check(FromWin1250(r->text), K::Plain);
    for (const auto &x : e.expressions) {
        check(FromWin1250(x->text), K::Expression);
        check(FromWin1250(x->parentsAdvice), K::Expression);
        check(FromWin1250(x->studentAdvice), K::Expression);
    }
    for (const auto &child : e.children)
        CheckElement(*child, check);
}

QString ReadUtf8(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty string, and each caller asserts against that, so
    // a missing file fails the test instead of passing with nothing checked.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST_F(ShippedTextsTest, DefaultSchemesAreSpeltRight)
{
    const QStringList schemes = QDir::current().entryList({QStringLiteral("Kształcenie zintegrowane*.smt")});
    // Exactly three files must match, so a missing or an extra scheme is noticed instead of a
    // different set being checked silently.
    ASSERT_EQ(schemes.size(), 3);
    for (const QString &file : schemes) {
        const auto scheme = LoadSchemeFile(file, true);
        ASSERT_TRUE(scheme) << file.toStdString();
        for (const auto &e : scheme->elements)
            CheckElement(*e, [&](const QString &text, SpellChecker::TextKind kind) { check(file, text, kind); });
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(ShippedTextsTest, TipsHelpAndExampleClassAreSpeltRight)
{
    const QString tips = ReadUtf8(QStringLiteral("porady.txt"));
    ASSERT_FALSE(tips.isEmpty());
    for (const QString &line : tips.split(u'\n'))
        if (!line.startsWith(u'#'))
            check(QStringLiteral("porady.txt"), line, SpellChecker::TextKind::Plain);

    // Commands to type and key names are not Polish prose.
    static const QRegularExpression markup(
        QStringLiteral("<style.*?</style>|<code>.*?</code>|<kbd>.*?</kbd>|<[^>]*>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression entity(QStringLiteral("&[a-z#0-9]+;"));
    for (const QString &file : {QStringLiteral("werdana.html"), QStringLiteral("rubrika.html")}) {
        QString text = ReadUtf8(file);
        ASSERT_FALSE(text.isEmpty()) << file.toStdString();
        // Each match becomes a space rather than nothing, so the words on either side of a tag or
        // entity stay apart; the lazy patterns with DotMatchesEverythingOption remove a style,
        // code or kbd block across lines, up to its first closing tag.
        text.replace(markup, QStringLiteral(" ")).replace(entity, QStringLiteral(" "));
        // The help shows templates ("$M", "[a/y]"): read it as the children would.
        check(file, text, SpellChecker::TextKind::Expression);
    }

    const auto group = LoadGroupFile(QStringLiteral("examples/Przykładowa klasa 2b.wdn"));
    ASSERT_TRUE(group);
    for (const auto &assessment : group->assessments) {
        // Each unknown word is reported with the student, the field and the word itself.
        for (const UnknownWord &u : CheckCertificateTexts(*checker, *group, *assessment, {}, false))
            found.append(QStringLiteral("klasa 2b, uczeń %1, %2: %3").arg(u.student).arg(u.field, u.word));
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
