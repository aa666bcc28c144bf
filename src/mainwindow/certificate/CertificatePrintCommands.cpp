/*
 * Runs the certificate tab's print commands on the TOMDokument view owned by CertificateTab. The
 * constructor gives the three replaceable callbacks (print dialog, PDF save dialog, printer check)
 * defaults that open over the tab's window. printShownPage and printBlankPage go through
 * printerAvailable and then printPage. savePageAsPdf writes through TWydrukPdf, and printSerially
 * hands the view's document, the tab's positions and the print dialog to SerialPrintWizard. Each
 * failure shown to the user is also kept in m_lastError.
 */
#include "mainwindow/certificate/CertificatePrintCommands.h"

#include "mainwindow/certificate/CertificateTab.h"
#include "mainwindow/certificate/SerialPrintWizard.h"
#include "mainwindow/certificate/models/PagePdfName.h"

#include "certificate/PageOutput.h"
#include "certificate/ui/CertificatePrinting.h"
#include "certificate/ui/CertificateView.h"
#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "interchange/Ucz.h"
#include "group/GroupDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace werdana {

CertificatePrintCommands::CertificatePrintCommands(CertificateTab &tab, GroupDocument &document, QObject *parent)
    : QObject(parent), m_tab(tab), m_document(document)
{
    // The default dialog offers neither a page range nor printing to a file, and only Accepted
    // confirms.
    m_printDialog = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, window());
        dialog.setWindowTitle(QStringLiteral("Drukuj"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return dialog.exec() == QDialog::Accepted;
    };
    m_pdfDialog = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(window(), QStringLiteral("Zapisz stronę jako PDF"), suggested,
            QStringLiteral("Pliki PDF (*.pdf)"));
    };
    // A system that names no printer counts as having none.
    m_hasPrinter = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
}

QWidget *CertificatePrintCommands::window() const
{
    return m_tab.window();
}

bool CertificatePrintCommands::printerAvailable()
{
    // A null check callback also counts as no printer and gets the same warning.
    if (m_hasPrinter && m_hasPrinter())
        return true;
    m_lastError = QStringLiteral("Brak zainstalowanych drukarek.");
    ShowMessage(m_lastError, QStringLiteral("Nie można drukować"), MessageKind::Warning);
    return false;
}

void CertificatePrintCommands::printPage()
{
    TOMDokument *view = m_tab.view();
    // With no template or no page shown, nothing is printed and nothing is reported.
    if (!view->Dokument() || !view->Strona())
        return;
    view->ZakonczEdycje();
    TUstawieniaWydruku settings = TUstawieniaWydruku::ZKonfiguracji();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Świadectwo"));
    // The printer is prepared before the dialog, so the dialog opens with the document's paper
    // settings.
    PrzygotujDrukarke(printer, *view->Dokument(), settings);
    if (!m_printDialog || !m_printDialog(printer))
        return;
    // Choosing another printer in the dialog gives that printer's paper.
    PrzygotujDrukarke(printer, *view->Dokument(), settings);
    // Field boxes of positioning mode never go on paper.
    TRysownikStrony &painter = view->Rysownik();
    // The painter's positioning flag is switched off only for the print and then set back to its
    // earlier value.
    const bool positioning = painter.Pozycjonowanie;
    painter.Pozycjonowanie = false;
    TBladWydruku failure;
    {
        // WaitCursor is scoped to this block, so the normal cursor is back before ZglosBladWydruku
        // shows any failure.
        WaitCursor wait;
        failure = DrukujStrone(printer, painter, view->NrStrony(), settings);
    }
    painter.Pozycjonowanie = positioning;
    if (failure.Jest()) {
        m_lastError = failure.Powod;
        ZglosBladWydruku(failure);
    }
}

void CertificatePrintCommands::printShownPage()
{
    if (!printerAvailable())
        return;
    printPage();
}

void CertificatePrintCommands::printBlankPage()
{
    TOMDokument *view = m_tab.view();
    if (!view->Dokument() || !printerAvailable())
        return;
    TWartoscPola *values = view->Wartosci();
    const bool hatch = view->KreskujPola(), hatchParts = view->KreskujCzesciPol();
    const bool positioning = view->Pozycjonowanie();
    // The page is printed from the tab's empty values, with no hatching and no positioning.
    // processEvents runs pending events before printing. Afterwards the earlier values, hatching
    // and positioning are restored, even when printPage returns early.
    view->UstawWartosci(&m_tab.emptyValues());
    view->UstawKreskowanie(false, false);
    view->UstawPozycjonowanie(false);
    QCoreApplication::processEvents();
    printPage();
    view->UstawWartosci(values);
    view->UstawKreskowanie(hatch, hatchParts);
    view->UstawPozycjonowanie(positioning);
}

QString CertificatePrintCommands::shownStudentName() const
{
    // Surname first, as the student tree lists them.
    const auto name = [](const std::string &surname, const std::string &firstName) {
        return (FromWin1250(surname) + QLatin1Char(' ') + FromWin1250(firstName)).trimmed();
    };
    // In the UCZ view the name comes from the loaded record; otherwise it comes from the group's
    // current student. Both parts are converted from Windows-1250 and trimmed, so a missing first
    // name leaves no trailing space.
    if (m_tab.inUczView()) {
        const TUczUczen *record = m_tab.uczValues().Rekord();
        return record ? name(record->nazwisko, record->imie) : QString();
    }
    const TUczen *student = m_document.currentStudent();
    return student ? name(student->pd(PdNazwisko), student->pd(PdImie)) : QString();
}

void CertificatePrintCommands::savePageAsPdf()
{
    TOMDokument *view = m_tab.view();
    if (!view->Dokument() || !view->Strona())
        return;
    view->ZakonczEdycje();
    // The view counts pages from 0 and the file name from 1, so page index 0 is suggested as page
    // 1. The file is suggested in the user's documents folder.
    const QString suggested = QDir(SpecialFolder(SpecialFolderId::Documents)).filePath(
        PagePdfFileName(shownStudentName(), view->NrStrony() + 1));
    QString path = m_pdfDialog ? m_pdfDialog(suggested) : QString();
    if (path.isEmpty())
        return;
    // A name typed without the extension gets ".pdf" added. The check ignores case, so "a.PDF" is
    // kept as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    TRysownikStrony &painter = view->Rysownik();
    const bool positioning = painter.Pozycjonowanie;
    painter.Pozycjonowanie = false;
    // The wait cursor lives inside the try, so it is gone before ReportError shows its box. The
    // positioning flag is restored after the catch, on both paths.
    try {
        WaitCursor wait;
        SetAsideOldFile(path);
        TWydrukPdf pdf(path, *view->Dokument());
        pdf.DodajStrone(painter, view->NrStrony(), Cfg().drukNaGiloszu);
        pdf.Zakoncz();
    } catch (const std::exception &error) {
        m_lastError = QStringLiteral("Nie można zapisać pliku %1.").arg(path);
        ReportError(QStringLiteral("CertificatePrintCommands"), QString::fromUtf8(error.what()),
            QStringLiteral("Błąd zapisu pliku"), m_lastError);
    }
    painter.Pozycjonowanie = positioning;
}

void CertificatePrintCommands::printSerially(bool duplex)
{
    TOMDokument *view = m_tab.view();
    // Serial printing needs a template, a group and a current assessment; otherwise it returns
    // without a word.
    if (!view->Dokument() || !m_document.group() || !m_document.currentAssessment())
        return;
    view->ZakonczEdycje();
    SerialPrintWizard wizard(duplex, *view->Dokument(), m_tab.templateFolder(), m_tab.positions(), m_document,
        m_chooser, window());
    wizard.setPrintDialog(m_printDialog);
    wizard.exec();
    // The wizard's last error replaces m_lastError even when it is empty.
    m_lastError = wizard.lastError();
}

} // namespace werdana
