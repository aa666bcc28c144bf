#pragma once

// The print commands of the certificate tab: the page shown on a printer
// (through the print dialog), a blank page, the page shown as a PDF file,
// and serial printing of chosen students' certificates (the wizard). The
// dialogs can be replaced (tests print without a window).

#include <QObject>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace werdana {

class CertificateTab;
class GroupDocument;
class StudentChooser;
struct TUstawieniaWydruku;

class CertificatePrintCommands : public QObject
{
    Q_OBJECT

public:
    CertificatePrintCommands(CertificateTab &tab, GroupDocument &document, QObject *parent = nullptr);

    void setStudentChooser(StudentChooser *chooser) { m_chooser = chooser; }
    StudentChooser *studentChooser() const { return m_chooser; }

    // Confirms the printer (the print dialog by default); false cancels.
    using PrintDialog = std::function<bool(QPrinter &printer)>;
    void setPrintDialog(PrintDialog dialog) { m_printDialog = std::move(dialog); }
    // Asks for the PDF file to write (a save dialog by default); empty cancels.
    using PdfFileDialog = std::function<QString(const QString &suggested)>;
    void setPdfFileDialog(PdfFileDialog dialog) { m_pdfDialog = std::move(dialog); }
    // Whether any printer is installed (the system's list by default).
    void setPrinterCheck(std::function<bool()> check) { m_hasPrinter = std::move(check); }

    // The page shown, with its current values.
    void printShownPage();
    // The page shown with no values, hatching or positioning; the view shows
    // the filled page again afterwards.
    void printBlankPage();
    void savePageAsPdf();
    // The serial printing wizard: both pages on a duplex printer, or the
    // first pages only.
    void printSerially(bool duplex);

    // The last failure shown to the user, for tests.
    QString lastError() const { return m_lastError; }

private:
    bool printerAvailable();
    // Whose certificate the view shows ("Nowak Ola"); empty for none.
    QString shownStudentName() const;
    void printPage();
    QWidget *window() const;

    CertificateTab &m_tab;
    GroupDocument &m_document;
    StudentChooser *m_chooser = nullptr;
    PrintDialog m_printDialog;
    PdfFileDialog m_pdfDialog;
    std::function<bool()> m_hasPrinter;
    QString m_lastError;
};

} // namespace werdana
