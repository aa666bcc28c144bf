/*
 * Works out which controls of the print setup window are enabled, checked or shown, from the mode,
 * whether a printer exists, the allowed options and the default destination, without touching any
 * widget. show() builds the starting state; when it leaves a destination checked, applyChoice()
 * then sets the file, copies, collate, duplex and printer-setup controls to suit it. choose() and
 * setFileName() later update the same SetupControls. The stored file name decides whether OK is
 * enabled while File is checked.
 */
#include "printing/SetupFormState.h"

namespace werdana {

SetupFormState::SetupFormState(SetupMode mode, bool hasPrinter, const SetupAllowed &allowed, ReportDestination defaultDestination)
    : m_mode(mode), m_hasPrinter(hasPrinter), m_allowed(allowed), m_default(defaultDestination)
{
    // The file controls stay off until applyChoice finds File checked.
    m_controls.fileControlsEnabled = false;
}

void SetupFormState::show()
{
    SetupControls &c = m_controls;
    // Preview mode shows the page range field and hides the note; job mode does the reverse.
    const bool preview = m_mode == SetupMode::Preview;
    c.rangeVisible = preview;
    c.noteVisible = !preview;
    c.printerSetupEnabled = !preview;
    // Cleared so that a second show() does not keep an earlier choice.
    c.destinationChecked = false;
    // With no printer, Printer and File are both disabled; only Preview can stay, and only in job
    // mode, where it is also checked.
    if (!m_hasPrinter) {
        c.printerEnabled = false;
        c.fileEnabled = false;
        if (m_allowed.destinationPreview && !preview) {
            c.previewEnabled = true;
            c.destinationChecked = true;
            c.checked = ReportDestination::Preview;
        } else {
            c.previewEnabled = false;
        }
        // When Preview was checked above, applyChoice runs afterwards but, with m_hasPrinter
        // false, leaves these options off.
        c.collateEnabled = c.duplexEnabled = c.copiesEnabled = c.printerSetupEnabled = false;
    } else {
        c.previewEnabled = m_allowed.destinationPreview;
        c.printerEnabled = m_allowed.destinationPrinter;
        c.fileEnabled = m_allowed.destinationFile;
        // Printing from the preview always checks Printer and disables Preview and File, whatever
        // the allowed options say.
        if (preview) {
            c.destinationChecked = true;
            c.checked = ReportDestination::Printer;
            c.previewEnabled = false;
            c.fileEnabled = false;
        } else {
            // The default is checked only when its own button is enabled; e.g. default File with
            // destinationFile off leaves nothing checked, though checked still holds File.
            const bool allowed = (m_default == ReportDestination::Preview && c.previewEnabled)
                || (m_default == ReportDestination::Printer && c.printerEnabled)
                || (m_default == ReportDestination::File && c.fileEnabled);
            c.destinationChecked = allowed;
            c.checked = m_default;
        }
        c.copiesEnabled = m_allowed.copies;
        c.collateEnabled = m_allowed.collate;
        c.duplexEnabled = m_allowed.duplex;
        // In preview mode this was already cleared above; here only the allowed flag can clear it
        // further.
        if (!m_allowed.printerSetup)
            c.printerSetupEnabled = false;
    }
    // OK needs at least one enabled destination; applyChoice replaces this value once a
    // destination is checked.
    c.okEnabled = c.previewEnabled || c.printerEnabled || c.fileEnabled;
    // Checking a choice runs its rule, as clicking it would.
    if (c.destinationChecked)
        applyChoice();
}

void SetupFormState::choose(ReportDestination destination)
{
    m_controls.destinationChecked = true;
    m_controls.checked = destination;
    applyChoice();
}

// For File, every printer option goes off and OK waits for a file name. For Preview or Printer, OK
// is on, copies, collate and duplex need Printer, and printer setup is offered in job mode for
// either.
void SetupFormState::applyChoice()
{
    SetupControls &c = m_controls;
    const bool printer = c.checked == ReportDestination::Printer;
    if (c.checked == ReportDestination::File) {
        c.fileControlsEnabled = true;
        c.printerSetupEnabled = false;
        c.copiesEnabled = c.collateEnabled = c.duplexEnabled = false;
        // A name of only spaces counts as empty.
        c.okEnabled = !m_fileName.trimmed().isEmpty();
        return;
    }
    c.fileControlsEnabled = false;
    c.okEnabled = true;
    c.printerSetupEnabled = m_mode != SetupMode::Preview && m_hasPrinter && m_allowed.printerSetup;
    c.copiesEnabled = printer && m_hasPrinter && m_allowed.copies;
    c.collateEnabled = printer && m_hasPrinter && m_allowed.collate;
    c.duplexEnabled = printer && m_hasPrinter && m_allowed.duplex;
}

void SetupFormState::setFileName(const QString &name)
{
    m_fileName = name;
    // The name changes OK only while File is the checked destination; otherwise it is just kept
    // for a later choice of File.
    if (m_controls.destinationChecked && m_controls.checked == ReportDestination::File)
        m_controls.okEnabled = !name.trimmed().isEmpty();
}

QString SetupFormState::printerLabel(bool installed, const QString &name, const QString &port)
{
    if (!installed)
        return QStringLiteral("Brak zainstalowanych drukarek.");
    // With a port the label reads "<name> na <port>"; with an empty port it is the name alone.
    return port.isEmpty() ? name : name + QStringLiteral(" na ") + port;
}

QString SetupFormState::fileWithExtension(const QString &name, const QString &extension)
{
    const QString trimmed = name.trimmed();
    // A dot anywhere keeps the name unchanged, so "raport" with "pdf" gives "raport.pdf" while
    // "raport.txt" stays as it is.
    if (trimmed.contains(QLatin1Char('.')) || extension.isEmpty())
        return trimmed;
    return trimmed + QLatin1Char('.') + extension;
}

} // namespace werdana
