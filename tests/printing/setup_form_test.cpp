// The print setup window: its enabling rules as a table over mode, printer
// and what the engine allows, the choice of a file, and what "OK" stores.

#include "PrintingTestApp.h"
#include "CupsPdfQueue.h"
#include "TempEnv.h"

#include "printing/PdfRenderer.h"
#include "printing/ReportPrinter.h"
#include "printing/SetupFormState.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PrinterOutput.h"
#include "printing/ui/PrinterSetupDialog.h"
#include "printing/ui/TMyRaveSetupForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// A printer that is or is not there, for the window's rules only.
class FakePrinter : public ReportPrinter
{
public:
    explicit FakePrinter(bool installed) : m_installed(installed) {}
    bool hasPrinter() const override { return m_installed; }
    bool makesCopies(const PrintSettings &) const override { return true; }
    bool print(const ReportDocument &, const PrintSettings &, const PageStarted &) override { return true; }
    void printToFile(const ReportDocument &, const PrintSettings &, const QString &) override {}

private:
    bool m_installed;
};

// P: preview, D: printer, F: file; lower case when enabled but not checked,
// upper case when checked, '-' when disabled.
QString Destinations(const SetupControls &c)
{
    // Example: preview enabled and checked, with printer and file enabled but unchecked, gives
    // "Pdf". A disabled destination gives '-' in its place.
    const auto letter = [&](bool enabled, ReportDestination d, char ch) {
        if (!enabled)
            return QChar('-');
        // Upper case needs both destinationChecked and checked == d. So when nothing is checked,
        // every enabled destination shows in lower case.
        return c.destinationChecked && c.checked == d ? QChar(ch) : QChar(ch).toLower();
    };
    return QString() + letter(c.previewEnabled, ReportDestination::Preview, 'P') +
        letter(c.printerEnabled, ReportDestination::Printer, 'D') + letter(c.fileEnabled, ReportDestination::File, 'F');
}

// k: copies, z: collate, d: duplex, s: printer setup, o: OK, r: range field, n: note.
QString Options(const SetupControls &c)
{
    // Each position is its own letter or '-'. For example, "---so-n" means only printer setup, OK
    // and the note are on.
    QString s;
    s += c.copiesEnabled ? 'k' : '-';
    s += c.collateEnabled ? 'z' : '-';
    s += c.duplexEnabled ? 'd' : '-';
    s += c.printerSetupEnabled ? 's' : '-';
    s += c.okEnabled ? 'o' : '-';
    s += c.rangeVisible ? 'r' : '-';
    s += c.noteVisible ? 'n' : '-';
    return s;
}

} // namespace

// Each row fixes the mode, whether a printer exists, what the engine allows and the default
// destination. After show(), the letter strings must match exactly.
TEST(SetupFormState, EnablingOnShowing)
{
    // A default SetupAllowed permits preview, printer and file, as the "all" rows show with every
    // destination enabled.
    SetupAllowed all;
    SetupAllowed noPreview;
    noPreview.destinationPreview = false;
    SetupAllowed noFileNoCopies;
    noFileNoCopies.destinationFile = false;
    noFileNoCopies.copies = false;
    noFileNoCopies.printerSetup = false;
    const struct
    {
        const char *name;
        SetupMode mode;
        bool printer;
        SetupAllowed allowed;
        ReportDestination defaultDestination;
        const char *destinations, *options;
    } cases[] = {
        {"job, printer, preview by default", SetupMode::Job, true, all, ReportDestination::Preview, "Pdf", "---so-n"},
        {"job, printer, printer by default", SetupMode::Job, true, all, ReportDestination::Printer, "pDf", "kzdso-n"},
        {"job, printer, file by default", SetupMode::Job, true, all, ReportDestination::File, "pdF", "------n"},
        {"job, no printer", SetupMode::Job, false, all, ReportDestination::Printer, "P--", "----o-n"},
        {"job, no printer, no preview allowed", SetupMode::Job, false, noPreview, ReportDestination::Preview, "---", "------n"},
        {"job, printer, preview not allowed", SetupMode::Job, true, noPreview, ReportDestination::Preview, "-df", "kzdso-n"},
        {"job, limits", SetupMode::Job, true, noFileNoCopies, ReportDestination::Printer, "pD-", "-zd-o-n"},
        {"preview, printer", SetupMode::Preview, true, all, ReportDestination::Preview, "-D-", "kzd-or-"},
        {"preview, no printer", SetupMode::Preview, false, all, ReportDestination::Preview, "---", "-----r-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetupFormState state(c.mode, c.printer, c.allowed, c.defaultDestination);
        state.show();
        EXPECT_EQ(Destinations(state.controls()), QString::fromLatin1(c.destinations));
        EXPECT_EQ(Options(state.controls()), QString::fromLatin1(c.options));
        // The file controls are on only when all four hold: a printer exists, the mode is Job,
        // file is the default and file is allowed. Of the rows above, only "job, printer, file by
        // default" meets all four.
        EXPECT_EQ(state.controls().fileControlsEnabled, c.printer && c.mode == SetupMode::Job &&
                                                            c.defaultDestination == ReportDestination::File &&
                                                            c.allowed.destinationFile);
    }
}

// Choosing file turns off copies and printer setup, and OK needs a file name. Going back to
// printer restores all three. Preview keeps printer setup on but copies off.
TEST(SetupFormState, ChoosingFileNeedsANameToConfirm)
{
    SetupFormState state(SetupMode::Job, true, SetupAllowed(), ReportDestination::Printer);
    state.show();
    state.choose(ReportDestination::File);
    EXPECT_TRUE(state.controls().fileControlsEnabled);
    EXPECT_FALSE(state.controls().okEnabled);
    EXPECT_FALSE(state.controls().copiesEnabled);
    EXPECT_FALSE(state.controls().printerSetupEnabled);
    // A name made only of spaces still leaves OK off, while " lista " with surrounding spaces
    // turns it on.
    state.setFileName("   ");
    EXPECT_FALSE(state.controls().okEnabled);
    state.setFileName(" lista ");
    EXPECT_TRUE(state.controls().okEnabled);
    state.choose(ReportDestination::Printer);
    EXPECT_FALSE(state.controls().fileControlsEnabled);
    EXPECT_TRUE(state.controls().okEnabled);
    EXPECT_TRUE(state.controls().copiesEnabled);
    EXPECT_TRUE(state.controls().printerSetupEnabled);
    state.choose(ReportDestination::Preview);
    EXPECT_FALSE(state.controls().copiesEnabled);
    EXPECT_TRUE(state.controls().printerSetupEnabled);
}

TEST(SetupFormState, FileNamesAndPrinterLabel)
{
    EXPECT_EQ(SetupFormState::fileWithExtension("C:\\dane.v2\\lista", "ndr"), "C:\\dane.v2\\lista");
    EXPECT_EQ(SetupFormState::fileWithExtension("C:\\dane\\lista", "prn"), "C:\\dane\\lista.prn");
    // Spaces around the name are trimmed before the extension is added.
    EXPECT_EQ(SetupFormState::fileWithExtension("  /home/ela/lista  ", "pdf"), "/home/ela/lista.pdf");
    // With no printer, the name and port arguments are ignored. An empty port leaves the name
    // alone, without " na ".
    EXPECT_EQ(SetupFormState::printerLabel(false, "x", "y"), "Brak zainstalowanych drukarek.");
    EXPECT_EQ(SetupFormState::printerLabel(true, "HP", "USB1"), "HP na USB1");
    EXPECT_EQ(SetupFormState::printerLabel(true, "HP", ""), "HP");
}

// With the PdfRenderer registered, the format list has three entries. Choosing file, format index
// 1 and duplex, then OK, stores File, Prn, "/tmp/lista.prn" and LongSide in the engine.
TEST(TMyRaveSetupForm, JobModeStoresTheFileChoice)
{
    PrintingTestApp();
    TRvSystem system;
    FakePrinter printer(true);
    PdfRenderer pdf;
    system.setPrinter(&printer);
    system.registerRenderer(&pdf);
    system.printer.copies = 3;
    TMyRaveSetupForm form(system, SetupMode::Job);
    EXPECT_EQ(form.windowTitle(), "Opcje wydruku");
    EXPECT_EQ(form.formatList()->count(), 3);
    EXPECT_EQ(form.formatList()->itemText(2), "Dokument PDF");
    // The filter lists a caption and its pattern, separated by '|', for each of the three formats
    // in list order.
    EXPECT_EQ(form.saveFilter(), "Format Rave (NDR)|*.ndr|Dane wysyłane do drukarki (PRN)|*.prn|Dokument PDF (*.pdf)|*.pdf");
    // The copies box starts from the engine's printer.copies, which was set before the form was
    // built.
    EXPECT_EQ(form.copies()->value(), 3);
    EXPECT_TRUE(form.previewChoice()->isChecked());
    EXPECT_FALSE(form.fileName()->isEnabled());
    // In job mode the page-range field is hidden and the note is shown in its place.
    EXPECT_TRUE(form.rangeNote()->isVisibleTo(&form));
    EXPECT_FALSE(form.pageRange()->isVisibleTo(&form));

    form.fileChoice()->click();
    EXPECT_TRUE(form.fileName()->isEnabled());
    EXPECT_TRUE(form.browseButton()->isEnabled());
    EXPECT_FALSE(form.okButton()->isEnabled());
    EXPECT_FALSE(form.copies()->isEnabled());
    form.setFileName("/tmp/lista");
    EXPECT_TRUE(form.okButton()->isEnabled());
    // Index 1 is the PRN entry, so the stored name gets .prn even though it was typed without an
    // extension.
    form.formatList()->setCurrentIndex(1);
    form.duplex()->setChecked(true);
    form.okButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(system.destination, ReportDestination::File);
    EXPECT_EQ(system.outputFormat, OutputFormat::Prn);
    EXPECT_EQ(system.outputFileName, "/tmp/lista.prn");
    EXPECT_EQ(system.printer.duplex, DuplexMode::LongSide);
}

TEST(TMyRaveSetupForm, PreviewModeGivesTheRangeAndCopies)
{
    PrintingTestApp();
    TRvSystem system;
    FakePrinter printer(true);
    system.setPrinter(&printer);
    // In preview mode with 7 pages, the printer is the only choice and the range starts as "1-7".
    TMyRaveSetupForm form(system, SetupMode::Preview, 7);
    EXPECT_TRUE(form.printerChoice()->isChecked());
    EXPECT_FALSE(form.previewChoice()->isEnabled());
    EXPECT_FALSE(form.fileChoice()->isEnabled());
    EXPECT_FALSE(form.printerSetupButton()->isEnabled());
    EXPECT_EQ(form.pageRange()->text(), "1-7");
    EXPECT_FALSE(form.rangeNote()->isVisibleTo(&form));
    form.pageRange()->setText("2-3,6");
    form.copies()->setValue(2);
    form.collate()->setChecked(true);
    form.okButton()->click();
    // The chosen pages travel as rangeText. firstPage and lastPage keep 1 and 9999 beside it.
    const PrintSettings s = form.previewPrintSettings();
    EXPECT_EQ(s.rangeText, "2-3,6");
    EXPECT_EQ(s.firstPage, 1);
    EXPECT_EQ(s.lastPage, 9999);
    EXPECT_EQ(s.copies, 2);
    EXPECT_TRUE(s.collate);
    EXPECT_EQ(s.duplex, DuplexMode::Simplex);
    // The engine's own job settings are not touched from the preview.
    EXPECT_EQ(system.printer.copies, 1);
}

// With no printer in job mode, preview is checked and is the only destination, and OK is still
// enabled.
TEST(TMyRaveSetupForm, WithoutPrinterOnlyThePreviewIsOffered)
{
    PrintingTestApp();
    TRvSystem system;
    FakePrinter none(false);
    system.setPrinter(&none);
    TMyRaveSetupForm form(system, SetupMode::Job);
    EXPECT_EQ(form.printerLabel()->text(), "Brak zainstalowanych drukarek.");
    EXPECT_TRUE(form.previewChoice()->isChecked());
    EXPECT_FALSE(form.printerChoice()->isEnabled());
    EXPECT_FALSE(form.fileChoice()->isEnabled());
    EXPECT_FALSE(form.copies()->isEnabled());
    EXPECT_TRUE(form.okButton()->isEnabled());
    // Captions are the accessible names.
    EXPECT_EQ(form.previewChoice()->accessibleName(), "Podgląd wydruku");
    EXPECT_EQ(form.printerSetupButton()->accessibleName(), "Ustawienia druku");
}

// This needs a real CUPS queue that prints to PDF and is skipped when none is ready. The dialog is
// driven from a timer because clicking the setup button blocks until the dialog closes.
TEST(TMyRaveSetupForm, PrinterSetupChoosesThePrinterAndItsPaperWithoutPrinting)
{
    PrintingTestApp();
    CupsPdfQueue queue(QStringLiteral("WerdanaSetupTests"));
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    TRvSystem system;
    PrinterOutput output;
    system.setPrinter(&output);
    TMyRaveSetupForm form(system, SetupMode::Job);
    ASSERT_TRUE(form.printerSetupButton()->isEnabled());

    QString shown;
    bool propertiesAsked = false;
    // A zero-delay singleShot runs once the modal dialog's own event loop is running, so the
    // dialog is already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<PrinterSetupDialog *>(QApplication::activeModalWidget());
        // If some other modal widget appears instead, its class name is recorded and it is closed,
        // so the test cannot hang. The title check below then fails.
        if (!dialog) {
            if (QWidget *other = QApplication::activeModalWidget()) {
                shown = QString::fromLatin1(other->metaObject()->className());
                other->close();
            }
            return;
        }
        shown = dialog->windowTitle();
        // A setup dialog: no button of it prints.
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            EXPECT_FALSE(button->text().contains(QStringLiteral("Drukuj"))) << button->text().toStdString();
        dialog->printerList()->setCurrentIndex(dialog->printerList()->findText(queue.name()));
        // editProperties is replaced so that no printer properties dialog opens. It records
        // whether it was given the chosen queue and sets landscape, which the engine must then
        // keep.
        dialog->editProperties = [&](QPrinter &printer) {
            propertiesAsked = printer.printerName() == queue.name();
            printer.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
        dialog->propertiesButton()->click();
        // Accepting the dialog stores the printer name and page layout in system.printer and
        // updates the form's printer label.
        dialog->accept();
    });
    form.printerSetupButton()->click();
    EXPECT_EQ(shown, QStringLiteral("Ustawienia wydruku"));
    EXPECT_TRUE(propertiesAsked);
    EXPECT_EQ(system.printer.printerName, queue.name());
    ASSERT_TRUE(system.printer.pageLayout.isValid());
    EXPECT_EQ(system.printer.pageLayout.orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(form.printerLabel()->text().startsWith(queue.name()));
}
