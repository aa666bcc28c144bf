// werdana-cli spellcheck and export-texts on a small group file.

#include "CliProcess.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"

#include "TempEnv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Two pupils of assessment 4: Kasia's behaviour text has a typo and her own
// declined name; Tomek's texts are the same as hers apart from spacing.
QString writeGroup(const TempEnv &env)
{
    // The group is built in memory and saved, so these tests do not depend on shipped files. Every
    // text goes through ToWin1250 because the group stores Windows-1250.
    auto group = NewGroup();
    auto assessment = std::make_unique<TOcena>();
    assessment->Numer = 4;
    assessment->name = ToWin1250(QStringLiteral("Roczna"));
    group->assessments.push_back(std::move(assessment));
    // add gives each pupil a diary number equal to Numer, two name forms and a "zachowanie" value
    // on that pupil's certificate data for assessment 4.
    auto add = [&](std::int32_t numer, const char16_t *surname, const char16_t *name, const char16_t *behaviour) {
        auto s = std::make_unique<TUczen>();
        s->Numer = numer;
        s->pd(PdNazwisko) = ToWin1250(QString::fromUtf16(surname));
        s->pd(PdImie) = ToWin1250(QString::fromUtf16(name));
        s->pd(PdNrWDzienniku) = std::to_string(numer);
        // Both pupils get "Kasiuni" as a second name form, the word that opens both behaviour
        // texts.
        s->nameForms.push_back(std::make_unique<TSerialString>(ToWin1250(QString::fromUtf16(name))));
        s->nameForms.push_back(std::make_unique<TSerialString>(ToWin1250(QStringLiteral("Kasiuni"))));
        TUczenWypDok *data = StudentCertificateData(*s, 4, true);
        SetValue(data->values, "zachowanie", ToWin1250(QString::fromUtf16(behaviour)));
        group->students.push_back(std::move(s));
    };
    add(1, u"Nowak", u"Kasia", u"Kasiuni nie brakuje zapału. Chętnie wspułpracuje.");
    // Tomek's text differs from Kasia's only by a doubled blank and a trailing blank. The export
    // test below still expects the two to be reported as the same text.
    add(2, u"Lis", u"Tomek", u"Kasiuni nie brakuje  zapału. Chętnie wspułpracuje. ");
    const QString path = env.file(QStringLiteral("klasa.wdn"));
    SaveGroupFile(*group, path);
    return path;
}

} // namespace

TEST(CliTextCommands, SpellcheckPrintsUnknownWordsWithSuggestions)
{
    TempEnv env;
    const QString group = writeGroup(env);
    const CliOutput run = RunCliProgram({QStringLiteral("spellcheck"), group, QStringLiteral("--assessment"), QStringLiteral("4")});
    // Exit code 1 with a message mentioning "słownika" is taken to mean no dictionary is
    // available; the test is then skipped instead of failed.
    if (run.exitCode == 1 && run.err.contains(QStringLiteral("słownika")))
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray found = QJsonDocument::fromJson(run.out).array();
    // Only "wspułpracuje" may be flagged, once per pupil. Any other flagged word, such as the
    // declined name, would raise the count above 2.
    ASSERT_EQ(found.size(), 2) << run.out.toStdString();
    for (int i = 0; i < 2; ++i) {
        const QJsonObject o = found[i].toObject();
        // Findings come in pupil order and carry the pupil's Numer, so entry 0 is student 1.
        EXPECT_EQ(o["student"].toInt(), i + 1);
        EXPECT_EQ(o["field"].toString(), QStringLiteral("zachowanie"));
        EXPECT_EQ(o["word"].toString(), QStringLiteral("wspułpracuje"));
        EXPECT_TRUE(o["suggestions"].toArray().contains(QStringLiteral("współpracuje")));
    }

    // The group holds only assessment 4, so asking for 5 fails with code 1.
    const CliOutput other = RunCliProgram({QStringLiteral("spellcheck"), group, QStringLiteral("--assessment"), QStringLiteral("5")});
    EXPECT_EQ(other.exitCode, 1);
}

TEST(CliTextCommands, ExportTextsWritesTheChosenStudentsAndWarnsAboutSharedTexts)
{
    TempEnv env;
    const QString group = writeGroup(env);
    const QString out = env.file(QStringLiteral("oceny.csv"));
    // The order of --students "2,1" is checked below in the row order, with Tomek before Kasia.
    const CliOutput run = RunCliProgram({QStringLiteral("export-texts"), group, QStringLiteral("--assessment"), QStringLiteral("4"),
        QStringLiteral("--students"), QStringLiteral("2,1"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The warning names both pupils and the field, listing Tomek first, even though their texts
    // differ only in blanks.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Lis Tomek i Nowak Kasia (Zachowanie)"))) << run.err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Rows are split on CRLF. Three rows are expected: the first, which is not checked, and one
    // per chosen pupil.
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2,Lis Tomek,")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("1,Nowak Kasia,")));

    // An output ending in .doc and a student list with a non-number are refused with 2. A number
    // that no pupil has (9) and an output in a folder that does not exist fail with 1. Every run
    // must write something to stderr.
    struct Bad
    {
        QStringList args;
        int exitCode;
    } bad[] = {
        {{QStringLiteral("--assessment"), QStringLiteral("4"), QStringLiteral("--out"), env.file("x.doc")}, 2},
        {{QStringLiteral("--assessment"), QStringLiteral("4"), QStringLiteral("--students"), QStringLiteral("1,x"),
             QStringLiteral("--out"), out},
            2},
        {{QStringLiteral("--assessment"), QStringLiteral("4"), QStringLiteral("--students"), QStringLiteral("9"),
             QStringLiteral("--out"), out},
            1},
        {{QStringLiteral("--assessment"), QStringLiteral("4"), QStringLiteral("--out"), env.file("brak/x.odt")}, 1},
    };
    for (const Bad &b : bad) {
        const CliOutput r = RunCliProgram(QStringList{QStringLiteral("export-texts"), group} + b.args);
        EXPECT_EQ(r.exitCode, b.exitCode) << b.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
}
