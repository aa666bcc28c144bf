// Reading report projects: what a good project gives the program, broken
// projects refused as a whole, and hostile files that must read nothing
// else.

#include "HostileXml.h"
#include "PrintingTestApp.h"
#include "ReportFixtures.h"
#include "TempEnv.h"

#include "core/Errors.h"
#include "printing/ReportReader.h"
#include "printing/TRvProject.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace werdana;

// One project with a global font page and a report that uses every component kind the reader
// accepts, read once and then checked field by field.
TEST(ReportReader, ReadsReportsWithTheirNamesParametersAndComponents)
{
    // The memo's font-ref names the font holder as the global page's name, a dot, then the
    // holder's name. The line gives its two ends as x1, y1, x2, y2 instead of left, top, width and
    // height.
    const ReportProjectData data = ReadProject(QStringLiteral(
        "<global-page name=\"GPgFonty\"><font-holder name=\"UserFont\" font=\"Times New Roman\" size=\"12\" style=\"bold italic\"/></global-page>"
        "<report name=\"Lista\" full-name=\"Lista uczniów\"><category>Dane uczniów</category><category>sp</category>"
        "<description>Opis listy</description><parameter name=\"Tytuł listy\"/><parameter name=\"Nazwa grupy\"/>"
        "<page name=\"Lista.Page1\" width=\"210\" height=\"297\">"
        "<text name=\"T\" left=\"10\" top=\"10\" width=\"100\" height=\"5\" align=\"center\" color=\"#112233\">{Tytuł listy}</text>"
        "<memo name=\"TrescRaportu\" left=\"20\" top=\"20\" width=\"170\" height=\"257\" parameter=\"tresc\" flow=\"true\" font-ref=\"GPgFonty.UserFont\"/>"
        "<rect name=\"Ramka\" left=\"20\" top=\"20\" width=\"170\" height=\"257\" visible=\"false\" fill=\"#eeeeee\"/>"
        "<line x1=\"0\" y1=\"1\" x2=\"200\" y2=\"1\" line-width=\"0.5\"/>"
        "<picture name=\"Godlo\" file=\"godlo.png\" left=\"1\" top=\"1\" width=\"10\" height=\"10\"/>"
        "<data-area left=\"15\" top=\"30\" width=\"180\" height=\"250\">"
        "<band kind=\"page-header\" height=\"8\"><text left=\"0\" top=\"0\" width=\"20\" height=\"5\">Lp.</text></band>"
        "<band kind=\"detail\" connection=\"RvUczniowie\" height=\"7\"><text left=\"0\" top=\"0\" width=\"20\" height=\"5\">{Lp}</text></band>"
        "</data-area></page></report>"));
    ASSERT_EQ(data.reports.size(), 1u);
    const ReportDefinition &r = data.reports[0];
    EXPECT_EQ(r.name, "Lista");
    EXPECT_EQ(r.fullName, "Lista uczniów");
    EXPECT_EQ(r.categories, QStringList({"Dane uczniów", "sp"}));
    EXPECT_EQ(r.description, "Opis listy");
    EXPECT_EQ(r.parameters, QStringList({"Tytuł listy", "Nazwa grupy"}));
    ASSERT_EQ(r.pages.size(), 1u);
    const ReportPage &page = r.pages[0];
    // The five components are the text, memo, rect, line and picture, in file order. The two bands
    // inside data-area are not components; they are kept in page.bands.
    ASSERT_EQ(page.components.size(), 5u);
    EXPECT_EQ(page.components[0].align, TextAlignment::Center);
    EXPECT_EQ(page.components[0].font.color, QColor("#112233"));
    EXPECT_TRUE(page.components[1].flow);
    EXPECT_EQ(page.components[1].parameter, "tresc");
    EXPECT_FALSE(page.components[2].visible);
    // The line from (0,1) to (200,1) is stored as a rect whose bottom-right corner is its second
    // end point.
    EXPECT_EQ(page.components[3].rect.bottomRight(), QPointF(200, 1));
    ASSERT_TRUE(page.hasDataArea);
    ASSERT_EQ(page.bands.size(), 2u);
    EXPECT_EQ(page.bands[1].kind, BandKind::Detail);
    EXPECT_EQ(page.bands[1].connection, "RvUczniowie");
    ASSERT_EQ(data.globalPages.size(), 1u);
    // The holder's style "bold italic" makes the font bold, and its size attribute becomes
    // pointSize.
    EXPECT_TRUE(data.globalPages[0].components[0].font.bold);
    EXPECT_EQ(data.globalPages[0].components[0].font.pointSize, 12);
}

// ReadReportProject must throw XmlError on every case, so a broken project is refused whole and
// never read in part.
TEST(ReportReader, RefusesBrokenProjects)
{
    // A small, valid text component. It is repeated 20001 times below, which the reader must
    // refuse as too many components.
    const QString text = QStringLiteral("<text left=\"0\" top=\"0\" width=\"10\" height=\"5\">x</text>");
    // name labels the case in the failure trace; xml is the whole input handed to the reader.
    const struct
    {
        const char *name;
        std::string xml;
    } cases[] = {
        {"not XML", "to nie jest projekt"},
        {"another root", "<?xml version=\"1.0\"?><dokument/>"},
        {"no version", "<?xml version=\"1.0\"?><report-project/>"},
        {"future version", "<?xml version=\"1.0\"?><report-project version=\"2\"/>"},
        {"report without a name", ProjectXml("<report><page name=\"p\" width=\"210\" height=\"297\"/></report>")},
        {"report without a page", ProjectXml("<report name=\"r\"/>")},
        {"unknown element", ProjectXml(ReportXml("r", "<table/>"))},
        {"page too small", ProjectXml("<report name=\"r\"><page name=\"p\" width=\"1\" height=\"297\"/></report>")},
        {"measure not a number", ProjectXml(ReportXml("r", "<text left=\"abc\" top=\"0\" width=\"10\" height=\"5\"/>"))},
        {"measure infinite", ProjectXml(ReportXml("r", "<text left=\"inf\" top=\"0\" width=\"10\" height=\"5\"/>"))},
        {"negative width", ProjectXml(ReportXml("r", "<rect left=\"0\" top=\"0\" width=\"-5\" height=\"5\"/>"))},
        {"font size 0", ProjectXml(ReportXml("r", "<text left=\"0\" top=\"0\" width=\"10\" height=\"5\" size=\"0\"/>"))},
        {"unknown style", ProjectXml(ReportXml("r", "<text left=\"0\" top=\"0\" width=\"10\" height=\"5\" style=\"blink\"/>"))},
        {"bad colour", ProjectXml(ReportXml("r", "<rect left=\"0\" top=\"0\" width=\"5\" height=\"5\" fill=\"red\"/>"))},
        {"bad flag", ProjectXml(ReportXml("r", "<rect left=\"0\" top=\"0\" width=\"5\" height=\"5\" visible=\"yes\"/>"))},
        {"picture outside the folder",
            ProjectXml(ReportXml("r", "<picture file=\"../../etc/passwd\" left=\"0\" top=\"0\" width=\"5\" height=\"5\"/>"))},
        {"picture by absolute path",
            ProjectXml(ReportXml("r", "<picture file=\"/etc/passwd\" left=\"0\" top=\"0\" width=\"5\" height=\"5\"/>"))},
        {"detail band without connection",
            ProjectXml(ReportXml("r", "<data-area left=\"0\" top=\"0\" width=\"100\" height=\"100\"><band kind=\"detail\" height=\"5\"/></data-area>"))},
        {"unknown band kind",
            ProjectXml(ReportXml("r", "<data-area left=\"0\" top=\"0\" width=\"100\" height=\"100\"><band kind=\"x\" height=\"5\"/></data-area>"))},
        {"second data area",
            ProjectXml(ReportXml("r", "<data-area left=\"0\" top=\"0\" width=\"1\" height=\"1\"/><data-area left=\"0\" top=\"0\" width=\"1\" height=\"1\"/>"))},
        {"font holder without a name", ProjectXml("<global-page name=\"G\"><font-holder/></global-page>")},
        {"too many components", ProjectXml(ReportXml("r", text.repeated(20001)))},
    };
    // SCOPED_TRACE adds the case name to any failure inside the loop, so a failing case can be
    // found in the output.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ReadReportProject(c.xml), XmlError);
    }
}

// Four hostile prologs and one very deep nesting are each written as a project file and opened
// through TRvProject. None of them may connect to the listener, open anything in the outside
// folder, or put the secret text into a report's full name.
TEST(ReportReader, HostileProjectsReadNothingElse)
{
    PrintingTestApp();
    TempEnv env;
    // The only way a project could name the secret file is through an entity, so any open of it
    // shows that an external entity was resolved.
    const QString outside = env.file("outside");
    QDir().mkpath(outside);
    QFile secret(outside + "/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TAJNE");
    secret.close();
    // The listener accepts connections on a local port and never answers. Port 0 would mean it is
    // not listening, and then a count of zero connections would prove nothing.
    hostile_xml::SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    // project wraps a prolog and a title into a complete file. The title goes into the full-name
    // attribute, so an expanded entity would appear in the report's full name.
    const auto project = [](const QByteArray &prolog, const QByteArray &title) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prolog +
            "<report-project version=\"1\"><report name=\"r\" full-name=\"" + title +
            "\"><page name=\"r.Page1\" width=\"210\" height=\"297\"/></report></report-project>";
    };
    const QByteArray secretPath = (outside + "/secret.txt").toUtf8();
    // The cases, in order: an entity reading the secret file, an entity fetched from the listener,
    // an external DTD on the listener, the BillionLaughsDoctype expansion referenced as &l9;, and
    // 100000 nested elements.
    const QByteArray cases[] = {
        project("<!DOCTYPE report-project [<!ENTITY x SYSTEM \"" + secretPath + "\">]>", "&x;"),
        project("<!DOCTYPE report-project [<!ENTITY x SYSTEM \"" + listener.url("x") + "\">]>", "&x;"),
        project("<!DOCTYPE report-project SYSTEM \"" + listener.url("p.dtd") + "\">", "T"),
        project(hostile_xml::BillionLaughsDoctype("report-project"), "&l9;"),
        "<?xml version=\"1.0\"?>" + hostile_xml::Nested(100000),
    };
    for (const QByteArray &xml : cases) {
        QFile file(env.file("projekt.rav"));
        // Truncate makes each case replace all bytes of the previous one in the same file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        // The watch starts after the file is written, so only opens that happen while the project
        // is read are recorded.
        hostile_xml::OpenWatch watch(outside);
        TRvProject rav;
        // connectionsDuring counts connections made while the lambda runs. A WerdanaError is
        // caught because refusing the file is an accepted outcome.
        const int connections = listener.connectionsDuring([&] {
            try {
                rav.open(env.file("projekt.rav"));
            } catch (const WerdanaError &) {
            }
        });
        EXPECT_EQ(connections, 0);
        EXPECT_TRUE(watch.opened().isEmpty());
        // A project may also open with the entity dropped. In that case the joined full names must
        // not contain the secret text.
        if (rav.isOpen()) {
            EXPECT_FALSE(rav.reportFullNames().join(' ').contains("TAJNE"));
        }
    }
}

// A file one byte over the size limit is refused with StreamReadError, and a missing file gets the
// same error.
TEST(ReportReader, TooLargeFileIsRefusedBeforeReading)
{
    TempEnv env;
    QFile file(env.file("duzy.rav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize grows the file to MaxReportProjectFileSize + 1 bytes without writing any content.
    file.resize(MaxReportProjectFileSize + 1);
    file.close();
    EXPECT_THROW(LoadReportProjectFile(env.file("duzy.rav")), StreamReadError);
    EXPECT_THROW(LoadReportProjectFile(env.file("brak.rav")), StreamReadError);
}
