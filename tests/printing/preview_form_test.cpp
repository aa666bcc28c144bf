// The print preview: its key rules and field rules (as a table, then
// through the window), moving between pages, zoom, and saving and opening
// page files.

#include "MessageRecorder.h"
#include "PrintingTestApp.h"
#include "TempEnv.h"

#include "core/FileIO.h"
#include "core/Support.h"
#include "printing/NdrFile.h"
#include "printing/PdfRenderer.h"
#include "printing/PreviewRules.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PreviewPageView.h"
#include "printing/ui/TMyRavePreviewForm.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// A shared document titled "Próba" with count pages, each holding one text op "Strona N" numbered
// from 1; the page size is left at its default.
std::shared_ptr<ReportDocument> Pages(int count)
{
    auto document = std::make_shared<ReportDocument>();
    document->title = "Próba";
    for (int i = 0; i < count; ++i) {
        RecordedPage page;
        PageOp op;
        op.rect = QRectF(20, 20, 100, 6);
        op.text = QString("Strona %1").arg(i + 1);
        page.ops.push_back(op);
        document->pages.push_back(page);
    }
    return document;
}

// Maps one key press through PreviewKeyAction; with key 0 the result rests on the text alone, and
// with empty text on the key code alone.
PreviewKey Key(int key, const QString &text = QString(), bool ctrl = false, bool shift = false)
{
    PreviewKeyPress press;
    press.key = key;
    press.text = text;
    press.ctrl = ctrl;
    press.shift = shift;
    return PreviewKeyAction(press);
}

} // namespace

TEST(PreviewRules, Keys)
{
    EXPECT_EQ(Key(Qt::Key_Escape), PreviewKey::Close);
    EXPECT_EQ(Key(Qt::Key_X, "x"), PreviewKey::Close);
    // Lower-case x closes the window, while upper-case X is dropped.
    EXPECT_EQ(Key(Qt::Key_X, "X"), PreviewKey::Drop);
    EXPECT_EQ(Key(Qt::Key_Plus, "+"), PreviewKey::ZoomIn);
    EXPECT_EQ(Key(Qt::Key_Minus, "-"), PreviewKey::ZoomOut);
    const struct
    {
        const char *letters;
        PreviewKey action;
    } letters[] = {{"Bb", PreviewKey::FirstPage}, {"Ee", PreviewKey::LastPage}, {"Ff", PreviewKey::FitPage},
        {"Nn", PreviewKey::NextPage}, {"Pp", PreviewKey::PreviousPage}, {"Ww", PreviewKey::FitWidth}};
    for (const auto &l : letters)
        for (const char c : std::string(l.letters))
            EXPECT_EQ(Key(0, QString(QChar(c))), l.action) << c;
    for (const char *s : {"0", "7", "."})
        EXPECT_EQ(Key(0, s), PreviewKey::ToField) << s;
    EXPECT_EQ(Key(Qt::Key_Return), PreviewKey::ToField);
    EXPECT_EQ(Key(Qt::Key_Backspace), PreviewKey::ToField);
    // Any other letter is dropped, a non-ASCII letter included.
    EXPECT_EQ(Key(0, "q"), PreviewKey::Drop);
    EXPECT_EQ(Key(0, "ż"), PreviewKey::Drop);
    EXPECT_EQ(Key(Qt::Key_PageUp), PreviewKey::ScreenUp);
    EXPECT_EQ(Key(Qt::Key_PageDown, {}, true), PreviewKey::ScreenDown);
    // PageDown with Ctrl still scrolls a screen down, but with Shift alone it does nothing.
    EXPECT_EQ(Key(Qt::Key_PageDown, {}, false, true), PreviewKey::None);
    EXPECT_EQ(Key(Qt::Key_Home), PreviewKey::PageTop);
    EXPECT_EQ(Key(Qt::Key_End, {}, true), PreviewKey::PageBottom);
    EXPECT_EQ(Key(Qt::Key_Up), PreviewKey::LineUp);
    EXPECT_EQ(Key(Qt::Key_Down, {}, true), PreviewKey::LineDown);
    EXPECT_EQ(Key(Qt::Key_Left), PreviewKey::None);
    // Left needs Ctrl to step, and Ctrl+Shift turns Right into a whole screen.
    EXPECT_EQ(Key(Qt::Key_Left, {}, true), PreviewKey::StepLeft);
    EXPECT_EQ(Key(Qt::Key_Right, {}, true, true), PreviewKey::ScreenRight);
    EXPECT_EQ(Key(Qt::Key_Tab), PreviewKey::None);
}

TEST(PreviewRules, Fields)
{
    EXPECT_TRUE(PageFieldAccepts('4'));
    EXPECT_FALSE(PageFieldAccepts('.'));
    EXPECT_FALSE(PageFieldAccepts('-'));
    EXPECT_TRUE(ZoomFieldAccepts('5', "12.", false));
    // A second decimal is refused unless a selection is there to be replaced by the typed
    // character.
    EXPECT_FALSE(ZoomFieldAccepts('5', "12.5", false)) << "a second decimal";
    EXPECT_TRUE(ZoomFieldAccepts('5', "12.5", true)) << "selected text is replaced";
    EXPECT_TRUE(ZoomFieldAccepts('.', "12", false));
    EXPECT_FALSE(ZoomFieldAccepts('.', "12.5", false));
    EXPECT_FALSE(ZoomFieldAccepts('a', "12", false));
    EXPECT_EQ(PageToShow("3", 1), 3);
    // "0" is accepted as a page, while the current page (1), a negative number or a fraction give
    // nullopt, so nothing changes.
    EXPECT_EQ(PageToShow("0", 1), 0);
    EXPECT_EQ(PageToShow("1", 1), std::nullopt);
    EXPECT_EQ(PageToShow("-2", 1), std::nullopt);
    EXPECT_EQ(PageToShow("2.5", 1), std::nullopt);
    EXPECT_EQ(ZoomToSet("12.5", 100), 12.5);
    // The current zoom (100) or unparsable text gives nullopt, so the view is left as it is.
    EXPECT_EQ(ZoomToSet("100", 100), std::nullopt);
    EXPECT_EQ(ZoomToSet("x", 100), std::nullopt);
    EXPECT_EQ(ZoomText(100), "100.0");
    EXPECT_EQ(ZoomText(12.5), "12.5");
    // A4 at 96 dpi is about 794 px wide: fitting 794 px with no margin is 100 %.
    EXPECT_NEAR(FitWidthZoom({210, 297}, {793.7, 500}, 96, 0), 100, 0.1);
    // At 96 dpi the page is 297 / 25.4 * 96 ≈ 1122.5 px tall, so a 561.3 px view height gives 50
    // %; the 2000 px width does not limit it.
    EXPECT_NEAR(FitPageZoom({210, 297}, {2000, 561.3}, 96, 0), 50, 0.1);
}

class PreviewFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrintingTestApp();
        // The PDF renderer is registered on the system that the form is built with.
        system.registerRenderer(&pdf);
        // With previewMaximized false the window keeps the 800 by 600 size set below.
        system.previewMaximized = false;
        form = std::make_unique<TMyRavePreviewForm>(system);
        form->resize(800, 600);
        form->setOutput(Pages(5));
        form->show();
        // Shown, made active and exposed, so that QTest key clicks reach the form's widgets.
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    TRvSystem system;
    PdfRenderer pdf;
    // Declared last, so the form is destroyed before the system it was constructed with.
    std::unique_ptr<TMyRavePreviewForm> form;
};

TEST_F(PreviewFormTest, StartsOnTheFirstPageWithTheEngineZoom)
{
    EXPECT_EQ(form->windowTitle(), "Podgląd wydruku");
    EXPECT_EQ(form->pageField()->text(), "1");
    EXPECT_EQ(form->pageCountLabel()->text(), "5");
    // On opening: page 1 of 5 at 100 % zoom, with the page view's shadow at 4 and its margin at 2
    // percent.
    EXPECT_EQ(form->zoomField()->text(), "100.0");
    EXPECT_EQ(form->pageView()->shadow(), 4);
    EXPECT_EQ(form->pageView()->marginPercent(), 2);
    // Only the backward actions are disabled on the first page.
    EXPECT_FALSE(form->action("Pierwsza")->isEnabled());
    EXPECT_FALSE(form->action("Poprzednia")->isEnabled());
    EXPECT_TRUE(form->action("Nastepna")->isEnabled());
    EXPECT_TRUE(form->action("Ostatnia")->isEnabled());
}

TEST_F(PreviewFormTest, KeysMoveBetweenPagesAndZoom)
{
    QWidget *view = form->pageView();
    view->setFocus();
    QTest::keyClick(view, 'n');
    EXPECT_EQ(form->pageView()->page(), 2);
    // Upper-case E goes to the last page just as 'e' would, and Next is then disabled.
    QTest::keyClick(view, 'E');
    EXPECT_EQ(form->pageView()->page(), 5);
    EXPECT_FALSE(form->action("Nastepna")->isEnabled());
    QTest::keyClick(view, 'p');
    EXPECT_EQ(form->pageView()->page(), 4);
    QTest::keyClick(view, 'b');
    EXPECT_EQ(form->pageView()->page(), 1);
    QTest::keyClick(view, '+');
    EXPECT_EQ(form->zoomField()->text(), "125.0");
    QTest::keyClick(view, '-');
    QTest::keyClick(view, '-');
    // Each step is 25 points: 100 to 125 with '+', then back to 100 and 75 with two presses of
    // '-'.
    EXPECT_EQ(form->zoomField()->text(), "75.0");
    // A dropped key moves no page; it selects the fields' text, so the next typed character
    // replaces it.
    QTest::keyClick(view, 'q'); // dropped, selects the fields' text
    EXPECT_EQ(form->pageView()->page(), 1);
    EXPECT_TRUE(form->zoomField()->hasSelectedText());
    QTest::keyClick(view, 'w');
    // Fitting the width of the 800 px window gives more than 75 %.
    EXPECT_GT(form->pageView()->zoom(), 75);
}

TEST_F(PreviewFormTest, PageDownAtTheBottomTurnsThePage)
{
    // At 200 % the page is taller than the view, so the vertical scroll bar has room to move.
    form->pageView()->setZoom(200); // a page taller than the view
    QWidget *view = form->pageView();
    view->setFocus();
    QScrollBar *bar = form->pageView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    // PageDown at the bottom of a page turns to the next page and scrolls back to its top.
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(form->pageView()->page(), 2);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(form->pageView()->page(), 1) << "Up at the top goes to the previous page's bottom";
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PreviewFormTest, PageAndZoomFieldsTakeOnlyTheirCharacters)
{
    QLineEdit *page = form->pageField();
    page->setFocus();
    page->selectAll();
    QTest::keyClicks(page, "3.");
    // The page field drops the '.' and keeps "3".
    EXPECT_EQ(page->text(), "3") << "the page field refuses '.'";
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_EQ(form->pageView()->page(), 3);

    QLineEdit *zoom = form->zoomField();
    zoom->setFocus();
    zoom->selectAll();
    // The second 5 is refused, as the field allows one decimal.
    QTest::keyClicks(zoom, "12.55");
    EXPECT_EQ(zoom->text(), "12.5") << "one decimal at most";
    QTest::keyClick(zoom, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(form->pageView()->zoom(), 12.5);
    // The zoom field shows the value it was given, with its single decimal.
    EXPECT_EQ(zoom->text(), "12.5");
}

TEST_F(PreviewFormTest, SavesAPageFileThatOpensWithTheSamePages)
{
    TempEnv env;
    // -1 selects the page-file format.
    ASSERT_TRUE(form->saveOutput(env.file("wydruk.ndr"), -1));
    const QByteArray saved = QByteArray::fromStdString(ReadWholeFile(env.file("wydruk.ndr")));
    // The saved bytes equal those of a fresh five-page document, so saving depends only on the
    // pages and their title.
    EXPECT_EQ(saved, NdrBytes(*Pages(5)));
    TRvSystem other;
    // A second form on its own system, with no renderer registered, opens and saves page files.
    TMyRavePreviewForm second(other);
    ASSERT_TRUE(second.openFile(env.file("wydruk.ndr")));
    // Opening a file adds its name to the window title.
    EXPECT_EQ(second.windowTitle(), "Podgląd wydruku - wydruk.ndr");
    EXPECT_EQ(second.pageCountLabel()->text(), "5");
    // Saved again from the opened file: byte for byte the same.
    ASSERT_TRUE(second.saveOutput(env.file("kopia.ndr"), -1));
    EXPECT_EQ(QByteArray::fromStdString(ReadWholeFile(env.file("kopia.ndr"))), saved);
    // Index 0 writes a file that starts with "%PDF".
    ASSERT_TRUE(form->saveOutput(env.file("wydruk.pdf"), 0));
    EXPECT_TRUE(QByteArray::fromStdString(ReadWholeFile(env.file("wydruk.pdf"))).startsWith("%PDF"));
}

TEST(PreviewFormOpening, EveryToolShowsAtTheOpeningSize)
{
    PrintingTestApp();
    TRvSystem system;
    // Not maximised, so the window opens at its opening size and the check below holds at that
    // size.
    system.previewMaximized = false;
    TMyRavePreviewForm form(system);
    form.setOutput(Pages(3));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QList<QToolBar *> bars = form.findChildren<QToolBar *>();
    ASSERT_FALSE(bars.isEmpty());
    for (QToolBar *bar : bars) {
        for (QAction *action : bar->actions()) {
            QWidget *tool = bar->widgetForAction(action);
            // Separators and actions without a widget of their own have nothing to check.
            if (!tool || action->isSeparator())
                continue;
            SCOPED_TRACE(action->text().toStdString() + tool->metaObject()->className());
            EXPECT_TRUE(tool->isVisible());
            EXPECT_TRUE(bar->rect().contains(tool->geometry()));
        }
        // The extension button ("»") of a bar whose tools do not fit.
        for (const QToolButton *button : bar->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            EXPECT_FALSE(button->isVisible());
    }
}

TEST_F(PreviewFormTest, SaveAsWritesTheFormatOfTheTypedExtension)
{
    TempEnv env;
    struct Case
    {
        const char *name;
        int filter; // 0: the page file's, 1: the PDF renderer's
        const char *written;
        bool pdf;
    };
    // A .pdf name in any letter case writes PDF even under the page file's filter, and .ndr writes
    // a page file under the PDF filter; with no extension the chosen filter decides, and the name
    // is written as typed.
    const Case cases[] = {
        {"lista.pdf", 0, "lista.pdf", true},
        {"lista2.PDF", 0, "lista2.PDF", true},
        {"lista3.ndr", 1, "lista3.ndr", false},
        {"lista4", 1, "lista4", true},
        {"lista5", 0, "lista5", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(form->saveAs(env.file(QString::fromLatin1(c.name)), c.filter));
        const QByteArray bytes = QByteArray::fromStdString(ReadWholeFile(env.file(QString::fromLatin1(c.written))));
        EXPECT_EQ(bytes.startsWith("%PDF"), c.pdf);
        if (!c.pdf) {
            // Page files saved this way match the bytes of a fresh five-page document.
            EXPECT_EQ(bytes, NdrBytes(*Pages(5)));
        }
    }
}

TEST_F(PreviewFormTest, DamagedPageFileIsRefusedAndTheShownPagesStay)
{
    TempEnv env;
    QFile file(env.file("zly.ndr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A short file of plain text, which the reader must refuse.
    file.write("WRDNDR01 to nie są strony");
    file.close();
    MessageRecorder messages;
    EXPECT_FALSE(form->openFile(env.file("zly.ndr")));
    // One message only, with the file-opening error caption.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, "Błąd otwarcia pliku");
    // The five pages shown before stay after the failed opening.
    EXPECT_EQ(form->pageCountLabel()->text(), "5");
}

TEST_F(PreviewFormTest, EscapeClosesTheWindow)
{
    form->pageView()->setFocus();
    QTest::keyClick(form->pageView(), Qt::Key_Escape);
    // Escape on the page view closes the form itself.
    EXPECT_TRUE(form->isClosed());
}
