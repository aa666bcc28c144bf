/*
 * Drives the UCZ import wizard. A stacked widget holds the start, single-file, folder and log
 * pages, and UczWizardFlow decides which page shows, what Next does and which buttons are enabled.
 * Page signals (readiness, file count, end of import) feed the flow, and each one then refreshes
 * the buttons. Next either moves on and runs the new page's entry step, imports the single file,
 * or accepts. Cancelling during the folder import only asks the log page to stop, and the dialog
 * is rejected once that page reports finished.
 */
#include "interchange/ui/TImportujUCZ.h"

#include "interchange/ui/FilePicker.h"
#include "interchange/ui/UczFolderPage.h"
#include "interchange/ui/UczImportLogPage.h"
#include "interchange/ui/UczSingleFilePage.h"

#include <QButtonGroup>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace werdana {

namespace {

// Accessible names drop the '&' mnemonic marker, so "&Wszystkie" is read as "Wszystkie".
QString accessible(const QString &caption)
{
    return QString(caption).remove(QLatin1Char('&'));
}

QPushButton *button(const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setAccessibleName(accessible(caption));
    // Auto-default is off so that only the Next button, made default in the constructor, answers
    // Enter.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TImportujUCZ::TImportujUCZ(TWerdana &grupa, const TDokDokument *wzor, FilePicker &picker, bool attended,
    QWidget *parent)
    : QDialog(parent), m_wzor(wzor), m_attended(attended)
{
    setWindowTitle(QStringLiteral("Import plików UCZ"));
    setObjectName(QStringLiteral("TImportujUCZ"));

    m_singleFile = new UczSingleFilePage(grupa, picker);
    m_folder = new UczFolderPage(grupa, picker, attended);
    m_log = new UczImportLogPage(grupa, wzor);
    m_pages = new QStackedWidget;
    m_pages->addWidget(buildStartPage());
    m_pages->addWidget(m_singleFile);
    m_pages->addWidget(m_folder);
    m_pages->addWidget(m_log);

    m_back = button(UczWizardFlow::backCaption());
    m_next = button(m_flow.nextCaption());
    m_next->setDefault(true);
    m_cancel = button(UczWizardFlow::cancelCaption());

    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(12);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    connect(m_back, &QPushButton::clicked, this, &TImportujUCZ::back);
    connect(m_next, &QPushButton::clicked, this, &TImportujUCZ::next);
    connect(m_cancel, &QPushButton::clicked, this, &TImportujUCZ::reject);
    connect(m_singleFile, &UczSingleFilePage::readyChanged, this, [this](bool ready) {
        m_flow.setSingleFileReady(ready);
        updateButtons();
    });
    connect(m_folder, &UczFolderPage::fileCountChanged, this, [this](int count) {
        m_flow.setFileCount(count);
        updateButtons();
    });
    // The flag is set by reject() when cancelling during the import. The real rejection waits
    // until here, so the run has ended before the dialog closes.
    connect(m_log, &UczImportLogPage::finished, this, [this] {
        m_flow.setImportRunning(false);
        updateButtons();
        if (m_rejectAfterStop)
            QDialog::reject();
    });

    resize(560, 430);
    // Only shows the first page; no entry step runs for the start page.
    showPage();
}

TImportujUCZ::~TImportujUCZ() = default;

QWidget *TImportujUCZ::buildStartPage()
{
    auto *page = new QWidget;
    m_allFiles = new QRadioButton(QStringLiteral("&Wszystkie pliki .UCZ utworzone dla bieżącej grupy"));
    m_singleFileChoice = new QRadioButton(QStringLiteral("&Pojedynczy, wskazany plik .UCZ"));
    for (QRadioButton *r : {m_allFiles, m_singleFileChoice})
        r->setAccessibleName(accessible(r->text()));
    auto *group = new QButtonGroup(page);
    group->addButton(m_allFiles);
    group->addButton(m_singleFileChoice);
    // Any toggle, including the unchecking half of a switch, recomputes the choice from both
    // buttons. The choice stays None until one of them is checked.
    connect(group, &QButtonGroup::buttonToggled, this, [this] {
        m_flow.setChoice(m_singleFileChoice->isChecked() ? UczWizardChoice::SingleFile
                : m_allFiles->isChecked()               ? UczWizardChoice::AllFiles
                                                        : UczWizardChoice::None);
        updateButtons();
    });
    auto *layout = new QVBoxLayout(page);
    layout->addStretch(1);
    layout->addWidget(m_allFiles);
    layout->addSpacing(8);
    layout->addWidget(m_singleFileChoice);
    layout->addStretch(2);
    return page;
}

bool TImportujUCZ::imported() const
{
    return m_importedSingle || m_log->imported();
}

void TImportujUCZ::updateButtons()
{
    m_back->setEnabled(m_flow.backEnabled());
    m_next->setEnabled(m_flow.nextEnabled());
    m_next->setText(m_flow.nextCaption());
    m_next->setAccessibleName(accessible(m_flow.nextCaption()));
}

void TImportujUCZ::showPage()
{
    // The page index is the enum value, so the enum's order must match the order in which the
    // constructor added the pages to the stack.
    m_pages->setCurrentIndex(int(m_flow.page()));
    updateButtons();
}

void TImportujUCZ::enterPage()
{
    switch (m_flow.page()) {
    case UczWizardPage::Start: break;
    case UczWizardPage::WybierzPlik:
        // The file dialog opens by itself once the page shows, not before.
        if (m_attended && !m_singleFile->hasPath())
            QTimer::singleShot(0, m_singleFile, &UczSingleFilePage::chooseFile);
        break;
    case UczWizardPage::WieleUCZ:
        // The folder is scanned only on the first entry, so going back and forward again keeps the
        // earlier scan. Unattended, the scan runs at once so runUnattended sees the file count
        // before its second Next. Attended, it is deferred so the page is visible before a folder
        // browser can open.
        if (!m_folder->scanned()) {
            if (m_attended)
                QTimer::singleShot(0, m_folder, &UczFolderPage::scan);
            else
                m_folder->scan();
        }
        break;
    case UczWizardPage::WieleUCZImport:
        // The flow learns of the run before it starts, and the log page's finished signal clears
        // the running state again.
        m_flow.setImportRunning(true);
        updateButtons();
        m_log->start(m_folder->result());
        break;
    }
}

void TImportujUCZ::next()
{
    switch (m_flow.nextAction()) {
    case UczWizardFlow::NextAction::Nothing: return;
    case UczWizardFlow::NextAction::GoToPage:
        m_flow.goNext();
        showPage();
        enterPage();
        return;
    case UczWizardFlow::NextAction::ImportSingleFile:
        // If the page is not ready, nothing is imported and the wizard stays open.
        if (m_singleFile->importInto(m_wzor)) {
            m_importedSingle = true;
            accept();
        }
        return;
    case UczWizardFlow::NextAction::Finish: accept(); return;
    }
}

void TImportujUCZ::back()
{
    if (m_flow.goBack())
        showPage();
}

void TImportujUCZ::reject()
{
    // Rejecting now would close the dialog mid-run, so the stop is requested and the rejection is
    // left to the finished handler.
    if (m_log->running()) {
        m_rejectAfterStop = true;
        m_log->stop();
        return;
    }
    QDialog::reject();
}

bool TImportujUCZ::runUnattended()
{
    // Checking the button fires the toggle handler, which sets the AllFiles choice before next()
    // reads the flow.
    m_allFiles->setChecked(true);
    next();
    // If the first Next did not land on the folder page, there is no folder import to wait for.
    if (m_flow.page() != UczWizardPage::WieleUCZ)
        return imported();
    QEventLoop wait;
    // Connected before the second Next starts the import. wait.exec() is entered only while the
    // run is still active, because a run that has already ended would never send the quit.
    connect(m_log, &UczImportLogPage::finished, &wait, &QEventLoop::quit);
    next();
    if (m_log->running())
        wait.exec();
    return imported();
}

} // namespace werdana
