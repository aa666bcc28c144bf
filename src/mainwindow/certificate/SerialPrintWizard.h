#pragma once

// "Kreator wydruku seryjnego": prints the certificates of chosen students
// in one go, both pages on a duplex printer or only the first pages. Four
// steps: an introduction, the printing settings to check, the students
// (ticked and put in order), and how to print (one job or one per student,
// how the sheet turns, printer or one PDF file). Before printing it lists
// the students whose texts do not fit their fields and lets the teacher go
// back; the printing shows its progress and can be cancelled.

#include <QString>
#include <QWizard>

#include <functional>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPrinter;
class QRadioButton;

namespace werdana {

class GroupDocument;
class StudentChooser;
class TDokDokument;
class TPozycjaPola;
class TUczen;
struct TZadanieSeryjne;

class SerialPrintWizard : public QWizard
{
    Q_OBJECT

public:
    SerialPrintWizard(bool duplex, const TDokDokument &dokument, const QString &pictureFolder, TPozycjaPola &pozycje,
        GroupDocument &document, StudentChooser *chooser, QWidget *parent = nullptr);
    ~SerialPrintWizard() override;

    using PrintDialog = std::function<bool(QPrinter &printer)>;
    void setPrintDialog(PrintDialog dialog) { m_printDialog = std::move(dialog); }

    // The students ticked, in the order shown.
    std::vector<TUczen *> chosenStudents() const;
    // The printout the last page describes.
    TZadanieSeryjne job() const;

    QListWidget *studentList() const { return m_students; }
    QRadioButton *oneJob() const { return m_oneJob; }
    QRadioButton *jobPerStudent() const { return m_jobPerStudent; }
    QRadioButton *toPrinter() const { return m_toPrinter; }
    QRadioButton *toPdf() const { return m_toPdf; }
    QLineEdit *pdfFile() const { return m_pdfFile; }
    QButtonGroup *turning() const { return m_turning; }
    // Moves the selected student up (-1) or down (+1).
    void moveSelected(int step);
    // Runs the chooser and ticks the students it chose.
    void chooseStudents();

    // What the last run printed or why it failed.
    int printedCount() const { return m_printed; }
    QString lastError() const { return m_lastError; }

protected:
    bool validateCurrentPage() override;

private:
    QWizardPage *introPage(bool duplex);
    QWizardPage *settingsPage();
    QWizardPage *studentsPage();
    QWizardPage *confirmPage(bool duplex);
    bool print();

    bool m_duplex;
    const TDokDokument &m_dokument;
    QString m_pictureFolder;
    TPozycjaPola &m_pozycje;
    GroupDocument &m_document;
    StudentChooser *m_chooser;
    std::vector<TUczen *> m_source;   // the group's students in list order
    PrintDialog m_printDialog;

    QListWidget *m_students = nullptr;
    QRadioButton *m_oneJob = nullptr;
    QRadioButton *m_jobPerStudent = nullptr;
    QButtonGroup *m_turning = nullptr;
    QRadioButton *m_toPrinter = nullptr;
    QRadioButton *m_toPdf = nullptr;
    QLineEdit *m_pdfFile = nullptr;
    int m_confirmId = -1;
    int m_printed = 0;
    QString m_lastError;
};

} // namespace werdana
