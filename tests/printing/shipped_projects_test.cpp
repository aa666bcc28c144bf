// The six report projects that ship beside the program: each opens, offers
// the reports, parameters, named components and connections the program
// uses, and every report prints the example class without a text running
// off its page or out of its box.

#include "MessageRecorder.h"
#include "PrintingTestApp.h"
#include "TempEnv.h"

#include "core/Support.h"
#include "group/Group.h"
#include "printing/OtworzProjektRaportow.h"
#include "printing/TRvProject.h"
#include "printing/TextMeasure.h"
#include "printing/connections/GroupReportFeed.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// This path is relative to ProgramFolder().
const QString ExampleGroup = QStringLiteral("examples/Przykładowa klasa 2b.wdn");

// Collects the connection of each detail band on each page; other band kinds are skipped. A report
// without a data area gives an empty set.
QSet<QString> Connections(const ReportDefinition &report)
{
    QSet<QString> names;
    for (const ReportPage &page : report.pages)
        for (const ReportBand &band : page.bands)
            if (band.kind == BandKind::Detail)
                names.insert(band.connection);
    return names;
}

// Records one failure per parameter not in allowed, naming the report and the parameter. A report
// with no parameters passes.
void ExpectParametersAmong(const ReportDefinition &report, const QSet<QString> &allowed)
{
    for (const QString &parameter : report.parameters)
        EXPECT_TRUE(allowed.contains(parameter)) << report.fullName.toStdString() << ": " << parameter.toStdString();
}

class ShippedProjects : public ::testing::Test
{
protected:
    void SetUp() override { PrintingTestApp(); }

    // Each call replaces the previous project, so the returned reference is valid only until the
    // next open. Any message box shown while opening counts as a failure for a shipped project.
    TRvProject &open(const QString &fileName)
    {
        m_project = std::make_unique<TRvProject>(fileName);
        MessageRecorder messages;
        EXPECT_TRUE(OtworzProjektRaportow(*m_project));
        EXPECT_TRUE(messages.shown.isEmpty());
        return *m_project;
    }

    std::unique_ptr<TRvProject> m_project;
};

} // namespace

TEST_F(ShippedProjects, OfferWhatTheProgramAsksFor)
{
    {
        TRvProject &p = open("raporty.rav");
        ASSERT_NE(p.currentReport(), nullptr);
        EXPECT_TRUE(p.parameterNames().contains("tresc"));
        ReportPage *page = p.findPage(p.reportName() + ".Page1");
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->findComponent("TrescRaportu"), nullptr);
        EXPECT_EQ(page->findComponent("TrescRaportu")->kind, ComponentKind::Memo);
        ASSERT_NE(page->findComponent("Ramka"), nullptr);
        EXPECT_EQ(page->findComponent("Ramka")->kind, ComponentKind::Rectangle);
    }
    {
        TRvProject &p = open("arkusze.rav");
        // The category argument narrows the list to sheets in "sp", and the test needs at least
        // three of them.
        const QStringList sheets = p.reportFullNames("sp");
        EXPECT_GE(sheets.size(), 3);
        ASSERT_NE(p.findComponent("GPgFonty.UserFont"), nullptr);
        EXPECT_EQ(p.findComponent("GPgFonty.UserFont")->kind, ComponentKind::FontHolder);
        const QSet<QString> controls = {"rok_szkolny", "klasa", "nr_dziennika", "religia", "uchwala_rady",
            "data_i_podpis", "opuszczone_ogolem", "nieusprawiedliwionych", "zachowanie", "edukacja_wczesnoszkolna",
            "dod_edukacyjne", "szczeg_osiag", "ksztalc_zintegr", "SeriaImieNazwisko"};
        for (const QString &sheet : sheets) {
            ASSERT_TRUE(p.selectReport(sheet));
            ExpectParametersAmong(*p.currentReport(), controls);
            EXPECT_TRUE(p.parameterNames().contains("SeriaImieNazwisko"));
        }
    }
    {
        TRvProject &p = open("dane_osobowe.rav");
        ASSERT_NE(p.currentReport(), nullptr);
        EXPECT_EQ(Connections(*p.currentReport()), QSet<QString>({"RvDaneOsoboweA", "RvDaneOsoboweB"}));
    }
    {
        TRvProject &p = open("dane_uczniów.rav");
        EXPECT_GE(p.reportFullNames("Dane uczniów").size(), 4);
        for (const ReportDefinition &report : p.reports()) {
            ExpectParametersAmong(report, {"Nazwa grupy", "Tytuł listy"});
            EXPECT_EQ(Connections(report), QSet<QString>({"RvUczniowie"}));
        }
    }
    {
        TRvProject &p = open("dane_uczniów_pola.rav");
        ASSERT_TRUE(p.selectReport("Lista uczniów z wyborem pól"));
        ExpectParametersAmong(*p.currentReport(), {"Tytuł listy"});
        EXPECT_EQ(Connections(*p.currentReport()), QSet<QString>({"RvUczniowiePola"}));
    }
    {
        TRvProject &p = open("statystyka.rav");
        EXPECT_GE(p.reports().size(), 1u);
        for (const ReportDefinition &report : p.reports()) {
            ExpectParametersAmong(report, {"Oceniany", "Oceniający", "Ocena"});
            EXPECT_EQ(Connections(report), QSet<QString>({"RvStatystyka"}));
            EXPECT_FALSE(report.description.isEmpty());
        }
    }
}

// Every report of every shipped project is fed the first student and first assessment and laid
// out. Each op must lie on its sheet, and each text must fit its box width.
TEST_F(ShippedProjects, EveryReportPrintsTheExampleClassInsideItsPages)
{
    const std::unique_ptr<TWerdana> group = LoadGroupFile(ProgramFolder() + ExampleGroup);
    ASSERT_FALSE(group->students.empty());
    ASSERT_FALSE(group->assessments.empty());
    const TOcena *assessment = group->assessments.front().get();
    const TUczen *student = group->students.front().get();
    TextMeasure measure;
    for (const char *file : {"raporty.rav", "arkusze.rav", "dane_osobowe.rav", "dane_uczniów.rav",
             "dane_uczniów_pola.rav", "statystyka.rav"}) {
        TRvProject &p = open(QString::fromUtf8(file));
        for (const QString &name : p.reportFullNames()) {
            SCOPED_TRACE(QString("%1: %2").arg(file, name).toStdString());
            ASSERT_TRUE(p.selectReport(name));
            GroupReportFeed feed(*group, assessment, student);
            feed.feed(p);
            // A report that takes tresc but was left with it empty gets 150 repeated paragraphs,
            // so its memo lays out long content.
            if (p.parameterNames().contains("tresc") && p.parameter("tresc").isEmpty())
                p.setParameter("tresc", QString("Zestawienie ocen ucznia, akapit próbny o kilku słowach.\r\n").repeated(150));
            ReportDocument document;
            ASSERT_TRUE(p.layoutInto(document));
            ASSERT_GE(document.pageCount(), 1);
            int texts = 0;
            for (const RecordedPage &page : document.pages) {
                const QRectF sheet(QPointF(0, 0), page.size);
                for (const PageOp &op : page.ops) {
                    // For a line, only its two end points must lie on the sheet. Every other op
                    // needs its whole rect inside the sheet.
                    if (op.kind == PageOp::Kind::Line) {
                        EXPECT_TRUE(sheet.contains(op.rect.topLeft()) && sheet.contains(op.rect.bottomRight()));
                    } else {
                        EXPECT_TRUE(sheet.contains(op.rect)) << op.text.toStdString() << " at " << op.rect.top();
                    }
                    if (op.kind != PageOp::Kind::Text)
                        continue;
                    ++texts;
                    // The measured width may exceed the box by at most 0.5 of its units.
                    EXPECT_LE(measure.textWidth(op.text, op.font), op.rect.width() + 0.5) << op.text.toStdString();
                }
            }
            // More than three texts are required, so a report that lays out almost nothing fails.
            EXPECT_GT(texts, 3);
        }
    }
}

// With summaryFrame on, Ramka is visible at (20,20,170,257), and the memo is inset by 1 on each
// side. That gives (21,21), width 170 − 2 = 168 and height 257 − 2 = 255.
TEST_F(ShippedProjects, SummaryAreaAndFrameArePlacedAsTheTeacherChose)
{
    const std::unique_ptr<TWerdana> group = LoadGroupFile(ProgramFolder() + ExampleGroup);
    TRvProject &p = open("raporty.rav");
    GroupReportFeed feed(*group, group->assessments.front().get(), group->students.front().get());
    feed.summaryFrame = true;
    feed.feed(p);
    ReportPage *page = p.findPage(p.reportName() + ".Page1");
    const ReportComponent *frame = page->findComponent("Ramka");
    const ReportComponent *memo = page->findComponent("TrescRaportu");
    EXPECT_TRUE(frame->visible);
    EXPECT_EQ(frame->rect, QRectF(20, 20, 170, 257));
    EXPECT_EQ(memo->rect, QRectF(21, 21, 168, 255));
}

// The page here is not named Page1 and has neither Ramka nor TrescRaportu. The feed must cope, and
// the memo's text is still laid out at (10,10).
TEST_F(ShippedProjects, SummaryWithoutFrameOrMemoStillPrints)
{
    TempEnv env;
    QFile file(env.file("raporty.rav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<report-project version=\"1\"><report name=\"Z\"><page name=\"Inna\" width=\"210\" height=\"297\">"
               "<memo left=\"10\" top=\"10\" width=\"100\" height=\"10\" parameter=\"tresc\"/></page></report></report-project>");
    file.close();
    TRvProject p("raporty.rav");
    ASSERT_TRUE(OtworzProjektRaportow(p, env.path()));
    TWerdana group;
    // An empty group with a null assessment and null student is accepted by the feed.
    GroupReportFeed feed(group, nullptr, nullptr);
    feed.feed(p);
    p.setParameter("tresc", "Treść");
    ReportDocument document;
    ASSERT_TRUE(p.layoutInto(document));
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.pages[0].ops[0].rect.topLeft(), QPointF(10, 10));
}

// A missing file and a broken file each give the same single message, and the project stays closed
// with no reports. The broken file's name must appear in the log.
TEST(OtworzProjektRaportow, FailureIsReportedAndTheProjectStaysClosed)
{
    TempEnv env;
    InitSupport();
    QFile broken(env.file("zepsuty.rav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<report-project version=\"1\"><report/>");
    broken.close();
    for (const char *name : {"brak.rav", "zepsuty.rav"}) {
        SCOPED_TRACE(name);
        MessageRecorder messages;
        TRvProject project(QString::fromUtf8(name));
        // The folder is passed with a trailing '/'.
        EXPECT_FALSE(OtworzProjektRaportow(project, env.path() + '/'));
        EXPECT_FALSE(project.isOpen());
        EXPECT_TRUE(project.reportFullNames().isEmpty());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].caption, "Błąd otwarcia pliku");
        EXPECT_EQ(messages.shown[0].text, "Nie można otworzyć wzoru szablonów druków. Zainstaluj program ponownie.");
    }
    // The log is read after both cases, so it holds what both failed opens wrote.
    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("zepsuty.rav")) << text.toStdString();
}
