// Writes the seed corpora of the fuzz targets: small valid files of every
// kind, made by the program's own writers and the test suites' writers of
// old files. Usage: werdana_fuzz_seeds <corpus folder>  (fuzz/corpus).

#include "group_fixture.h"
#include "old_group_writer.h"
#include "ucz_writer.h"

#include "core/Xml.h"
#include "group/Group.h"
#include "group/GroupOperations.h"
#include "group/RecoveryFile.h"
#include "interchange/SouExport.h"
#include "schemes/Scheme.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <string>

using namespace werdana;

namespace {

// The corpus folder from the command line, with one subfolder per fuzz target.
QDir g_root;

void put(const char *target, const QString &name, const QByteArray &bytes)
{
    // mkpath also makes the missing parents, so the corpus folder need not exist yet, and
    // repeating it for a folder that exists does no harm.
    g_root.mkpath(QString::fromLatin1(target));
    QFile file(g_root.filePath(QString::fromLatin1(target) + QLatin1Char('/') + name));
    // A failed open or a short write ends the program with status 1 instead of going on with a
    // seed missing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// Lets the writers that return std::string use the same path; the bytes are copied whole, zero
// bytes included.
void put(const char *target, const QString &name, const std::string &bytes)
{
    put(target, name, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void groupSeeds()
{
    const auto rich = group_fixture::richGroup();
    put("group", QStringLiteral("rich_v8.wdn"), SaveGroupToBytes(*rich));
    put("group", QStringLiteral("empty_v8.wdn"), SaveGroupToBytes(*NewGroup()));
    OldGroupExtras extras;
    extras.legacyDates[1] = {"2009-01-01", "2009-01-02", "", "a", "b", "c"};
    // The same rich group in the older formats 1 to 7, beside the two files from the current
    // writer, so the group target starts from the reading path of each older format and its
    // upgrades.
    for (int version : {1, 2, 3, 4, 5, 6, 7})
        put("group", QStringLiteral("rich_v%1.wdn").arg(version), WriteOldGroup(*rich, version, extras));
}

void recoverySeeds()
{
    RecoveryHead head;
    head.groupPath = QStringLiteral("/home/ania/Dokumenty/Klasa 2b.wdn");
    head.groupModifiedMs = 1'780'000'000'000;
    head.groupSize = 4096;
    head.written = QDateTime::fromMSecsSinceEpoch(1'780'000'100'000);
    put("recovery", QStringLiteral("rich.wdr"), EncodeRecoveryFile(head, SaveGroupToBytes(*group_fixture::richGroup())));
    // A second copy with an empty path and -1 for the time and size, so both kinds of head are
    // seeded.
    head.groupPath.clear();
    head.groupModifiedMs = -1;
    head.groupSize = -1;
    put("recovery", QStringLiteral("new_group.wdr"), EncodeRecoveryFile(head, SaveGroupToBytes(*NewGroup())));
}

void schemeSeeds()
{
    const auto rich = group_fixture::richGroup();
    // One scheme per assessment of the rich group, each file named by the assessment's Numer.
    for (const auto &assessment : rich->assessments)
        put("scheme", QStringLiteral("assessment_%1.smt").arg(assessment->Numer),
            SaveSchemeToBytes(*AssessmentToScheme(*assessment, QStringLiteral("seed.smt"))));
    // A default-built scheme, for the smallest file the writer makes.
    put("scheme", QStringLiteral("empty.smt"), SaveSchemeToBytes(TSchematOceniania()));
}

void uczSeeds()
{
    // The file name uses the negated version: 0, -1, -3 and -6 become record_0 to record_6.
    for (int version : {0, -1, -3, -6})
        put("ucz", QStringLiteral("record_%1.ucz").arg(-version), ucz_writer::uczBytes(ucz_writer::sampleRecord(version)));
}

void templateSeeds()
{
    // The literal is split after hex escapes because an escape takes every hex digit that follows:
    // without the break, the next letter would join the escape instead of being its own character.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dokument><nazwa>Pr\xc3\xb3" "ba</nazwa>"
                            "<rozmiar x=\"2100\" y=\"2970\"/>\n";
    const QByteArray formats =
        "<format nazwa=\"nazwisko\"><czcionka rozmiar=\"14\" pogrub=\"true\" pochyl=\"false\" podkresl=\"false\">"
        "Times New Roman</czcionka><odstep>15</odstep><kropki miejsce=\"pod\" odstep=\"12\" gestosc=\"12\"/>"
        "<just>centruj</just></format>\n"
        "<format nazwa=\"opis\"><czcionka rozmiar=\"11\" kolor=\"255\">Arial</czcionka><just>justuj</just></format>\n";
    // Position and size shared by every field below, so the fields differ only in their kind and
    // attributes.
    const QByteArray where = "<pozycja x=\"100\" y=\"200\"/><rozmiar x=\"300\" y=\"50\"/>";
    const QByteArray fields =
        "<pole nazwa=\"godlo\" nie_drukuj=\"true\">" + where + "<image>godlo.png</image></pole>\n"
        "<pole nazwa=\"nazwisko\" zakres=\"uczen\" grupa_x=\"3\" nrkol_y=\"2\">" + where +
        "<edit edycja=\"tekst\" format=\"nazwisko\" just=\"prawo\" nie_kreskuj=\"true\">Jan</edit></pole>\n"
        "<pole nazwa=\"zachowanie\" grupa_y=\"7\">" + where +
        "<memo format=\"opis\" linijek=\"6\" wcieciePW=\"150\">x</memo></pole>\n"
        "<pole>" + where + "<rect grubosc=\"5\"/></pole><pole>" + where + "<circle grubosc=\"3\" rozstaw=\"60\"/></pole>\n"
        "<pole>" + where + "<pasek brzeg=\"20\"/></pole>\n";
    put("template", QStringLiteral("fields.xml"),
        head + formats + "<strona numer=\"0\">" + fields + "</strona>\n</dokument>\n");
    // The same fields on two pages, so page numbering is seeded beside the single-page file.
    put("template", QStringLiteral("two_pages.xml"),
        head + formats + "<strona numer=\"0\">" + fields + "</strona>\n<strona numer=\"1\">" + fields +
            "</strona>\n</dokument>\n");
    // Only the header and page size, with no formats or pages.
    put("template", QStringLiteral("size_only.xml"), head + "</dokument>\n");
}

void souSeeds()
{
    const auto rich = group_fixture::richGroup();
    // One file from the program's own exporter, and one written by hand below with the parts it
    // does not produce.
    put("sou", QStringLiteral("export.sou"), SaveXmlToMemory(BuildSouDocument(*rich, {})));
    // Here too literals break after an escape where a hex-digit letter follows, and a letter that
    // is a hex digit is itself written as an escape inside a run of escapes.
    const QByteArray school =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DANE>\n<ZRODLO_DANYCH ktg=\"Sekretariat\" wersja_xsd=\"1.00\"/>\n"
        "<UCZEN nazwisko=\"Nowak\" imie=\"Ala\" plec=\"\xc5\xbc" "e\xc5\x84ska\" pesel=\"15230401234\" woj_ur=\"mazowieckie\">"
        "<ADRES_U miejscowosc=\"\xc5\x81\xc3\xb3" "d\xc5\xba\" ulica=\"Polna\" nr_domu=\"1\" kod=\"90-001\"/>"
        "<SZKOLA skrot=\"SP\" numer=\"5\"><MIEJSCE poziom=\"2\" symbol=\"b\" nr_dz=\"07\" nr_ku=\"1234\"/>"
        "<ARKUSZ_OCEN klasa=\"2\" rok_szk=\"2009\" data_rady=\"2010-06-05\" wskaznik_prom=\"-\">"
        "<OCENA ktg_zaj=\"przedmiot og\xc3\xb3lnokszta\xc5\x82\x63\xc4\x85\x63y\" sposob_klas=\"werdana\" "
        "nazwa_oceny=\"Czyta p\xc5\x82ynnie.\"/>"
        "<OCENA ktg_zaj=\"zachowanie\" sposob_klas=\"werdana\" nazwa_oceny=\"Wzorowe.\"/>"
        "<OCENA ktg_zaj=\"religia/etyka\" sposob_klas=\"ocena ze skali\" nazwa_oceny=\"bardzo dobry\"/>"
        "</ARKUSZ_OCEN></SZKOLA></UCZEN>\n</DANE>\n";
    put("sou", QStringLiteral("school_part.sou"), school);
}

} // namespace

int main(int argc, char **argv)
{
    // Status 2 for wrong usage, apart from status 1 for a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    g_root = QDir(QString::fromLocal8Bit(argv[1]));
    groupSeeds();
    recoverySeeds();
    schemeSeeds();
    uczSeeds();
    templateSeeds();
    souSeeds();
    return 0;
}
