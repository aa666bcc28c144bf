/*
 * Checks how XML template text becomes the document model of formats, pages and fields. Broken
 * formats, pages and fields become empty slots without shifting the indexes of the others, long
 * texts are cut, and unusable or explosively nested documents are refused with XmlError. Loading
 * from a file is checked to open no other files and make no network connections, whatever the
 * prolog or schema attributes ask for. Other tests cover format lookup with override slots and the
 * choice of a template set by which files exist. The helpers build test XML from pieces: Template
 * wraps a body in a dokument root with a name and page size, Page wraps fields, and Field adds a
 * default position and size.
 */
#include "certificate/Template.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"

#include "core/Errors.h"
#include "core/Win1250.h"
#include "HostileXml.h"
#include "TempEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// A complete format, reused by several tests. It gives no dot gap or density, so those take the
// reader's defaults.
const char *const FormatNazwisko = R"(
  <format nazwa="nazwisko"><czcionka rozmiar="14" pogrub="TRUE" pochyl="false" podkresl="false">Times New Roman</czcionka>
    <odstep>15</odstep><kropki miejsce="pod"/><just>centruj</just></format>)";

// The default size is an A4 page in tenths of a millimetre. Passing an empty size leaves the size
// out.
std::string Template(const std::string &body, const std::string &size = R"(<rozmiar x="2100" y="2970"/>)")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dokument><nazwa>Próba</nazwa>" + size + body
        + "</dokument>";
}

// The page number is given as text, so tests can also pass an unreadable one.
std::string Page(const std::string &fields, const char *numer = "0")
{
    return std::string("<strona numer=\"") + numer + "\">" + fields + "</strona>";
}

// The content element decides the kind of field. The default place is at 100,200 with size 300 by
// 50.
std::string Field(const std::string &attrs, const std::string &content,
    const std::string &where = R"(<pozycja x="100" y="200"/><rozmiar x="300" y="50"/>)")
{
    return "<pole " + attrs + ">" + where + content + "</pole>";
}

std::unique_ptr<TDokDokument> Read(const std::string &xml)
{
    return ReadTemplate(xml);
}

} // namespace

TEST(TemplateReader, ReadsDocumentFormatsAndFieldsOfEveryKind)
{
    // One field of each kind, in the same order as the kinds list below.
    const std::string fields = Field(R"(nazwa="godlo" nie_drukuj="true")", "<image>godlo.bmp</image>")
        + Field(R"(nazwa="nazwisko" zakres="uczen" grupa_x="3" nrkol_y="2")",
            R"(<edit edycja="tekst" format="nazwisko" just="prawo" nie_kreskuj="true">Jan</edit>)")
        + Field(R"(nazwa="zachowanie" grupa_y="7")", R"(<memo format="opis" linijek="6" wcieciePW="150">x</memo>)")
        + Field("", R"(<rect grubosc="5"/>)") + Field("", R"(<circle grubosc="3" rozstaw="60"/>)")
        + Field("", R"(<pasek brzeg="20"/>)");
    // The page is numbered 4 to show that numer comes from the attribute, not from the page's
    // position.
    const auto doc = Read(Template(FormatNazwisko + Page(fields, "4")));

    // The name is kept in Windows-1250, so ó is the single byte 0xF3.
    EXPECT_EQ(doc->nazwa, "Pr\xf3" "ba");
    EXPECT_EQ(doc->szerokosc, 2100);
    EXPECT_EQ(doc->wysokosc, 2970);
    ASSERT_EQ(doc->formaty.Count(), 1);
    const TDokFormat &f = *doc->formaty.At(0);
    EXPECT_EQ(f.nazwa, "nazwisko");
    EXPECT_EQ(f.czcionka, "Times New Roman");
    EXPECT_EQ(f.rozmiar, 14);
    EXPECT_EQ(f.styl, StylPogrub);
    // The character set, colour, dot gap and dot density are not in the XML, so these values are
    // the reader's defaults.
    EXPECT_EQ(f.zestawZnakow, 238);
    EXPECT_EQ(f.kolor, 0);
    EXPECT_EQ(f.odstep, 15);
    EXPECT_EQ(f.just, JustCentruj);
    EXPECT_EQ(f.kropki, KropkiPod);
    EXPECT_EQ(f.odstepKropek, 12);
    EXPECT_EQ(f.gestoscKropek, 12);
    EXPECT_TRUE(f.Czcionka().bold());
    EXPECT_EQ(f.Czcionka().pointSize(), 14);

    ASSERT_EQ(doc->LiczbaStron(), 1);
    const TDokStrona &s = *doc->Strona(0);
    EXPECT_EQ(s.numer, 4);
    ASSERT_EQ(s.Count(), 6);
    const std::vector<TRodzajPola> kinds = {TRodzajPola::Obraz, TRodzajPola::Tekst, TRodzajPola::Blok,
        TRodzajPola::Prostokat, TRodzajPola::Elipsa, TRodzajPola::Pasek};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.Pole(i)->rodzaj, kinds[std::size_t(i)]) << i;

    EXPECT_EQ(s.Pole(0)->obraz, "godlo.bmp");
    EXPECT_TRUE(s.Pole(0)->nieDrukuj);
    const TDokPole &edit = *s.Pole(1);
    EXPECT_EQ(edit.zakres, "uczen");
    // grupy is a bit set marking which group attributes were present.
    EXPECT_EQ(edit.grupy, MaGrupaX | MaNrkolY);
    EXPECT_EQ(edit.grupaX, 3);
    EXPECT_EQ(edit.nrkolY, 2);
    EXPECT_EQ(edit.edycja, "tekst");
    EXPECT_EQ(edit.format, "nazwisko");
    EXPECT_EQ(edit.just, JustPrawo);
    EXPECT_TRUE(edit.nieKreskuj);
    EXPECT_EQ(edit.tekst, "Jan");
    EXPECT_FALSE(edit.nieDrukuj);
    const TDokPole &memo = *s.Pole(2);
    EXPECT_EQ(memo.grupy, MaGrupaY);
    EXPECT_EQ(memo.linijek, 6);
    EXPECT_EQ(memo.wcieciePW, 150);
    EXPECT_EQ(s.Pole(4)->rozstaw, 60);
    EXPECT_EQ(s.Pole(5)->brzeg, 20);
    // These come from the default place given by Field.
    EXPECT_EQ(s.Pole(1)->x, 100);
    EXPECT_EQ(s.Pole(1)->h, 50);
}

TEST(TemplateReader, BrokenFieldsLeaveEmptySlotsAndKeepIndexes)
{
    // From a to j: a complete edit; an empty edycja alone; no pozycja; memo without linijek; an
    // edit followed by a memo; an empty edit followed by a rect; a circle without rozstaw; a
    // non-numeric y; linijek of 0 with unreadable attributes; and a rect with the same unreadable
    // attributes.
    const std::string fields = Field(R"(nazwa="a")", R"(<edit edycja="tekst" format="f"/>)")
        + Field(R"(nazwa="b")", R"(<edit edycja="" format="f"/>)")                        // empty edycja, nothing else
        + Field(R"(nazwa="c")", R"(<edit edycja="x"/>)", R"(<rozmiar x="1" y="1"/>)")   // no pozycja
        + Field(R"(nazwa="d")", R"(<memo format="f"/>)")                                  // memo without linijek
        + Field(R"(nazwa="e")", R"(<edit edycja="brak" format="f"/><memo format="f" linijek="2"/>)")
        + Field(R"(nazwa="f")", R"(<edit edycja="" format="f"/><rect grubosc="2"/>)")
        + Field(R"(nazwa="g")", R"(<circle grubosc="2"/>)")                               // no rozstaw
        + Field(R"(nazwa="h")", R"(<edit edycja="x"/>)", R"(<pozycja x="1" y="a"/><rozmiar x="1" y="1"/>)")
        + Field(R"(nazwa="i" nie_drukuj="tak" grupa_x="zz")", R"(<memo format="f" linijek="0"/>)")
        + Field(R"(nazwa="j" nie_drukuj="tak" grupa_x="zz")", R"(<rect grubosc="1"/>)");
    const auto doc = Read(Template(Page(fields)));
    const TDokStrona &s = *doc->Strona(0);
    // All ten slots remain even where fields were dropped, so field i stays at index i.
    ASSERT_EQ(s.Count(), 10);
    const std::vector<TRodzajPola> expected = {TRodzajPola::Tekst, TRodzajPola::Brak, TRodzajPola::Brak,
        TRodzajPola::Brak, TRodzajPola::Tekst, TRodzajPola::Prostokat, TRodzajPola::Brak, TRodzajPola::Brak,
        TRodzajPola::Brak, TRodzajPola::Prostokat};
    // A missing field is counted as Brak, so null slots and fields of kind Brak are treated alike.
    for (int i = 0; i < s.Count(); ++i) {
        const TDokPole *pole = s.Pole(i);
        EXPECT_EQ(pole ? pole->rodzaj : TRodzajPola::Brak, expected[std::size_t(i)]) << "slot " << i;
    }
    EXPECT_EQ(s.Pole(4)->edycja, "brak");
    EXPECT_EQ(s.Pole(0)->just, 0);           // unreadable own alignment
    EXPECT_FALSE(s.Pole(9)->nieDrukuj);      // unreadable boolean takes its default
    EXPECT_EQ(s.Pole(9)->grupy, 0);          // unreadable group is not present
    // Indexes outside the page give null rather than failing.
    EXPECT_EQ(s.Pole(-1), nullptr);
    EXPECT_EQ(s.Pole(10), nullptr);
}

TEST(TemplateReader, BrokenFormatsAndPagesLeaveEmptySlots)
{
    // The first format has no odstep; the second has pogrub="tak", which is not a readable
    // boolean. Both are dropped.
    const std::string badFormats =
        R"(<format nazwa="bez_odstepu"><czcionka rozmiar="10" pogrub="false" pochyl="false" podkresl="false">Arial</czcionka></format>)"
        R"(<format nazwa="zly_bool"><czcionka rozmiar="10" pogrub="tak" pochyl="false" podkresl="false">Arial</czcionka><odstep>0</odstep></format>)";
    // Pages numbered "x" and "-2" are dropped, but their slots remain, so the last page stays at
    // index 3.
    const std::string pages = Page(Field("", R"(<rect grubosc="1"/>)")) + "<strona numer=\"x\"/>"
        + "<strona numer=\"-2\"/>" + Page("", "1");
    const auto doc = Read(Template(badFormats + FormatNazwisko + pages));
    ASSERT_EQ(doc->formaty.Count(), 3);
    EXPECT_EQ(doc->formaty.At(0), nullptr);
    EXPECT_EQ(doc->formaty.At(1), nullptr);
    EXPECT_EQ(doc->formaty.IndexOf("nazwisko"), 2); // searched past the empty entries
    ASSERT_EQ(doc->LiczbaStron(), 4);
    EXPECT_NE(doc->Strona(0), nullptr);
    EXPECT_EQ(doc->Strona(1), nullptr);
    EXPECT_EQ(doc->Strona(2), nullptr);
    EXPECT_EQ(doc->Strona(3)->numer, 1);
}

TEST(TemplateReader, AlignmentDotsAndTextLimits)
{
    struct Case
    {
        const char *just;
        const char *kropki;
        std::uint8_t expectedJust;
        std::uint8_t expectedDots;
        std::int32_t gap;
    };
    // Matching is case-sensitive: "Prawo" and "Pod" fall back to the defaults. An unreadable
    // odstep keeps the default gap of 12 while miejsce still applies, and kropki without miejsce
    // gives no dots.
    const Case cases[] = {
        {"<just>prawo</just>", R"(<kropki miejsce="obok" odstep="30" gestosc="5"/>)", JustPrawo, KropkiObok, 30},
        {"<just>Prawo</just>", R"(<kropki miejsce="Pod"/>)", JustLewo, KropkiBrak, 12},
        {"<just>lewo</just>", R"(<kropki miejsce="pod" odstep="x"/>)", JustLewo, KropkiPod, 12},
        {"<just/>", "", JustLewo, KropkiBrak, 12},
        {"", R"(<kropki odstep="40"/>)", JustLewo, KropkiBrak, 12},
    };
    for (const Case &c : cases) {
        // pochyl and podkresl set two style bits, and a negative odstep is kept.
        const std::string format = std::string(R"(<format nazwa="f"><czcionka rozmiar="9" pogrub="false" )")
            + R"(pochyl="true" podkresl="true">Arial</czcionka><odstep>-3</odstep>)" + c.kropki + c.just + "</format>";
        const auto doc = Read(Template(format));
        const TDokFormat *f = doc->formaty.Find("f");
        ASSERT_NE(f, nullptr) << c.just << c.kropki;
        EXPECT_EQ(f->just, c.expectedJust) << c.just;
        EXPECT_EQ(f->kropki, c.expectedDots) << c.kropki;
        EXPECT_EQ(f->odstepKropek, c.gap) << c.kropki;
        EXPECT_EQ(f->styl, StylPochyl | StylPodkresl);
        EXPECT_EQ(f->odstep, -3);
    }

    // edycja and format are cut to 63 characters and the text to 255.
    const std::string longMode(70, 'e');
    const std::string longText(300, 'a');
    const auto doc = Read(Template(Page(Field(R"(nazwa="x")",
        "<edit edycja=\"" + longMode + "\" format=\"" + longMode + "\">" + longText + "</edit>"))));
    const TDokPole &pole = *doc->Strona(0)->Pole(0);
    EXPECT_EQ(pole.edycja.size(), 63u);
    EXPECT_EQ(pole.format.size(), 63u);
    EXPECT_EQ(pole.tekst.size(), 255u);
}

TEST(TemplateReader, NegativeSizesAndPositionsAreKeptAsGiven)
{
    const auto doc = Read(Template(
        Page(Field("", R"(<rect grubosc="1"/>)", R"(<pozycja x="-300" y="-100"/><rozmiar x="-100" y="40"/>)"))));
    const TDokPole &pole = *doc->Strona(0)->Pole(0);
    EXPECT_EQ(pole.x, -300);
    EXPECT_EQ(pole.y, -100);
    EXPECT_EQ(pole.w, -100); // the painter and the position providers add the page size
}

TEST(TemplateReader, RejectsUnusableDocuments)
{
    // Refused, in order: no page size, half a size, a zero width, another root element, unclosed
    // XML, empty input, and entities that each repeat the one before ten times.
    const std::string cases[] = {
        Template(Page(""), ""),                               // no page size
        Template(Page(""), R"(<rozmiar x="2100"/>)"),          // half a page size
        Template(Page(""), R"(<rozmiar x="0" y="2970"/>)"),    // nothing to scale by
        "<?xml version=\"1.0\"?><inny/>",                      // another root
        "<dokument><rozmiar x=\"1\" y=\"1\"/>",                // not well-formed
        "",
        "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
        "<dokument><nazwa>&f;&f;&f;&f;</nazwa><rozmiar x=\"1\" y=\"1\"/></dokument>",
    };
    for (const std::string &xml : cases)
        EXPECT_THROW(ReadTemplate(xml), XmlError) << xml;
}

// Every text of the model, to look for text that came from another file.
std::string ModelTexts(const TDokDokument &doc)
{
    // Every text of formats and fields is joined, skipping empty slots, so the marker can be found
    // wherever it lands.
    std::string texts = doc.nazwa;
    for (int f = 0; f < doc.formaty.Count(); ++f) {
        if (const TDokFormat *format = doc.formaty.At(f))
            texts += "|" + format->nazwa + "|" + format->czcionka;
    }
    for (int s = 0; s < doc.LiczbaStron(); ++s) {
        const TDokStrona *strona = doc.Strona(s);
        for (int p = 0; strona && p < strona->Count(); ++p) {
            if (const TDokPole *pole = strona->Pole(p))
                texts += "|" + pole->nazwa + "|" + pole->zakres + "|" + pole->obraz + "|" + pole->tekst + "|" +
                    pole->format + "|" + pole->edycja;
        }
    }
    return texts;
}

TEST(TemplateReader, NeverReadsOtherFilesNorReachesTheNetwork)
{
    TempEnv env;
    // The reader must open no file in this folder; OpenWatch records any that are opened there.
    const QString outside = env.file("outside");
    QDir().mkpath(outside);
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    };
    // The marker TAJNE appears in the model only if an outside file or declaration was used.
    write(outside + "/secret.txt", "TAJNE");
    // Read, it would make the field below an edit field "TAJNE".
    write(outside + "/evil.dtd", "<!ATTLIST edit edycja CDATA \"TAJNE\"><!ENTITY e \"TAJNE\">");
    write(outside + "/foreign.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
    const QByteArray secret = (outside + "/secret.txt").toUtf8();
    const QByteArray dtd = (outside + "/evil.dtd").toUtf8();
    // A local listener that counts connections, so any network fetch during loading shows up.
    hostile_xml::SilentListener listener;
    ASSERT_NE(listener.port(), 0);

    // Builds a valid template with a chosen prolog, name, root attributes and elements after the
    // page. The edit field deliberately has no edycja of its own.
    const auto document = [](const QByteArray &prolog, const QByteArray &name,
                              const QByteArray &rootAttributes = {}, const QByteArray &extra = {}) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prolog + "<dokument" + rootAttributes + "><nazwa>" +
            name + "</nazwa><rozmiar x=\"2100\" y=\"2970\"/><strona numer=\"0\"><pole nazwa=\"p\">"
                   "<pozycja x=\"1\" y=\"1\"/><rozmiar x=\"1\" y=\"1\"/><edit format=\"f\">tekst</edit></pole></strona>" +
            extra + "</dokument>";
    };
    const QByteArray xsi = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    // Loads must load without the marker, Refused must throw, LoadsOrRefused may do either but
    // never with the marker, and LoadsWithMarker must load with it.
    enum Outcome { Loads, Refused, LoadsOrRefused, LoadsWithMarker };
    const struct
    {
        const char *name;
        QByteArray xml;
        Outcome outcome;
    } cases[] = {
        // The marker shows when a declaration is applied: the check below can fail.
        {"declarations of its own", document("<!DOCTYPE dokument [<!ATTLIST edit edycja CDATA \"TAJNE\">]>", "Wzór"),
            LoadsWithMarker},
        {"entity from a file", document("<!DOCTYPE dokument [<!ENTITY x SYSTEM \"" + secret + "\">]>", "&x;"),
            LoadsOrRefused},
        {"entity from a file URL",
            document("<!DOCTYPE dokument [<!ENTITY x SYSTEM \"file://" + secret + "\">]>", "&x;"), LoadsOrRefused},
        {"entity from the network",
            document("<!DOCTYPE dokument [<!ENTITY x SYSTEM \"" + listener.url("x") + "\">]>", "&x;"),
            LoadsOrRefused},
        {"external DTD", document("<!DOCTYPE dokument SYSTEM \"" + dtd + "\">", "Wzór"), Loads},
        {"entity of an external DTD", document("<!DOCTYPE dokument SYSTEM \"" + dtd + "\">", "&e;"),
            LoadsOrRefused},
        {"DTD through a parameter entity",
            document("<!DOCTYPE dokument [<!ENTITY % p SYSTEM \"" + dtd + "\"> %p;]>", "Wzór"), Loads},
        {"DTD from the network", document("<!DOCTYPE dokument SYSTEM \"" + listener.url("evil.dtd") + "\">", "Wzór"),
            Loads},
        {"schema locations", document("", "Wzór",
            xsi + " xsi:noNamespaceSchemaLocation=\"" + outside.toUtf8() + "/foreign.xsd\" xsi:schemaLocation=\"urn:x " +
                listener.url("s.xsd") + "\""), Loads},
        {"schema from the network",
            document("", "Wzór", xsi + " xsi:noNamespaceSchemaLocation=\"" + listener.url("s.xsd") + "\""), Loads},
        {"billion laughs", document(hostile_xml::BillionLaughsDoctype("dokument"), "&l9;"), Refused},
        {"nested far too deep", document("", "Wzór", {}, hostile_xml::Nested(200000)), Refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites the same file, and the watch is made fresh for each one.
        write(env.file("wzor.xml"), c.xml);
        hostile_xml::OpenWatch watch(outside);
        std::unique_ptr<TDokDokument> doc;
        bool refused = false;
        const int connections = listener.connectionsDuring([&] {
            try {
                doc = LoadTemplateFile(env.file("wzor.xml"));
            } catch (const XmlError &) {
                refused = true;
            }
        });
        // Whatever the outcome, nothing may connect or open outside files, and exactly one of a
        // document or a refusal must result.
        EXPECT_EQ(connections, 0);
        EXPECT_TRUE(watch.opened().isEmpty());
        ASSERT_EQ(doc == nullptr, refused) << "neither a template nor its failure";
        if (c.outcome == Refused) {
            EXPECT_TRUE(refused);
        }
        if (c.outcome == Loads || c.outcome == LoadsWithMarker) {
            ASSERT_FALSE(refused);
            // The readable name shows that the prolog did not disturb the rest of the document.
            EXPECT_EQ(doc->nazwa, ToWin1250(QString::fromUtf8("Wzór")));
        }
        if (doc) {
            // Only the internal ATTLIST case may carry the marker. This proves the search would
            // see it if an outside declaration were applied.
            EXPECT_EQ(ModelTexts(*doc).find("TAJNE") != std::string::npos, c.outcome == LoadsWithMarker)
                << ModelTexts(*doc);
        }
    }
}

TEST(TemplateReader, CraftedCountsThatWouldStallDrawingDropTheField)
{
    // Counts of 2000000000 drop their fields, while a negative rozstaw is kept.
    const auto doc = Read(Template(Page(Field("", R"(<memo format="f" linijek="2000000000"/>)")
        + Field("", R"(<circle grubosc="1" rozstaw="2000000000"/>)")
        + Field("", R"(<circle grubosc="1" rozstaw="-4"/>)"))));
    EXPECT_EQ(doc->Strona(0)->Pole(0), nullptr);
    EXPECT_EQ(doc->Strona(0)->Pole(1), nullptr);
    EXPECT_EQ(doc->Strona(0)->Pole(2)->rozstaw, -4); // drawn as a plain ellipse
}

TEST(TemplateFormats, FirstNameWinsAndOverridesHideTemplateFormats)
{
    // Two formats share a name. The first, at 14 points, is the one found, and the lookup is
    // case-sensitive.
    const auto doc = Read(Template(std::string(FormatNazwisko) +
        R"(<format nazwa="nazwisko"><czcionka rozmiar="20" pogrub="false" pochyl="false" podkresl="false">Arial</czcionka><odstep>0</odstep></format>)"));
    EXPECT_EQ(doc->formaty.Find("nazwisko")->rozmiar, 14);
    EXPECT_EQ(doc->formaty.Find("Nazwisko"), nullptr);

    TDokFormat own;
    own.nazwa = "nazwisko";
    own.rozmiar = 9;
    // An empty slot finds nothing. A list with a null entry skips that entry and returns the
    // matching format.
    TFormatOverrideSlot primary;
    EXPECT_EQ(primary.Find("nazwisko"), nullptr);
    primary.SetList({nullptr, &own});
    EXPECT_EQ(primary.Find("nazwisko"), &own);

    int loads = 0;
    TFormatOverrideSlot secondary;
    // The loader runs only on the first lookup and once for several lookups, whether or not the
    // name is found.
    secondary.SetLoader([&] {
        ++loads;
        std::vector<std::unique_ptr<TDokFormat>> formats;
        formats.push_back(std::make_unique<TDokFormat>());
        formats.back()->nazwa = "oceny";
        return formats;
    });
    EXPECT_EQ(loads, 0); // loaded on the first lookup, not before
    EXPECT_NE(secondary.Find("oceny"), nullptr);
    EXPECT_EQ(secondary.Find("inne"), nullptr);
    EXPECT_EQ(loads, 1);
    // After Clear, the name loaded earlier is no longer found.
    secondary.Clear();
    EXPECT_EQ(secondary.Find("oceny"), nullptr);
}

TEST(TemplateSets, FallsBackToTheFirstSetWhenTheChosenFileIsMissing)
{
    TempEnv env;
    const QString folder = env.path() + "/";
    // Only the files' existence matters; they are created empty.
    QFile(folder + TemplateFileName(0)).open(QIODevice::WriteOnly);
    // A set whose file is missing, and numbers out of range such as 7 or -1, give set 0; set 1 is
    // chosen once its file exists.
    EXPECT_EQ(ChooseTemplateSet(folder, 1), 0);
    EXPECT_EQ(ChooseTemplateSet(folder, 7), 0);
    QFile(folder + TemplateFileName(1)).open(QIODevice::WriteOnly);
    EXPECT_EQ(ChooseTemplateSet(folder, 1), 1);
    EXPECT_EQ(ChooseTemplateSet(folder, -1), 0);
    EXPECT_EQ(TemplateDisplayName(1), QStringLiteral("Wzór szkolny"));
}
