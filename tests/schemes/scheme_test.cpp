/*
 * Tests the binary scheme format through SaveSchemeToBytes, LoadSchemeFromBytes and the records'
 * Write methods. It also covers the file-level LoadSchemeFile and SaveSchemeFile, with their
 * messages and backups, and small model helpers. Expected bytes are assembled from le32 and str,
 * so each layout is spelled out field by field. sampleScheme gives each record kind odd reserved
 * values, so a round trip must keep every field.
 */
#include "schemes/Scheme.h"

#include "core/Messages.h"
#include "core/Win1250.h"
#include "TempEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Uses the writer's own writeInt32, so expected bytes match whatever integer encoding
// TOutputStream produces.
std::string le32(std::int32_t v)
{
    TOutputStream s;
    s.writeInt32(v);
    return s.take();
}

// Length prefix counting bytes, followed by the bytes with no terminator: "abc" gives 4 + 3 = 7
// bytes.
std::string str(const std::string &text)
{
    return le32(std::int32_t(text.size())) + text;
}

// Converts the UTF-8 literals to Windows-1250 bytes, the form in which the records hold text.
std::unique_ptr<TWyrazenieOcen> expression(int numer, int stage, const char *text, int grade,
    const char *parents = "", const char *student = "")
{
    auto x = std::make_unique<TWyrazenieOcen>();
    x->Numer = numer;
    x->stage = stage;
    x->text = ToWin1250(QString::fromUtf8(text));
    x->grade = grade;
    x->parentsAdvice = ToWin1250(QString::fromUtf8(parents));
    x->studentAdvice = ToWin1250(QString::fromUtf8(student));
    return x;
}

// A small scheme with every kind of record, odd reserved values and a
// nested element that shares its number with a top-level one.
std::unique_ptr<TSchematOceniania> sampleScheme()
{
    auto s = std::make_unique<TSchematOceniania>();
    s->reserved = 77;
    s->name = ToWin1250(QStringLiteral("Kształcenie zintegrowane"));
    s->stages.push_back(std::make_unique<TEtapKsztal>(1, "klasa I"));
    s->stages.push_back(std::make_unique<TEtapKsztal>(2, "klasa II"));
    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = 1;
    scale->name = "opisowa";
    scale->reserved1 = 5;
    scale->reserved2 = -9;
    for (const char *g : {"niedostatecznie", "dopuszczająco", "dobrze"})
        scale->grades.push_back(std::make_unique<TSerialString>(ToWin1250(QString::fromUtf8(g))));
    s->scales.push_back(std::move(scale));

    auto top = std::make_unique<TElementSch>();
    top->Numer = 1;
    top->name = "Edukacja polonistyczna";
    top->scale = 1;
    top->expressions.push_back(expression(1, 0, "$M czyta płynnie.", 3, "Czytajcie razem.", "Czytaj codziennie."));
    // Grade 0 is used again in the display test, where such an expression shows its text alone.
    top->expressions.push_back(expression(2, -2, "$M pisze.", 0));
    auto req = std::make_unique<TWymaganieOczek>();
    req->Numer = 4;
    req->stage = 2;
    req->text = "czyta";
    top->requirements.push_back(std::move(req));
    auto child = std::make_unique<TElementSch>();
    // Same number as its parent, to show that numbers need only differ among siblings.
    child->Numer = 1;
    child->name = "Czytanie";
    top->children.push_back(std::move(child));
    s->elements.push_back(std::move(top));
    return s;
}

} // namespace

TEST(SchemeFile, NewSchemeLayout)
{
    TSchematOceniania s;
    s.name = "abc";
    // An empty scheme writes a zero int, the length-prefixed name and three zero ints.
    EXPECT_EQ(SaveSchemeToBytes(s), le32(0) + str("abc") + le32(0) + le32(0) + le32(0));
}

TEST(SchemeFile, ExpressionLayout)
{
    auto x = expression(5, 0, "tekst", 2);
    TOutputStream out;
    x->Write(out);
    // 4 + 4 + 4 + 5 + 4 + 1 + 4 + 4 = 30 bytes: number, stage, the text with its prefix, grade, a
    // single zero byte, and two empty length-prefixed advice strings.
    EXPECT_EQ(out.size(), 4u + 4 + 4 + 5 + 4 + 1 + 4 + 4);
    EXPECT_EQ(out.data(), le32(5) + le32(0) + str("tekst") + le32(2) + std::string(1, '\0') + le32(0) + le32(0));
}

TEST(SchemeFile, ReadAndWriteAgainGivesTheSameBytes)
{
    const std::string bytes = SaveSchemeToBytes(*sampleScheme());
    auto read = LoadSchemeFromBytes(bytes);
    EXPECT_EQ(read->reserved, 77);
    ASSERT_EQ(read->elements.size(), 1u);
    const TElementSch &top = *read->elements[0];
    EXPECT_EQ(top.expressions[0]->parentsAdvice, ToWin1250(QStringLiteral("Czytajcie razem.")));
    EXPECT_EQ(top.children[0]->Numer, top.Numer); // numbers are unique among siblings only
    EXPECT_EQ(read->scales[0]->reserved2, -9);
    // Saving what was read reproduces the input exactly, so reserved values survive.
    EXPECT_EQ(SaveSchemeToBytes(*read), bytes);
}

TEST(SchemeFile, EveryTruncationFailsAsDamaged)
{
    const std::string bytes = SaveSchemeToBytes(*sampleScheme());
    // Every proper prefix, including the empty one, must throw StreamReadError rather than yield a
    // partial scheme.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(LoadSchemeFromBytes(bytes.substr(0, n)), StreamReadError) << "prefix of " << n << " bytes";
}

TEST(SchemeFile, NestingDeeperThanAnyRealFileFailsInsteadOfOverflowingTheStack)
{
    // 100,000 elements each holding the next as its only child.
    std::string element = le32(1) + str("e") + le32(-2) + le32(0) + le32(0) + le32(1);
    // The last element still promises a child that is not there, so the load must throw either
    // way. What the test checks is that it gets there without exhausting the stack.
    std::string data = le32(0) + str("s") + le32(1);
    for (int i = 0; i < 100000; ++i)
        data += element;
    EXPECT_THROW(LoadSchemeFromBytes(data), StreamReadError);
}

TEST(SchemeFile, LoadSchemeFileReportsDamageUnlessSilent)
{
    TempEnv env;
    QStringList shown;
    // The hook records "caption|text" and returns the default button, so no box waits for input.
    const MessageHook previous = SetMessageHook(
        [&](const QString &text, const QString &caption, MessageKind, MessageButtons, MessageResult def) {
            shown << caption + QLatin1Char('|') + text;
            return def;
        });

    const QString damaged = env.file("zly.smt");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes ten bytes that do not form a complete scheme.
    f.write("\0\0\0\0\x05\0\0\0ab", 10);
    f.close();

    // With silent set, failure returns nullptr without a message. Without it, both the damaged
    // file and the missing file show the same damaged-file message, giving two identical entries.
    EXPECT_EQ(LoadSchemeFile(damaged, true), nullptr);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(LoadSchemeFile(damaged, false), nullptr);
    EXPECT_EQ(LoadSchemeFile(env.file("brak.smt"), false), nullptr);
    const QString expected = QStringLiteral("Błąd otwarcia pliku|Plik jest uszkodzony lub ma nieprawidłowy format.");
    EXPECT_EQ(shown, QStringList({expected, expected}));
    SetMessageHook(previous);
}

TEST(SchemeFile, SaveAndLoadThroughFiles)
{
    TempEnv env;
    const QString path = env.file("schemat.smt");
    const auto scheme = sampleScheme();
    SaveSchemeFile(*scheme, path);
    const auto back = LoadSchemeFile(path, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(SaveSchemeToBytes(*back), SaveSchemeToBytes(*scheme));

    // Saving again sets the first file aside as a backup ending in "~".
    SaveSchemeFile(*scheme, path);
    // The backup name matches "schemat *.smt~", and only one exists after the second save.
    const QStringList backups = QDir(env.path()).entryList({QStringLiteral("schemat *.smt~")}, QDir::Files);
    EXPECT_EQ(backups.size(), 1);
}

TEST(SchemeModel, StageFilterAndGradeDisplay)
{
    // Stage 0 passes the filter for stage 2, as stage 2 itself does. Stage 1 and NoStage do not.
    EXPECT_TRUE(BelongsToStage(0, 2));
    EXPECT_TRUE(BelongsToStage(2, 2));
    EXPECT_FALSE(BelongsToStage(1, 2));
    EXPECT_FALSE(BelongsToStage(NoStage, 2));

    const auto s = sampleScheme();
    const TSkalaOcen *scale = s->findScale(1);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(s->findScale(2), nullptr);
    // Shows the grade number, a dash and that grade's name: grade 3 is the third entry of the
    // scale, "dobrze".
    EXPECT_EQ(ExpressionDisplayText(*s->elements[0]->expressions[0], scale),
        QStringLiteral("3-dobrze: $M czyta płynnie."));
    // No grade, a grade outside the scale, or no scale: the text alone.
    EXPECT_EQ(ExpressionDisplayText(*s->elements[0]->expressions[1], scale), QStringLiteral("$M pisze."));
    // Grade 4 is past the scale's three grades.
    auto outside = expression(9, 0, "x", 4);
    EXPECT_EQ(ExpressionDisplayText(*outside, scale), QStringLiteral("x"));
    EXPECT_EQ(ExpressionDisplayText(*s->elements[0]->expressions[0], nullptr), QStringLiteral("$M czyta płynnie."));
}
