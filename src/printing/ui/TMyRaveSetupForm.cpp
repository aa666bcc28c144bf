/*
 * Builds the print setup dialog, copies a SetupFormState into its controls and, on OK, writes the
 * user's choice back. The constructor builds the controls, then prepareForShow fills the format
 * list and loads the printer label, page range, copies, collation and duplex before showState
 * applies the state's enabling, checked destination and visibility flags to the widgets. Each
 * destination click or file name change goes to the state first and then through showState again,
 * so enabling is decided only by the state. accept gathers the controls into a PrintSettings: in
 * Job mode it replaces the system's printer settings and destination, otherwise it is kept as the
 * preview's print settings.
 */
#include "printing/ui/TMyRaveSetupForm.h"

#include "printing/TRvRenderer.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PrinterOutput.h"
#include "printing/ui/PrinterSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace werdana {

namespace {

// A filter "Name|*.ext|Name 2|*.ext2" as the file dialog's list of filters.
QStringList DialogFilters(const QString &filter)
{
    // Parts are read in name, pattern pairs. The loop needs i + 1 in range, so a trailing name
    // without a pattern is dropped; "A|*.a|B" gives the single filter "A (*.a)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // A name that already contains '(' is kept as it is; any other name gets its pattern
        // appended in parentheses.
        if (!name.contains(QLatin1Char('(')))
            name += QStringLiteral(" (%1)").arg(parts[i + 1]);
        result.append(name);
    }
    return result;
}

// Sets the accessible name with mnemonic ampersands removed ("Pod&gląd wydruku" becomes "Podgląd
// wydruku") and returns the same widget, so creating and naming fit in one expression.
template <class W>
W *Named(W *widget, const QString &name)
{
    widget->setAccessibleName(QString(name).remove(QLatin1Char('&')));
    return widget;
}

} // namespace

TMyRaveSetupForm::TMyRaveSetupForm(TRvSystem &system, SetupMode mode, int pageCount, QWidget *parent)
    : QDialog(parent), m_system(system), m_mode(mode), m_pageCount(pageCount),
      m_state(mode, system.hasPrinter(), system.allowed, system.defaultDestination)
{
    setWindowTitle(system.titleSetup);
    setObjectName(QStringLiteral("TMyRaveSetupForm"));
    buildControls();
    // On creation: no file to name until the file destination is chosen.
    m_fileName->setEnabled(false);
    m_browse->setEnabled(false);
    // prepareForShow needs the controls built above. Its showState call then sets the file
    // controls' enabling from the state, replacing the two settings just made.
    prepareForShow();
}

void TMyRaveSetupForm::buildControls()
{
    auto *destination = Named(new QGroupBox(QStringLiteral("Przeznaczenie raportu"), this), QStringLiteral("Przeznaczenie raportu"));
    m_preview = Named(new QRadioButton(QStringLiteral("Pod&gląd wydruku"), destination), QStringLiteral("Pod&gląd wydruku"));
    m_printer = Named(new QRadioButton(QStringLiteral("&Drukarka:"), destination), QStringLiteral("&Drukarka:"));
    m_printerLabel = Named(new QLabel(QStringLiteral("(brak)"), destination), QStringLiteral("Drukarka"));
    m_file = Named(new QRadioButton(QStringLiteral("&Plik:"), destination), QStringLiteral("&Plik:"));
    m_fileName = Named(new QLineEdit(destination), QStringLiteral("Plik"));
    m_fileName->setReadOnly(true);
    m_browse = Named(new QPushButton(QStringLiteral("..."), destination), QStringLiteral("Wybierz plik"));
    m_browse->setToolTip(QStringLiteral("Wybierz plik"));
    auto *formatLabel = new QLabel(QStringLiteral("Format pliku:"), destination);
    m_format = Named(new QComboBox(destination), QStringLiteral("Format pliku:"));
    formatLabel->setBuddy(m_format);

    auto *grid = new QGridLayout(destination);
    grid->addWidget(m_preview, 0, 0, 1, 3);
    grid->addWidget(m_printer, 1, 0);
    grid->addWidget(m_printerLabel, 1, 1, 1, 2);
    grid->addWidget(m_file, 2, 0);
    grid->addWidget(m_fileName, 2, 1);
    grid->addWidget(m_browse, 2, 2);
    grid->addWidget(formatLabel, 3, 0, Qt::AlignRight);
    grid->addWidget(m_format, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *options = Named(new QGroupBox(QStringLiteral("Opcje"), this), QStringLiteral("Opcje"));
    auto *copiesLabel = new QLabel(QStringLiteral("Ilość &kopii:"), options);
    m_copies = Named(new QSpinBox(options), QStringLiteral("Ilość &kopii:"));
    m_copies->setRange(1, 9999);
    m_copies->setValue(1);
    copiesLabel->setBuddy(m_copies);
    m_collate = Named(new QCheckBox(QStringLiteral("&Zestaw"), options), QStringLiteral("&Zestaw"));
    m_duplex = Named(new QCheckBox(QStringLiteral("D&upleks"), options), QStringLiteral("D&upleks"));
    m_rangeLabel = new QLabel(QStringLiteral("Zakres stron do wydruku:"), options);
    m_range = Named(new QLineEdit(options), QStringLiteral("Zakres stron do wydruku:"));
    // Allows only digits, commas and hyphens, and also an empty field. It does not check order or
    // page numbers.
    m_range->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,-]*")), m_range));
    m_rangeLabel->setBuddy(m_range);
    m_note = Named(new QLabel(QStringLiteral("Zakres stron do wydruku można ustawić, drukując z poziomu okna podglądu wydruku."), options),
        QStringLiteral("Zakres stron"));
    m_note->setWordWrap(true);
    auto *optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(copiesLabel, 0, 0);
    optionsLayout->addWidget(m_copies, 0, 1);
    optionsLayout->addWidget(m_collate, 0, 2);
    optionsLayout->addWidget(m_duplex, 0, 3);
    optionsLayout->addWidget(m_rangeLabel, 1, 0);
    optionsLayout->addWidget(m_range, 1, 1, 1, 3);
    optionsLayout->addWidget(m_note, 2, 0, 1, 4);
    optionsLayout->setColumnStretch(3, 1);

    m_ok = Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = Named(new QPushButton(QStringLiteral("Anuluj"), this), QStringLiteral("Anuluj"));
    m_printerSetup = Named(new QPushButton(QStringLiteral("U&stawienia druku"), this), QStringLiteral("U&stawienia druku"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_printerSetup);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(destination);
    layout->addWidget(options);
    layout->addLayout(buttons);

    setTabOrder(m_preview, m_printer);
    setTabOrder(m_printer, m_file);
    setTabOrder(m_file, m_browse);
    setTabOrder(m_browse, m_format);
    setTabOrder(m_format, m_copies);
    setTabOrder(m_copies, m_collate);
    setTabOrder(m_collate, m_duplex);
    setTabOrder(m_duplex, m_range);
    setTabOrder(m_range, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_printerSetup);

    // Only clicked is connected, not toggled, so the setChecked calls in showState do not call
    // choose again.
    connect(m_preview, &QRadioButton::clicked, this, [this] { choose(ReportDestination::Preview); });
    connect(m_printer, &QRadioButton::clicked, this, [this] { choose(ReportDestination::Printer); });
    connect(m_file, &QRadioButton::clicked, this, [this] { choose(ReportDestination::File); });
    // The field is read-only, so its changes come from setFileName. The state learns each new name
    // and the OK button's enabling is recomputed.
    connect(m_fileName, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_state.setFileName(text);
        showState();
    });
    connect(m_browse, &QPushButton::clicked, this, &TMyRaveSetupForm::browse);
    connect(m_printerSetup, &QPushButton::clicked, this, &TMyRaveSetupForm::printerSetup);
    connect(m_ok, &QPushButton::clicked, this, &TMyRaveSetupForm::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TMyRaveSetupForm::reject);
}

QString TMyRaveSetupForm::saveFilter() const
{
    // The order must match the items in m_format (0 NDR, 1 PRN, then one per renderer). browse
    // uses a filter's position directly as the format index, and formatExtension and accept rely
    // on the same numbering.
    QString filter = QStringLiteral("Format Rave (NDR)|*.ndr|Dane wysyłane do drukarki (PRN)|*.prn");
    for (const TRvRenderer *renderer : m_system.renderers())
        filter += QLatin1Char('|') + renderer->filter();
    return filter;
}

void TMyRaveSetupForm::prepareForShow()
{
    // The previous choice is kept if it still exists after the refill. For example, index 3 when
    // there is only one renderer (count 3) falls back to 0.
    const int selected = m_format->currentIndex();
    m_format->clear();
    m_format->addItem(QStringLiteral("Format Rave (NDR)"));
    m_format->addItem(QStringLiteral("Dane wysyłane do drukarki (PRN)"));
    for (const TRvRenderer *renderer : m_system.renderers())
        m_format->addItem(renderer->displayName());
    m_format->setCurrentIndex(selected >= 0 && selected < m_format->count() ? selected : 0);

    refreshPrinterLabel();
    // The range defaults to all pages, so 12 pages give "1-12".
    m_range->setText(QStringLiteral("1-%1").arg(m_pageCount));
    // Clamped to the spin box's range, so a stored 0 shows as 1.
    m_copies->setValue(qBound(1, m_system.printer.copies, 9999));
    m_collate->setChecked(m_system.printer.collate);
    // Checked only when duplex has been set and is something other than Simplex.
    m_duplex->setChecked(m_system.printer.duplexSet && m_system.printer.duplex != DuplexMode::Simplex);
    m_state.show();
    showState();
}

void TMyRaveSetupForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the checked destination. If none is checked, focus is left where it was.
    for (QRadioButton *choice : {m_preview, m_printer, m_file})
        if (choice->isChecked())
            choice->setFocus();
}

void TMyRaveSetupForm::refreshPrinterLabel()
{
    const bool installed = m_system.hasPrinter();
    QString name = m_system.printer.printerName;
    QString port;
    // The default printer's name and location are looked up only when a printer is installed.
    // Otherwise the stored name and an empty port go to printerLabel.
    if (installed) {
        if (name.isEmpty())
            name = PrinterOutput::defaultPrinterName();
        port = QPrinterInfo::printerInfo(name).location();
    }
    m_printerLabel->setText(SetupFormState::printerLabel(installed, name, port));
}

void TMyRaveSetupForm::showState()
{
    const SetupControls &c = m_state.controls();
    m_preview->setEnabled(c.previewEnabled);
    m_printer->setEnabled(c.printerEnabled);
    m_file->setEnabled(c.fileEnabled);
    for (QRadioButton *button : {m_preview, m_printer, m_file})
        button->setAutoExclusive(false);
    m_preview->setChecked(c.destinationChecked && c.checked == ReportDestination::Preview);
    m_printer->setChecked(c.destinationChecked && c.checked == ReportDestination::Printer);
    m_file->setChecked(c.destinationChecked && c.checked == ReportDestination::File);
    for (QRadioButton *button : {m_preview, m_printer, m_file})
        button->setAutoExclusive(true);
    m_fileName->setEnabled(c.fileControlsEnabled);
    m_browse->setEnabled(c.fileControlsEnabled);
    m_format->setEnabled(c.fileControlsEnabled);
    m_copies->setEnabled(c.copiesEnabled);
    m_collate->setEnabled(c.collateEnabled);
    m_duplex->setEnabled(c.duplexEnabled);
    m_printerSetup->setEnabled(c.printerSetupEnabled);
    m_ok->setEnabled(c.okEnabled);
    m_rangeLabel->setVisible(c.rangeVisible);
    m_range->setVisible(c.rangeVisible);
    m_note->setVisible(c.noteVisible);
}

void TMyRaveSetupForm::choose(ReportDestination destination)
{
    m_state.choose(destination);
    showState();
}

void TMyRaveSetupForm::setFileName(const QString &name)
{
    m_fileName->setText(name);
}

void TMyRaveSetupForm::browse()
{
    const QStringList filters = DialogFilters(saveFilter());
    QFileDialog dialog(this, QStringLiteral("Zapisz wydruk do pliku"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("ndr"));
    dialog.setNameFilters(filters);
    // Preselects the filter at the same position as the current format.
    const int format = m_format->currentIndex();
    if (format >= 0 && format < filters.size())
        dialog.selectNameFilter(filters[format]);
    if (!m_fileName->text().isEmpty())
        dialog.selectFile(m_fileName->text());
    // Cancelling, or getting no selection, leaves the field and format unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    // A path whose directory does not exist is ignored without a message.
    if (!QFileInfo(chosen).absoluteDir().exists())
        return;
    setFileName(chosen);
    // The filter picked in the dialog becomes the format, so a file saved under the PRN filter
    // sets format 1.
    const int filter = int(filters.indexOf(dialog.selectedNameFilter()));
    if (filter >= 0)
        m_format->setCurrentIndex(filter);
}

void TMyRaveSetupForm::printerSetup()
{
    // Offers the installed printers with the stored name preselected, and the stored page layout
    // only when it is valid.
    PrinterSetupDialog dialog(QPrinterInfo::availablePrinterNames(), m_system.printer.printerName, this);
    if (m_system.printer.pageLayout.isValid())
        dialog.setPageLayout(m_system.printer.pageLayout);
    if (dialog.exec() == QDialog::Accepted) {
        m_system.printer.printerName = dialog.printerName();
        // When the dialog has no layout, an invalid QPageLayout is stored, and the next run then
        // skips setPageLayout.
        m_system.printer.pageLayout = dialog.hasPageLayout() ? dialog.pageLayout() : QPageLayout();
    }
    // Refreshed even after Cancel, since the installed printers may have changed.
    refreshPrinterLabel();
}

QString TMyRaveSetupForm::formatExtension() const
{
    const int index = m_format->currentIndex();
    if (index == 0)
        return QStringLiteral("ndr");
    if (index == 1)
        return QStringLiteral("prn");
    // Items from index 2 on are renderers: index 4 gives renderer 2. An empty list (index -1)
    // gives -3, which fails the check and returns an empty string.
    const int renderer = index - 2;
    if (renderer >= 0 && renderer < int(m_system.renderers().size()))
        return m_system.renderers()[std::size_t(renderer)]->extension();
    return QString();
}

void TMyRaveSetupForm::accept()
{
    // accept is a public slot and can be called directly, so the state's OK rule is checked here
    // as well.
    if (!m_ok->isEnabled())
        return;
    const SetupControls &c = m_state.controls();
    // Job mode starts from the system's printer settings. Preview mode starts from the last
    // accepted preview settings, so a second run keeps the earlier choices.
    PrintSettings settings = m_mode == SetupMode::Job ? m_system.printer : m_previewSettings;
    // Each option is taken from its control only when the system allows it; otherwise the starting
    // value stays.
    if (m_system.allowed.copies)
        settings.copies = m_copies->value();
    if (m_system.allowed.collate)
        settings.collate = m_collate->isChecked();
    if (m_system.allowed.duplex) {
        // When checked, an existing non-simplex mode such as ShortSide is kept and anything else
        // becomes LongSide. When unchecked, duplex is Simplex. Either way duplex is marked as set.
        if (m_duplex->isChecked()) {
            if (!settings.duplexSet || settings.duplex == DuplexMode::Simplex)
                settings.duplex = DuplexMode::LongSide;
        } else {
            settings.duplex = DuplexMode::Simplex;
        }
        settings.duplexSet = true;
    }
    if (m_mode == SetupMode::Job) {
        m_system.destination = c.checked;
        // Cleared first so that a non-file destination keeps no name from an earlier run.
        m_system.outputFileName.clear();
        if (c.checked == ReportDestination::File) {
            const int index = m_format->currentIndex();
            m_system.outputFormat = index == 0 ? OutputFormat::Ndr : index == 1 ? OutputFormat::Prn : OutputFormat::Renderer;
            // NDR gives -2 and PRN gives -1; the index counts only when outputFormat is Renderer.
            m_system.rendererIndex = index - 2;
            m_system.outputFileName = SetupFormState::fileWithExtension(m_fileName->text(), formatExtension());
        }
        m_system.printer = settings;
    } else {
        // In preview mode the pages span 1 to 9999 and the typed range text is stored with them.
        // The printer name comes from the system's settings.
        settings.firstPage = 1;
        settings.lastPage = 9999;
        settings.rangeText = m_range->text();
        settings.printerName = m_system.printer.printerName;
        m_previewSettings = settings;
    }
    QDialog::accept();
}

} // namespace werdana
