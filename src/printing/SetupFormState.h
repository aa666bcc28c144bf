#pragma once

// The rules of the print setup window, below the widgets: which controls
// are enabled, checked or shown in job mode (before a print job) and in
// preview mode (before printing from the preview), and what "OK" stores.

#include "printing/TRvSystem.h"

#include <QString>

namespace werdana {

enum class SetupMode { Job, Preview };

struct SetupControls
{
    bool previewEnabled = true;
    bool printerEnabled = true;
    bool fileEnabled = true;
    bool destinationChecked = false;
    ReportDestination checked = ReportDestination::Preview;
    bool fileControlsEnabled = false; // the name field, "..." and the format list
    bool copiesEnabled = true;
    bool collateEnabled = true;
    bool duplexEnabled = true;
    bool printerSetupEnabled = true;
    bool okEnabled = true;
    bool rangeVisible = false; // "Zakres stron do wydruku:" field
    bool noteVisible = true;   // the note that sends the range to the preview
};

class SetupFormState
{
public:
    SetupFormState(SetupMode mode, bool hasPrinter, const SetupAllowed &allowed, ReportDestination defaultDestination);

    // The state as the window is shown.
    void show();
    // The user chooses a destination.
    void choose(ReportDestination destination);
    // The file name field changed.
    void setFileName(const QString &name);

    const SetupControls &controls() const { return m_controls; }
    SetupMode mode() const { return m_mode; }

    // The text shown beside "&Drukarka:" for a printer and port (or for
    // none installed).
    static QString printerLabel(bool installed, const QString &name, const QString &port);

    // The file a job writes: the trimmed name, with the extension added
    // when the name holds no '.' anywhere.
    static QString fileWithExtension(const QString &name, const QString &extension);

private:
    void applyChoice();

    SetupMode m_mode;
    bool m_hasPrinter;
    SetupAllowed m_allowed;
    ReportDestination m_default;
    QString m_fileName;
    SetupControls m_controls;
};

} // namespace werdana
