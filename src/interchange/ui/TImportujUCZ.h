#pragma once

// The UCZ import wizard "Import plików UCZ": one chosen file into a chosen
// student and assessment, or every UCZ file of the group's folder tree.

#include "interchange/ui/UczWizardFlow.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace werdana {

class FilePicker;
class TDokDokument;
class TWerdana;
class UczFolderPage;
class UczImportLogPage;
class UczSingleFilePage;

class TImportujUCZ : public QDialog
{
    Q_OBJECT

public:
    // Unattended, the wizard never opens a file or folder browser by itself.
    TImportujUCZ(TWerdana &grupa, const TDokDokument *wzor, FilePicker &picker, bool attended = true,
        QWidget *parent = nullptr);
    ~TImportujUCZ() override;

    // True as soon as one record was imported, whatever closes the wizard.
    bool imported() const;
    const UczWizardFlow &flow() const { return m_flow; }

    // The buttons' actions.
    void next();
    void back();

    // Runs the folder import without the user: takes the all-files choice,
    // presses Next twice and waits for the import to end. True when a
    // record was imported.
    bool runUnattended();

    UczSingleFilePage *singleFilePage() const { return m_singleFile; }
    UczFolderPage *folderPage() const { return m_folder; }
    UczImportLogPage *logPage() const { return m_log; }

public slots:
    // Cancelling while the import runs stops it after the current file.
    void reject() override;

private:
    void showPage();
    void updateButtons();
    void enterPage();
    QWidget *buildStartPage();

    UczWizardFlow m_flow;
    const TDokDokument *m_wzor;
    const bool m_attended;
    bool m_importedSingle = false;
    bool m_rejectAfterStop = false;
    QStackedWidget *m_pages = nullptr;
    QRadioButton *m_allFiles = nullptr;
    QRadioButton *m_singleFileChoice = nullptr;
    UczSingleFilePage *m_singleFile = nullptr;
    UczFolderPage *m_folder = nullptr;
    UczImportLogPage *m_log = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace werdana
