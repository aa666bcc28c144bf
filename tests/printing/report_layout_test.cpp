// Laying reports out: parameters put in, bands repeated over the rows of
// their connection across sheets with headers and footers on each, long
// memos and tall rows continued on the next sheet, fonts taken from a font
// holder, and a run stopped midway.

#include "PrintingTestApp.h"
#include "ReportFixtures.h"
#include "TableConnection.h"
#include "TempEnv.h"

#include "printing/ReportLayout.h"
#include "printing/TRvProject.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Texts of the text steps on one sheet, in drawing order; the sheet index is not checked against
// pageCount.
QStringList Texts(const ReportDocument &document, int sheet)
{
    QStringList texts;
    for (const PageOp &op : document.pages[std::size_t(sheet)].ops)
        if (op.kind == PageOp::Kind::Text)
            texts.append(op.text);
    return texts;
}

QStringList AllTexts(const ReportDocument &document)
{
    QStringList texts;
    for (int i = 0; i < document.pageCount(); ++i)
        texts += Texts(document, i);
    return texts;
}

// Runs one report of the project. The run result is only EXPECTed, so the document is still
// returned for further checks after a failed run.
ReportDocument Layout(const ReportProjectData &data, LayoutInputs inputs, int report = 0)
{
    ReportDocument document;
    ReportLayout layout(data.reports[std::size_t(report)], data, std::move(inputs));
    EXPECT_TRUE(layout.run(document));
    return document;
}

// Builds a text element 5 mm high at left 0. extra is inserted raw as more attributes. Filling %3
// and %4 in one arg call keeps any "%" inside text from being substituted again.
QString Text(const QString &text, double top = 0, double width = 150, const QString &extra = QString())
{
    return QStringLiteral("<text left=\"0\" top=\"%1\" width=\"%2\" height=\"5\"%3>%4</text>")
        .arg(top)
        .arg(width)
        .arg(extra, text);
}

// Writes the project file from scratch; an ASSERT failure on open returns before anything is
// written.
void WriteProject(const QString &path, const QString &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(ProjectXml(body)));
}

class ReportLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { PrintingTestApp(); }
};

} // namespace

// Expected results: "{Nazwa grupy}" becomes 2b, the unknown "{brak}" becomes nothing, "{x|, numer
// %}" with x = 7 gives ", numer 7", "{y|, pusty %}" with y absent gives nothing, and the unclosed
// "{niedomknięte" stays as written. "{#date}" becomes today's date in yyyy-MM-dd.
TEST_F(ReportLayoutTest, PutsParametersIntoTexts)
{
    const ReportProjectData data = ReadProject(ReportXml("r",
        Text("Klasa {Nazwa grupy}{brak}{x|, numer %}{y|, pusty %} {niedomknięte") + Text("{#date}", 10) +
            "<memo left=\"0\" top=\"20\" width=\"150\" height=\"5\" parameter=\"tresc\"/>"));
    LayoutInputs inputs;
    // The memo's parameter holds a marker on purpose, to show memos do not substitute.
    inputs.parameters = {{"Nazwa grupy", "2b"}, {"x", "7"}, {"tresc", "Treść {Nazwa grupy}"}};
    const ReportDocument document = Layout(data, inputs);
    ASSERT_EQ(document.pageCount(), 1);
    const QStringList texts = Texts(document, 0);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Klasa 2b, numer 7 {niedomknięte");
    EXPECT_EQ(texts[1], QDate::currentDate().toString("yyyy-MM-dd"));
    // A memo shows its parameter as it is, markers and all.
    EXPECT_EQ(texts[2], "Treść {Nazwa grupy}");
}

// On the first sheet the 10 mm title also takes room: 100 − 10 − 8 − 6 = 76 mm fits 7 rows. Then
// 11 sheets of 8 rows reach row 95, and the last 5 rows share sheet 13 with the summary. The sheet
// counter {#pages} must already read 13 on sheet 1.
TEST_F(ReportLayoutTest, RepeatsRowsAcrossSheetsWithHeaderAndFooterOnEach)
{
    // 100 mm of data area: an 8 mm heading, a 6 mm footer, so 8 rows of
    // 10 mm fit on a sheet and 100 rows take 13 sheets.
    const ReportProjectData data = ReadProject(ReportXml("r",
        Text("Strona {#page} z {#pages}", 0, 150, " every-sheet=\"true\"") +
            "<data-area left=\"10\" top=\"20\" width=\"150\" height=\"100\">"
            "<band kind=\"title\" height=\"10\">" + Text("Tytuł") + "</band>"
            "<band kind=\"page-header\" height=\"8\">" + Text("Nagłówek") + "</band>"
            "<band kind=\"detail\" connection=\"Wiersze\" height=\"10\">" + Text("Wiersz {Lp}") + "</band>"
            "<band kind=\"summary\" height=\"10\">" + Text("Koniec") + "</band>"
            "<band kind=\"page-footer\" height=\"6\">" + Text("Stopka") + "</band></data-area>"));
    QList<QVariantList> rows;
    for (int i = 1; i <= 100; ++i)
        rows.append(QVariantList{i});
    // Integer column Lp; row i carries value i.
    TableConnection connection("Wiersze", {{"Lp", ColumnType::Integer, 4}}, rows);
    LayoutInputs inputs;
    inputs.connections.insert("Wiersze", &connection);
    const ReportDocument document = Layout(data, inputs);

    ASSERT_EQ(document.pageCount(), 13);
    QStringList rowsSeen;
    for (int sheet = 0; sheet < document.pageCount(); ++sheet) {
        SCOPED_TRACE(sheet);
        const QStringList texts = Texts(document, sheet);
        EXPECT_EQ(texts.count("Nagłówek"), 1);
        EXPECT_EQ(texts.count("Stopka"), 1);
        EXPECT_EQ(texts.count(QString("Strona %1 z 13").arg(sheet + 1)), 1);
        EXPECT_EQ(texts.count("Tytuł"), sheet == 0 ? 1 : 0);
        if (sheet == 0) {
            EXPECT_LT(texts.indexOf("Tytuł"), texts.indexOf("Nagłówek")) << "the title stands above the column headings";
        }
        EXPECT_EQ(texts.count("Koniec"), sheet == 12 ? 1 : 0);
        for (const QString &t : texts)
            if (t.startsWith("Wiersz"))
                rowsSeen.append(t);
        // Every text stays inside the data area (no row drawn over the footer).
        for (const PageOp &op : document.pages[std::size_t(sheet)].ops)
            if (op.kind == PageOp::Kind::Text && op.text.startsWith("Wiersz")) {
                // A row's bottom (top + 10 mm) must not pass 114 mm, the data area's top 20 plus
                // 100 minus the 6 mm footer. The 1e-6 absorbs floating-point error.
                EXPECT_LE(op.rect.top() + 10, 20 + 100 - 6 + 1e-6);
            }
    }
    ASSERT_EQ(rowsSeen.size(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(rowsSeen[i], QString("Wiersz %1").arg(i + 1));
    // The connection is opened and closed once for the whole run, not once per sheet.
    EXPECT_EQ(connection.opened, 1);
    EXPECT_EQ(connection.closed, 1);
}

// Bands are laid out in their written order. A's filter keeps rows at odd zero-based indexes 1 and
// 3, values "2" and "4". The title band's text comes out once, between the two detail runs. The
// band on "Brak", a connection not given, produces nothing.
TEST_F(ReportLayoutTest, CursorRowsWithFilterAndTwoConnectionsInTurn)
{
    const ReportProjectData data = ReadProject(ReportXml("r",
        "<data-area left=\"10\" top=\"20\" width=\"150\" height=\"250\">"
        "<band kind=\"detail\" connection=\"A\" height=\"6\">" + Text("A {Klucz}") + "</band>"
        "<band kind=\"title\" height=\"6\">" + Text("Między") + "</band>"
        "<band kind=\"detail\" connection=\"B\" height=\"6\">" + Text("B {Klucz}") + "</band>"
        "<band kind=\"detail\" connection=\"Brak\" height=\"6\">" + Text("nigdy") + "</band></data-area>"));
    TableConnection a("A", {{"Klucz", ColumnType::Text, 50}}, {{"1"}, {"2"}, {"3"}, {"4"}}, true);
    a.filter = [](int index) { return index % 2 == 1; };
    TableConnection b("B", {{"Klucz", ColumnType::Text, 50}}, {{"x"}, {"y"}});
    LayoutInputs inputs;
    inputs.connections = {{"A", &a}, {"B", &b}};
    const ReportDocument document = Layout(data, inputs);
    EXPECT_EQ(AllTexts(document), QStringList({"A 2", "A 4", "Między", "B x", "B y"}));
}

// A flowing memo box runs from 20 to 70 mm. Its 120 CRLF-separated lines must each appear exactly
// once and in order across the sheets, never below 70 mm. The plain text shows only on the first
// sheet; the every-sheet page number shows on all.
TEST_F(ReportLayoutTest, LongMemoFlowsOntoFurtherSheetsInOrder)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines.append(QString("Linia %1").arg(i));
    const ReportProjectData data = ReadProject(ReportXml("r",
        Text("Nagłówek pierwszej") + Text("Strona {#page}", 5, 150, " every-sheet=\"true\"") +
        "<memo left=\"20\" top=\"20\" width=\"170\" height=\"50\" parameter=\"tresc\" flow=\"true\"/>"));
    LayoutInputs inputs;
    inputs.parameters.insert("tresc", lines.join("\r\n"));
    const ReportDocument document = Layout(data, inputs);
    ASSERT_GT(document.pageCount(), 1);
    QStringList seen;
    for (int sheet = 0; sheet < document.pageCount(); ++sheet) {
        const QStringList texts = Texts(document, sheet);
        EXPECT_EQ(texts.count("Nagłówek pierwszej"), sheet == 0 ? 1 : 0);
        EXPECT_TRUE(texts.contains(QString("Strona %1").arg(sheet + 1)));
        for (const PageOp &op : document.pages[std::size_t(sheet)].ops) {
            if (!op.text.startsWith("Linia"))
                continue;
            seen.append(op.text);
            EXPECT_LE(op.rect.bottom(), 70 + 1e-6) << "memo text below its box";
        }
    }
    EXPECT_EQ(seen, lines);
}

// The data area spans 20 to 80 mm. The second row's memo of 60 lines cannot fit, so the row
// continues over later sheets. Its Element text must be drawn only once, before its first grade.
// The third row must follow the last grade, and every row frame must stop at the area's 80 mm
// bottom.
TEST_F(ReportLayoutTest, RowTallerThanASheetContinuesOnTheNext)
{
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines.append(QString("Ocena %1").arg(i));
    const ReportProjectData data = ReadProject(ReportXml("r",
        "<data-area left=\"10\" top=\"20\" width=\"150\" height=\"60\">"
        "<band kind=\"detail\" connection=\"S\" height=\"6\">" + Text("{Element}", 0, 40) +
        "<memo left=\"50\" top=\"0\" width=\"100\" height=\"5\" column=\"Oceny\"/>"
        "<rect left=\"0\" top=\"0\" width=\"150\" height=\"6\"/></band></data-area>"));
    TableConnection s("S", {{"Element", ColumnType::Text, 50}, {"Oceny", ColumnType::Text, 100}},
        {{"Pierwszy", "krótko"}, {"Drugi", lines.join("\r\n")}, {"Trzeci", "też krótko"}});
    LayoutInputs inputs;
    inputs.connections.insert("S", &s);
    const ReportDocument document = Layout(data, inputs);
    ASSERT_GE(document.pageCount(), 3);
    QStringList seen;
    for (const QString &t : AllTexts(document))
        if (t.startsWith("Ocena"))
            seen.append(t);
    EXPECT_EQ(seen, lines);
    const QStringList all = AllTexts(document);
    EXPECT_LT(all.indexOf("Drugi"), all.indexOf("Ocena 1"));
    EXPECT_GT(all.indexOf("Trzeci"), all.indexOf("Ocena 60"));
    EXPECT_EQ(all.count("Drugi"), 1);
    // A frame drawn to the row's grown height: never past the data area.
    for (const RecordedPage &page : document.pages)
        for (const PageOp &op : page.ops)
            if (op.kind == PageOp::Kind::Rect) {
                EXPECT_LE(op.rect.bottom(), 80 + 1e-6);
            }
}

// The holder's font is changed after the project is opened, and the text that refers to it must
// get all three changes. The text without font-ref is expected in Arial at 10 points, not bold, so
// the holder's size and boldness must not reach it. An unknown component name gives null.
TEST_F(ReportLayoutTest, FontHolderChangedByTheProgramIsUsed)
{
    TempEnv env;
    WriteProject(env.file("arkusze.rav"),
        "<global-page name=\"GPgFonty\"><font-holder name=\"UserFont\" font=\"Times New Roman\" size=\"11\"/></global-page>" +
            ReportXml("Arkusz", Text("{klasa}", 0, 150, " font-ref=\"GPgFonty.UserFont\"") + Text("stała", 10)));
    TRvProject project("arkusze.rav");
    project.open(env.file("arkusze.rav"));
    ReportComponent *holder = project.findComponent("GPgFonty.UserFont");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(project.findComponent("GPgFonty.Brak"), nullptr);
    holder->font.family = "Arial";
    holder->font.pointSize = 14;
    holder->font.bold = true;
    project.setParameter("klasa", "druga");
    ReportDocument document;
    ASSERT_TRUE(project.layoutInto(document));
    const std::vector<PageOp> &ops = document.pages[0].ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, "druga");
    EXPECT_EQ(ops[0].font.family, "Arial");
    EXPECT_EQ(ops[0].font.pointSize, 14);
    EXPECT_TRUE(ops[0].font.bold);
    EXPECT_EQ(ops[1].font.family, "Arial");
    EXPECT_EQ(ops[1].font.pointSize, 10);
    EXPECT_FALSE(ops[1].font.bold);
}

TEST_F(ReportLayoutTest, StoppedRunKeepsTheSheetsMadeSoFar)
{
    const ReportProjectData data = ReadProject(ReportXml("r",
        "<memo left=\"20\" top=\"20\" width=\"170\" height=\"10\" parameter=\"tresc\" flow=\"true\"/>"));
    LayoutInputs inputs;
    // 200 short lines in a 10 mm flowing box need many sheets, so the stop callback cuts the run
    // well before its end.
    inputs.parameters.insert("tresc", QString("wiersz\n").repeated(200));
    ReportDocument document;
    ReportLayout layout(data.reports[0], data, inputs);
    // The callback refuses sheet numbers above 3. The run must then report failure while keeping
    // the three sheets already made.
    EXPECT_FALSE(layout.run(document, [](int sheet) { return sheet <= 3; }));
    EXPECT_EQ(document.pageCount(), 3);
}
