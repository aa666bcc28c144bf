/*
 * Tests loading and saving XML through the Xerces-based Xml layer. It covers round trips that keep
 * the encoding, text and white space; documents built in code; errors while loading and saving;
 * and validation against a schema file taken from a given folder. It also checks that nothing a
 * document names outside that folder is read: external entities, DTDs, URLs or schema locations.
 * The XmlFiles fixture writes our schema into the TempEnv and the files a document may name into
 * an 'outside' folder. OpenWatch reports any opens there and SilentListener counts network
 * connections, so a test can show nothing was fetched.
 */
#include "core/Errors.h"
#include "core/Xml.h"

#include "HostileXml.h"
#include "TempEnv.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace werdana;
using hostile_xml::OpenWatch;
using hostile_xml::SilentListener;

namespace {

// DANE holds any number of UCZEN, each needing a nazwisko attribute. Nothing else is allowed, and
// the invalid cases of the validation test rely on that.
const QByteArray tinySchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="DANE">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="UCZEN" minOccurs="0" maxOccurs="unbounded">
          <xs:complexType>
            <xs:attribute name="nazwisko" type="xs:string" use="required"/>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// Accepts anything below DANE: used as the schema a hostile file names.
const QByteArray permissiveSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="DANE"><xs:complexType><xs:sequence>
    <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

class XmlFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(outside());
        // The schema sits in the env root as sou1_00.xsd. A validated load given this folder must
        // find it there.
        WriteTestFile(env.file("sou1_00.xsd"), tinySchema);
        WriteTestFile(outside() + "/secret.txt", "TAJNE");
        // evil.dtd would add a wyciek attribute and an entity holding TAJNE. Either one showing up
        // in a loaded document would prove the file was read.
        WriteTestFile(outside() + "/evil.dtd", "<!ATTLIST DANE wyciek CDATA \"tak\"><!ENTITY e \"TAJNE\">");
        WriteTestFile(outside() + "/foreign.xsd", permissiveSchema);
    }

    // Files a document may name but must never be read.
    QString outside() const { return env.file("outside"); }

    TempEnv env;
};

} // namespace

TEST_F(XmlFiles, RoundTripKeepsEncodingTextAndWhiteSpace)
{
    // The attribute is Windows-1250 bytes. The content also has padded text, a comment, predefined
    // entities and a character reference, and each must come through a save and a reload.
    const QByteArray source = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                              "<DOKUMENT nazwa=\"Wz\xf3r \xbf\xf3\xb3ty\">\n"
                              "  <POLE>  dwie spacje  </POLE>\n"
                              "  <!-- komentarz -->\n"
                              "  <POLE>a &amp; b &lt;c&gt; &#x141;</POLE>\n"
                              "</DOKUMENT>\n";
    WriteTestFile(env.file("wzor.xml"), source);

    XmlDocument loaded = LoadXml(env.file("wzor.xml"));
    EXPECT_EQ(loaded.Encoding(), "windows-1250");
    ASSERT_TRUE(SaveXml(loaded, env.file("kopia.xml")));
    const QByteArray saved = ReadTestFile(env.file("kopia.xml"));
    EXPECT_TRUE(saved.contains("encoding=\"windows-1250\"")) << saved.constData();
    // The save writes in the document's own encoding, so the attribute's bytes come back unchanged
    // instead of as UTF-8.
    EXPECT_TRUE(saved.contains("Wz\xf3r \xbf\xf3\xb3ty")) << "texts stay Windows-1250 bytes";

    XmlDocument again = LoadXml(env.file("kopia.xml"));
    const xercesc::DOMElement *root = again.Root();
    EXPECT_EQ(ElementName(root), "DOKUMENT");
    EXPECT_EQ(Attribute(root, "nazwa"), QString::fromUtf8("Wzór żółty"));
    const xercesc::DOMElement *first = FirstChildElement(root, "POLE");
    // NextSiblingElement with a name steps over the comment and the white-space text between the
    // two POLE elements.
    const xercesc::DOMElement *second = NextSiblingElement(first, "POLE");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextContent(first), "  dwie spacje  ");
    EXPECT_EQ(TextContent(second), QString::fromUtf8("a & b <c> Ł"));
    EXPECT_EQ(NextSiblingElement(second), nullptr);
    // The white space between the elements is kept as text.
    EXPECT_EQ(XmlString(root->getFirstChild()->getNodeValue()), "\n  ");
}

TEST_F(XmlFiles, BuiltDocumentIsWrittenInItsEncoding)
{
    XmlDocument document = XmlDocument::Create("DANE", "windows-1250");
    xercesc::DOMElement *student = AppendElement(document.Root(), "UCZEN");
    SetAttribute(student, "nazwisko", QString::fromUtf8("Łęcka"));
    // An empty value must still be written as an attribute; the check after the reload tells it
    // apart from a missing one.
    SetAttribute(student, "imie2", "");
    SetTextContent(AppendElement(student, "UWAGI"), QString::fromUtf8("ż & €"));
    ASSERT_TRUE(SaveXml(document, env.file("eksport.xml")));

    const QByteArray bytes = ReadTestFile(env.file("eksport.xml"));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\""));
    EXPECT_TRUE(bytes.contains("nazwisko=\"\xa3\xea" "cka\""));
    EXPECT_TRUE(bytes.contains("imie2=\"\""));

    XmlDocument loaded = LoadXml(env.file("eksport.xml"));
    const xercesc::DOMElement *loadedStudent = FirstChildElement(loaded.Root());
    EXPECT_EQ(Attribute(loadedStudent, "nazwisko"), QString::fromUtf8("Łęcka"));
    // The empty attribute survives loading and counts as present, unlike imie, which was never
    // set.
    EXPECT_TRUE(HasAttribute(loadedStudent, "imie2"));
    EXPECT_FALSE(HasAttribute(loadedStudent, "imie"));
    EXPECT_EQ(TextContent(FirstChildElement(loadedStudent, "UWAGI")), QString::fromUtf8("ż & €"));
}

TEST_F(XmlFiles, LoadAndSaveFailures)
{
    try {
        LoadXmlFromMemory("<DANE>\n  <UCZEN>\n</DANE>", "zly.xml");
        FAIL() << "a malformed document loaded";
    } catch (const XmlError &e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(LoadXmlFromMemory("", "pusty.xml"), XmlError);
    // A byte order mark followed by garbage is rejected as XML, not read as text.
    EXPECT_THROW(LoadXmlFromMemory("\xff\xfe\x00garbage", "binarny"), XmlError);
    // A file that does not exist raises StreamReadError rather than XmlError.
    EXPECT_THROW(LoadXml(env.file("brak.xml")), StreamReadError);

    XmlDocument document = XmlDocument::Create("DANE");
    // A missing target folder raises StreamWriteError. A default-constructed document, on the next
    // line, has nothing to save and raises XmlError.
    EXPECT_THROW(SaveXml(document, env.file("brak/plik.xml")), StreamWriteError);
    EXPECT_THROW(SaveXml(XmlDocument(), env.file("nic.xml")), XmlError);
}

TEST_F(XmlFiles, ValidatedLoadChecksAgainstOurSchema)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        bool valid;
    };
    const Case cases[] = {
        {"valid", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<DANE>\n  <UCZEN nazwisko=\"\xa3\xb9ka\"/>\n</DANE>",
            true},
        {"missing attribute", "<DANE><UCZEN/></DANE>", false},
        {"unknown element", "<DANE><UCZEN nazwisko=\"A\"/><KLASA/></DANE>", false},
        {"wrong root", "<INNE><UCZEN nazwisko=\"A\"/></INNE>", false},
    };
    for (const Case &c : cases) {
        WriteTestFile(env.file("dane.sou"), c.content);
        if (c.valid) {
            // The third argument is the folder that holds the schema, and the root must be named
            // DANE.
            XmlDocument document = LoadXmlValidated(env.file("dane.sou"), "DANE", env.path());
            const xercesc::DOMElement *student = FirstChildElement(document.Root(), "UCZEN");
            EXPECT_EQ(Attribute(student, "nazwisko"), QString::fromUtf8("Łąka"));
            // The file declares no schema, yet after a validated load the root names sou1_00.xsd.
            EXPECT_EQ(Attribute(document.Root(), "xsi:noNamespaceSchemaLocation"), "sou1_00.xsd");
        } else {
            EXPECT_THROW(LoadXmlValidated(env.file("dane.sou"), "DANE", env.path()), XmlError) << c.name;
        }
    }
}

TEST_F(XmlFiles, ValidatedLoadNeedsTheSchemaFile)
{
    WriteTestFile(env.file("dane.sou"), "<DANE/>");
    // outside has no sou1_00.xsd at first, so validation fails. Next it gets a malformed one,
    // which fails too.
    EXPECT_THROW(LoadXmlValidated(env.file("dane.sou"), "DANE", outside()), XmlError);
    WriteTestFile(outside() + "/sou1_00.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><zle/>");
    EXPECT_THROW(LoadXmlValidated(env.file("dane.sou"), "DANE", outside()), XmlError);
}

TEST_F(XmlFiles, NothingTheFileNamesFromOutsideIsRead)
{
    const QString secret = outside() + "/secret.txt";
    const QString dtd = outside() + "/evil.dtd";
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    // Seven ways to name something outside: an absolute path, a relative path, a file URL, an
    // external DTD, a parameter entity, and two URLs on the listener.
    const QByteArray documents[] = {
        "<!DOCTYPE DANE [<!ENTITY x SYSTEM \"" + secret.toUtf8() + "\">]><DANE>&x;</DANE>",
        "<!DOCTYPE DANE [<!ENTITY x SYSTEM \"outside/secret.txt\">]><DANE>&x;</DANE>",
        "<!DOCTYPE DANE [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() + "\">]><DANE>&x;</DANE>",
        "<!DOCTYPE DANE SYSTEM \"" + dtd.toUtf8() + "\"><DANE/>",
        "<!DOCTYPE DANE [<!ENTITY % p SYSTEM \"" + dtd.toUtf8() + "\"> %p;]><DANE/>",
        "<!DOCTYPE DANE [<!ENTITY x SYSTEM \"" + listener.url("x") + "\">]><DANE>&x;</DANE>",
        "<!DOCTYPE DANE SYSTEM \"" + listener.url("evil.dtd") + "\"><DANE/>",
    };
    for (const QByteArray &content : documents) {
        WriteTestFile(env.file("wrogi.xml"), content);
        OpenWatch watch(outside());
        // Every document is tried once without validation and once with it.
        for (bool validated : {false, true}) {
            // Counts connections made to the listener while the lambda runs. Either result is
            // fine, a load or an XmlError, as long as nothing named was read.
            const int connections = listener.connectionsDuring([&] {
                try {
                    XmlDocument document = validated ? LoadXmlValidated(env.file("wrogi.xml"), "DANE", env.path())
                                                     : LoadXml(env.file("wrogi.xml"));
                    EXPECT_FALSE(TextContent(document.Root()).contains("TAJNE")) << content.constData();
                    EXPECT_FALSE(HasAttribute(document.Root(), "wyciek")) << content.constData();
                } catch (const XmlError &) {
                    // Refusing the document is as good as ignoring what it names.
                }
            });
            EXPECT_EQ(connections, 0) << content.constData();
        }
        // The watch covers both loads of this document and must show no opened file.
        EXPECT_TRUE(watch.opened().isEmpty()) << content.constData();
    }
}

TEST_F(XmlFiles, XercesWorksWithoutLoadingLibcurl)
{
    // libcurl would bring its TLS, LDAP and Kerberos libraries into every
    // program's start.
    const XmlDocument document = LoadXmlFromMemory("<DANE><UCZEN nazwisko=\"Nowak\"/></DANE>");
    EXPECT_EQ(ElementName(document.Root()), QStringLiteral("DANE"));
    // /proc/self/maps lists every file mapped into this process, the shared libraries among them.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libcurl"));
}

TEST_F(XmlFiles, ASchemaNamedByTheFileIsNeverUsed)
{
    // Valid by the permissive schema the file names, invalid by ours.
    const QByteArray content = "<DANE xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "xsi:noNamespaceSchemaLocation=\"outside/foreign.xsd\" "
                               "xsi:schemaLocation=\"urn:obcy outside/foreign.xsd\">"
                               "<OBCY xsi:noNamespaceSchemaLocation=\"" +
        (outside() + "/foreign.xsd").toUtf8() + "\"/></DANE>";
    WriteTestFile(env.file("wrogi.sou"), content);
    OpenWatch watch(outside());
    // Our schema has no OBCY, so a failed load shows the permissive schema the file names was not
    // used, and the watch shows it was not even opened.
    EXPECT_THROW(LoadXmlValidated(env.file("wrogi.sou"), "DANE", env.path()), XmlError);
    EXPECT_TRUE(watch.opened().isEmpty());
}

TEST_F(XmlFiles, EntityBombsAreRefused)
{
    // The entity l9 is referenced both in an attribute value and in the content.
    const QByteArray laughs = "<?xml version=\"1.0\"?>" + hostile_xml::BillionLaughsDoctype("DANE") +
        "<DANE a=\"&l9;\">&l9;</DANE>";

    // Fewer references than the expansion limit, to one large entity: the file
    // would still grow fortyfold.
    QByteArray blowup = "<!DOCTYPE DANE [<!ENTITY a \"" + QByteArray(256 * 1024, 'x') + "\">]><DANE>";
    // 40 references to a 262144-byte entity would expand to 10485760 characters.
    for (int i = 0; i < 40; ++i)
        blowup += "&a;";
    blowup += "</DANE>";

    // Below the old 64 KiB budget: a 60 KB entity referenced up to the
    // expansion limit grew a 60 KB file into 3.8 million characters.
    QByteArray justUnder = "<!DOCTYPE DANE [<!ENTITY a \"" + QByteArray(60000, 'x') + "\">]><DANE>";
    for (int i = 0; i < 64; ++i)
        justUnder += "&a;";
    justUnder += "</DANE>";

    EXPECT_THROW(LoadXmlFromMemory(laughs, "laughs"), XmlError);
    EXPECT_THROW(LoadXmlFromMemory(blowup, "blowup"), XmlError);
    EXPECT_THROW(LoadXmlFromMemory(justUnder, "justUnder"), XmlError);

    // Predefined entities and character references are not limited.
    QByteArray many = "<DANE>";
    // 20000 pairs of &amp; and &#322; expand to one character per reference, 40000 in all, and
    // must load without limit.
    for (int i = 0; i < 20000; ++i)
        many += "&amp;&#322;";
    many += "</DANE>";
    XmlDocument document = LoadXmlFromMemory(many, "many");
    EXPECT_EQ(TextContent(document.Root()).size(), 40000);
    // A few small entities of the document's own still work.
    XmlDocument small = LoadXmlFromMemory("<!DOCTYPE DANE [<!ENTITY s \"szko\xc5\x82\x61\">]><DANE>&s; &s;</DANE>");
    EXPECT_EQ(TextContent(small.Root()), QString::fromUtf8("szkoła szkoła"));
}
