#pragma once

// The print setup window "Opcje wydruku": destination (preview, printer or
// file with its format), copies, collation, duplex and, before printing
// from the preview, the page range. Its enabling rules live in
// SetupFormState; this only shows them and stores the choice.

#include "printing/PrintSettings.h"
#include "printing/SetupFormState.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace werdana {

class TRvSystem;

class TMyRaveSetupForm : public QDialog
{
    Q_OBJECT

public:
    // pageCount: in preview mode, the pages of the printout.
    TMyRaveSetupForm(TRvSystem &system, SetupMode mode, int pageCount = 0, QWidget *parent = nullptr);

    // In preview mode after OK: what the preview prints with.
    PrintSettings previewPrintSettings() const { return m_previewSettings; }
    const SetupFormState &state() const { return m_state; }

    QRadioButton *previewChoice() const { return m_preview; }
    QRadioButton *printerChoice() const { return m_printer; }
    QRadioButton *fileChoice() const { return m_file; }
    QLabel *printerLabel() const { return m_printerLabel; }
    QLineEdit *fileName() const { return m_fileName; }
    QPushButton *browseButton() const { return m_browse; }
    QComboBox *formatList() const { return m_format; }
    QSpinBox *copies() const { return m_copies; }
    QCheckBox *collate() const { return m_collate; }
    QCheckBox *duplex() const { return m_duplex; }
    QLineEdit *pageRange() const { return m_range; }
    QLabel *rangeNote() const { return m_note; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *printerSetupButton() const { return m_printerSetup; }

    // Puts a name into the file field as the save dialog would.
    void setFileName(const QString &name);

    // The save dialog's filter: the two fixed formats, then the renderers'.
    QString saveFilter() const;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void prepareForShow();
    void showState();
    void choose(ReportDestination destination);
    void browse();
    void printerSetup();
    void refreshPrinterLabel();
    QString formatExtension() const;

    TRvSystem &m_system;
    SetupMode m_mode;
    int m_pageCount;
    SetupFormState m_state;
    PrintSettings m_previewSettings;

    QRadioButton *m_preview, *m_printer, *m_file;
    QLabel *m_printerLabel;
    QLineEdit *m_fileName;
    QPushButton *m_browse;
    QComboBox *m_format;
    QSpinBox *m_copies;
    QCheckBox *m_collate, *m_duplex;
    QLabel *m_rangeLabel;
    QLineEdit *m_range;
    QLabel *m_note;
    QPushButton *m_ok, *m_cancel, *m_printerSetup;
};

} // namespace werdana
