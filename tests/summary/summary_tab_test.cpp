// The "&Zestawienie" tab: generating the text (the question, the missing
// choice), storing it per student on focus loss and selection change, the
// place page's edge fields, and printing through a real CUPS queue with the
// frame where the teacher put it.

#include "CupsPdfQueue.h"
#include "MessageRecorder.h"
#include "PdfWords.h"
#include "SummaryClass.h"
#include "TempEnv.h"
#include "WidgetTestApp.h"

#include "core/FileIO.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "mainwindow/summary/ReportPlacePage.h"
#include "mainwindow/summary/SummaryTab.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PrinterOutput.h"
#include "certificate/ui/TWyborObszaru.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace werdana;
using namespace summary_fixture;

namespace {

// With WERDANA_SHOTS set to a folder, keeps a picture of the tab there to
// look at.
void KeepShot(QWidget &widget, const char *name)
{
    const QString folder = qEnvironmentVariable("WERDANA_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

class SummaryTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WidgetTestApp();
        document.adopt(SummaryClass(), QString());
        project.open(ProgramFolder() + QStringLiteral("raporty.rav"));
        tab = std::make_unique<SummaryTab>(document, project);
        tab->resize(900, 650);
        document.setCurrentAssessment(document.group()->assessments[0].get());
        document.setCurrentStudent(zofia());
        document.setModified(false);
    }

    TUczen *zofia() const { return document.group()->students[0].get(); }
    TUczen *jan() const { return document.group()->students[1].get(); }
    std::string stored(const TUczen *student) const
    {
        const TUczenWypDok *data = StudentCertificateData(*student, 1);
        return data ? GetValue(data->values, "tresc_raportu") : std::string("(none)");
    }
    void tick(QListWidget *list, int row) { list->item(row)->setCheckState(Qt::Checked); }

    group_fixture::ScopedConfig config;
    GroupDocument document;
    TRvProject project{QStringLiteral("raporty.rav")};
    std::unique_ptr<SummaryTab> tab;
};

} // namespace

TEST_F(SummaryTabTest, CreatingAsksBeforeReplacingAndWantsAnItemTicked)
{
    ASSERT_TRUE(ShowActive(*tab));
    MessageRecorder messages;
    tab->createButton()->click();
    // Nothing ticked: the header stays, the teacher is sent to the lists.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Wybierz opcje treści raportu w ramce \"Generowanie treści raportu\".");
    EXPECT_EQ(messages.shown[0].caption, "Informacja");
    EXPECT_EQ(tab->memo()->toPlainText(), "GRUPA: Klasa 1a\nOCENA: Ocena roczna\nUCZEŃ: Zofia Nowak\n");
    EXPECT_TRUE(tab->schemeList()->hasFocus());

    tick(tab->certificateList(), Behaviour);
    messages.shown.clear();
    messages.answers = {MessageResult::No};
    tab->createButton()->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Czy na pewno zastąpić obecną treść raportu?");
    EXPECT_EQ(messages.shown[0].defaultButton, MessageResult::No);
    EXPECT_FALSE(tab->memo()->toPlainText().contains("ZACHOWANIE"));

    messages.answers = {MessageResult::Yes};
    tab->createButton()->click();
    EXPECT_TRUE(tab->memo()->toPlainText().endsWith("ZACHOWANIE\n\nZosia jest koleżeńska.\n"));
    tab->setChoice(SummaryChoice::all());
    messages.answers = {MessageResult::Yes};
    tab->createButton()->click();
    KeepShot(*tab, "zestawienie_tresc");
    tab->showPlace();
    KeepShot(*tab, "zestawienie_miejsce");
    // Generating alone changes nothing in the group until the text is stored.
    EXPECT_FALSE(document.modified());
}

TEST_F(SummaryTabTest, TextIsStoredOnFocusLossAndFollowsTheSelection)
{
    ASSERT_TRUE(ShowActive(*tab));
    tab->memo()->setFocus();
    QTest::keyClicks(tab->memo(), QStringLiteral("Pisze "));
    tab->memo()->insertPlainText(QStringLiteral("ładnie"));
    tab->schemeList()->setFocus();
    EXPECT_EQ(stored(zofia()), w("Pisze ładnie"));
    EXPECT_TRUE(document.modified());

    // Leaving it unchanged marks nothing.
    document.setModified(false);
    tab->memo()->setFocus();
    tab->schemeList()->setFocus();
    EXPECT_FALSE(document.modified());

    // Another student: the text typed so far goes to the one it was typed
    // for, the memo shows the new one's.
    tab->memo()->setPlainText(QStringLiteral("Zosia\nczyta"));
    document.setCurrentStudent(jan());
    EXPECT_EQ(stored(zofia()), "Zosia\r\nczyta");
    EXPECT_EQ(stored(jan()), "(none)");
    EXPECT_EQ(tab->memo()->toPlainText(), "");
    document.setCurrentStudent(zofia());
    EXPECT_EQ(tab->memo()->toPlainText(), "Zosia\nczyta");

    // Without a student there is nothing to write for.
    document.setCurrentStudent(nullptr);
    EXPECT_FALSE(tab->memo()->isEnabled());
    EXPECT_FALSE(tab->createButton()->isEnabled());
}

TEST_F(SummaryTabTest, ClosingTheGroupDropsTheShownStudentSafely)
{
    tab->memo()->setPlainText(QStringLiteral("niezapisane"));
    tab->commitReportText();
    document.close();
    EXPECT_EQ(tab->memo()->toPlainText(), "");
    // A new group: nothing of the old one is touched.
    document.adopt(SummaryClass(), QString());
    tab->commitReportText();
    EXPECT_FALSE(document.modified());
}

TEST_F(SummaryTabTest, PlacePageShowsTheEdgesAndItsButtonsMoveThem)
{
    tab->placeButton()->click();
    EXPECT_EQ(tab->pages()->currentWidget(), tab->placePage());
    ReportPlacePage &place = *tab->placePage();
    const auto fields = [&] {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts.append(place.edgeField(ReportPlacePage::EdgeIndex(i))->text());
        return texts;
    };
    EXPECT_EQ(fields(), QStringList({"20,0", "20,0", "190,0", "277,0"}));
    place.plusButton(ReportPlacePage::LeftEdge)->click();
    place.minusButton(ReportPlacePage::BottomEdge)->click();
    EXPECT_EQ(fields(), QStringList({"21,0", "20,0", "190,0", "276,0"}));
    EXPECT_EQ(tab->reportArea(), (std::array<double, 4>{21, 20, 190, 276}));

    // The chooser's own changes show too; stored places come back as they were.
    place.chooser()->setSelTop(30.26);
    EXPECT_EQ(fields()[1], "30,3");
    tab->setReportArea({12.5, 40, 150, 200});
    EXPECT_EQ(tab->reportArea(), (std::array<double, 4>{15, 40, 150, 200}));

    // The panel keeps the sheet's shape.
    ASSERT_TRUE(ShowActive(*tab));
    const QSize panel = place.pagePanel()->size();
    EXPECT_NEAR(double(panel.width()) / panel.height(), 210.0 / 297.0, 0.01);

    tab->textButton()->click();
    EXPECT_EQ(tab->pages()->currentWidget(), tab->memo());
}

TEST_F(SummaryTabTest, PrintFailureIsToldWithItsReason)
{
    // A log of its own, where the failure's detail goes.
    TempEnv env;
    InitSupport();
    TRvSystem engine;
    engine.destination = ReportDestination::Printer;
    project.setSystem(&engine);
    MessageRecorder messages;
    tab->printButton()->click();
    ASSERT_EQ(messages.shown.size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.shown[0].text, "Nie można wydrukować raportu.\nBrak zainstalowanych drukarek.");
    EXPECT_EQ(messages.shown[0].caption, "Ostrzeżenie");
    EXPECT_TRUE(QString::fromStdString(ReadWholeFile(LogFileName())).contains("no printer installed"));
}

TEST_F(SummaryTabTest, PrintsThroughCupsWithTheFrameAndTheTextInsideIt)
{
    CupsPdfQueue queue(QStringLiteral("WerdanaSummaryTests"));
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    ASSERT_TRUE(project.isOpen());
    TRvSystem engine;
    PrinterOutput printer;
    engine.setPrinter(&printer);
    engine.destination = ReportDestination::Printer;
    engine.printer.printerName = queue.name();
    engine.jobTitle = CupsPdfQueue::uniqueTitle(QStringLiteral("zestawienie"));
    project.setSystem(&engine);

    tab->memo()->setPlainText(QStringLiteral("GRUPA: Klasa 1a\nŻółw"));
    tab->setFrame(true);
    MessageRecorder messages;
    tab->printButton()->click();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join('\n').toStdString();
    // Printing stores the text first.
    EXPECT_EQ(stored(zofia()), w("GRUPA: Klasa 1a\r\nŻółw"));

    const QString pdf = queue.waitForPdf(engine.jobTitle);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from cups-pdf in " << queue.outputFolder().toStdString();
    struct Remove
    {
        QString path;
        ~Remove()
        {
            if (qEnvironmentVariableIsEmpty("WERDANA_KEEP_PRINTS"))
                QFile::remove(path);
        }
    } remove{pdf};

    // The frame: 170 x 257 mm from 20 mm in, its 0.3 mm line centred on
    // the edge (the page number below is left out).
    const QRect frame = InkBox(pdf, 0, QRectF(0, 0, Pt(2100), Pt(2800)));
    EXPECT_NEAR(frame.left(), 200, 3);
    EXPECT_NEAR(frame.top(), 200, 3);
    EXPECT_NEAR(frame.right(), 1900, 3);
    EXPECT_NEAR(frame.bottom(), 2770, 3);
    // The text starts 1 mm inside it. The driver's glyphs are pictures, so
    // words are found by where they stand and how many glyphs they have.
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    const auto first = WordNear(words, 0, QPointF(Pt(210), Pt(225)), 6);
    ASSERT_TRUE(first.has_value());
    EXPECT_NEAR(first->xMin, Pt(210), Pt(3));
    EXPECT_GT(first->yMin, Pt(200));
    const auto second = WordNear(words, 0, QPointF(Pt(210), first->yMax + 6), 4);
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(second->xMin, Pt(210), Pt(3));
}
