#pragma once

// The report engine's one system object: its settings (titles, status texts,
// preview defaults, what the setup may offer), the destination and printer
// settings of the next job, the registered renderers, and the print job
// itself (setup, status, generating pages, then preview, printer or file).

#include "printing/PrintSettings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace werdana {

class ReportDocument;
class ReportPrinter;
class ReportWindows;
class TRvRenderer;

enum class ReportDestination { Preview, Printer, File };

// Why the last job ended without its output.
enum class PrintFailure {
    None,
    Cancelled,        // Cancel in the setup window
    Stopped,          // "Anuluj" in the status window
    AlreadyRunning,   // another job was still running
    Layout,           // the pages could not be made
    NoPrinter,        // no printer installed
    PrinterRefused,   // the printer did not take the job
    NoOutputFile,     // file destination without a file name
    OutputNotWritten, // the output file could not be written
};

// What the engine lets the setup window offer.
struct SetupAllowed
{
    bool setupWindow = true;
    bool copies = true;
    bool collate = true;
    bool duplex = true;
    bool destinationPreview = true;
    bool destinationPrinter = true;
    bool destinationFile = true;
    bool printerSetup = true;
    bool previewSetup = true;
};

// The kinds of stored output: the engine's page file, the printer's data,
// or a registered renderer (index rendererIndex).
enum class OutputFormat { Ndr, Prn, Renderer };

class TRvSystem
{
public:
    // Fills a document with the job's pages; the callback, called as each
    // sheet starts with its number, returns false when the job was stopped.
    using Generator = std::function<bool(ReportDocument &document, const std::function<bool(int sheet)> &sheetStarted)>;

    TRvSystem();
    ~TRvSystem();
    TRvSystem(const TRvSystem &) = delete;
    TRvSystem &operator=(const TRvSystem &) = delete;

    // Settings.
    QString titleSetup = QStringLiteral("Opcje wydruku");
    QString titleStatus = QStringLiteral("Drukowanie");
    QString titlePreview = QStringLiteral("Podgląd wydruku");
    QString statusGenerating = QStringLiteral("Generowanie strony %p");
    QString statusPrinting = QStringLiteral("Drukowanie strony %p");
    bool previewMaximized = true;
    double previewMarginPercent = 2;
    int previewShadow = 4;
    double previewZoom = 100;
    double previewZoomStep = 25;
    int lastPage = 1000;
    QString jobTitle = QStringLiteral("Wydruk programu Werdana");
    SetupAllowed allowed;
    bool showStatus = true;
    bool allowPreviewPrint = true;
    bool previewModal = true;
    ReportDestination defaultDestination = ReportDestination::Preview;

    // The next job: where it goes and how it prints. The setup window sets
    // them; without windows the caller does.
    ReportDestination destination = ReportDestination::Preview;
    QString outputFileName;
    OutputFormat outputFormat = OutputFormat::Ndr;
    int rendererIndex = -1;
    PrintSettings printer;

    // Renderers are not owned and must outlive the system.
    void registerRenderer(const TRvRenderer *renderer);
    const std::vector<const TRvRenderer *> &renderers() const { return m_renderers; }

    // Not owned; either may be null.
    void setWindows(ReportWindows *windows) { m_windows = windows; }
    ReportWindows *windows() const { return m_windows; }
    void setPrinter(ReportPrinter *printer) { m_printer = printer; }
    ReportPrinter *printerBackend() const { return m_printer; }
    bool hasPrinter() const;

    // Runs one print job. False when it was cancelled in the setup window,
    // stopped in the status window, or its output could not be made; why is
    // in failure(), the technical detail in lastError() (empty when the user
    // stopped it).
    bool execute(const Generator &generate);

    // Stops the running job (the status window's "Anuluj").
    void abort() { m_aborted = true; }
    bool aborted() const { return m_aborted; }
    bool running() const { return m_running; }
    QString lastError() const { return m_lastError; }
    PrintFailure failure() const { return m_failure; }
    // The last job's warnings: texts cut at their box, one line each.
    QStringList warnings() const { return m_warnings; }

    // The status text for a page: the format with %p replaced.
    static QString statusText(const QString &format, int page);

    // The file a job writes to: the name as typed, with the format's
    // extension added when the name holds no '.' anywhere.
    QString outputPath() const;
    QString outputExtension() const;

    // Writes the document to the job's file in the job's format; throws
    // StreamWriteError.
    void writeOutputFile(const ReportDocument &document, const QString &path) const;

    // The last document a job generated (what the preview shows).
    std::shared_ptr<ReportDocument> lastDocument() const { return m_lastDocument; }

private:
    bool deliver(const std::shared_ptr<ReportDocument> &document);
    bool fail(PrintFailure failure, const QString &detail);

    std::vector<const TRvRenderer *> m_renderers;
    ReportWindows *m_windows = nullptr;
    ReportPrinter *m_printer = nullptr;
    bool m_aborted = false;
    bool m_running = false;
    QString m_lastError;
    PrintFailure m_failure = PrintFailure::None;
    QStringList m_warnings;
    std::shared_ptr<ReportDocument> m_lastDocument;
};

} // namespace werdana
