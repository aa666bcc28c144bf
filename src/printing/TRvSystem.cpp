/*
 * Runs print jobs. execute() shows the optional setup and status windows, has the generator lay
 * pages into a new ReportDocument, and collects overflow warnings; deliver() then sends the
 * document to the preview, the printer or a file in the chosen output format. fail() records the
 * failure kind and detail and returns false so that callers can return its result. m_running
 * allows one job at a time, and once m_aborted is set the sheet and page callbacks return false.
 */
#include "printing/TRvSystem.h"

#include "core/Errors.h"
#include "printing/NdrFile.h"
#include "printing/PrintJob.h"
#include "printing/ReportDocument.h"
#include "printing/ReportPrinter.h"
#include "printing/ReportWindows.h"
#include "printing/TRvRenderer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace werdana {

TRvSystem::TRvSystem() = default;
TRvSystem::~TRvSystem() = default;

void TRvSystem::registerRenderer(const TRvRenderer *renderer)
{
    // Null and already registered renderers are skipped, so each one appears once and existing
    // indices do not shift.
    if (renderer && std::find(m_renderers.begin(), m_renderers.end(), renderer) == m_renderers.end())
        m_renderers.push_back(renderer);
}

bool TRvSystem::hasPrinter() const
{
    return m_printer && m_printer->hasPrinter();
}

QString TRvSystem::statusText(const QString &format, int page)
{
    QString text = format;
    // Every "%p" becomes the number, e.g. "Page %p" with 3 gives "Page 3".
    return text.replace(QStringLiteral("%p"), QString::number(page));
}

QString TRvSystem::outputExtension() const
{
    switch (outputFormat) {
    case OutputFormat::Ndr:
        return QStringLiteral("ndr");
    case OutputFormat::Prn:
        return QStringLiteral("prn");
    case OutputFormat::Renderer:
        // An out-of-range index gives no extension, so outputPath leaves the name bare.
        if (rendererIndex >= 0 && rendererIndex < int(m_renderers.size()))
            return m_renderers[std::size_t(rendererIndex)]->extension();
        break;
    }
    return QString();
}

QString TRvSystem::outputPath() const
{
    const QString name = outputFileName.trimmed();
    // The same rule as SetupFormState::fileWithExtension; an empty name stays empty, and deliver
    // reports it as NoOutputFile.
    if (name.isEmpty() || name.contains('.'))
        return name;
    const QString extension = outputExtension();
    return extension.isEmpty() ? name : name + '.' + extension;
}

void TRvSystem::writeOutputFile(const ReportDocument &document, const QString &path) const
{
    switch (outputFormat) {
    case OutputFormat::Ndr:
        WriteNdrFile(path, document);
        return;
    case OutputFormat::Prn:
        // Printer data needs the printer object even when it goes to a file.
        if (!m_printer)
            throw StreamWriteError("no printer to make printer data for");
        m_printer->printToFile(document, printer, path);
        return;
    case OutputFormat::Renderer:
        if (rendererIndex < 0 || rendererIndex >= int(m_renderers.size()))
            throw StreamWriteError("no such renderer");
        m_renderers[std::size_t(rendererIndex)]->render(document, path);
        return;
    }
}

bool TRvSystem::fail(PrintFailure failure, const QString &detail)
{
    m_failure = failure;
    m_lastError = detail;
    return false;
}

bool TRvSystem::execute(const Generator &generate)
{
    // A call made while a job runs returns at once, before any of the state below is reset.
    if (m_running)
        return fail(PrintFailure::AlreadyRunning, QStringLiteral("a job is already running"));
    m_running = true;
    m_aborted = false;
    m_lastError.clear();
    m_failure = PrintFailure::None;
    m_warnings.clear();
    // The guard clears m_running on every return and on any exception, including the cancel just
    // below.
    struct Running
    {
        bool &flag;
        ~Running() { flag = false; }
    } running{m_running};

    if (m_windows && allowed.setupWindow) {
        // Each job's setup starts from the default destination, not from the previous job's
        // choice.
        destination = defaultDestination;
        if (!m_windows->setup(*this)) {
            m_aborted = true;
            return fail(PrintFailure::Cancelled, QString());
        }
    }
    const bool status = m_windows && showStatus;
    if (status)
        m_windows->statusBegin(*this);
    auto document = std::make_shared<ReportDocument>();
    document->title = jobTitle;
    // Called by the generator for each sheet; processEvents lets pending events such as status
    // repaints run, and false is returned once m_aborted is set.
    const auto sheetStarted = [&](int sheet) {
        if (status) {
            m_windows->statusText(statusText(statusGenerating, sheet));
            QCoreApplication::processEvents();
        }
        return !m_aborted;
    };
    bool ok = false;
    try {
        ok = generate(*document, sheetStarted);
        // An abort outranks the generator's own result; a plain false is recorded as a Layout
        // failure while ok stays false.
        if (m_aborted)
            ok = fail(PrintFailure::Stopped, QString());
        else if (!ok)
            fail(PrintFailure::Layout, QStringLiteral("the report's pages could not be made"));
    } catch (const WerdanaError &e) {
        // Only WerdanaError is caught; any other exception leaves execute, with m_running still
        // cleared by the guard.
        ok = fail(PrintFailure::Layout, QString::fromUtf8(e.what()));
    }
    // Warnings are collected even after a failed layout, from whatever overflows the document
    // holds.
    for (const ReportOverflow &overflow : document->overflows)
        m_warnings.append(ReportOverflowText(overflow));
    if (status && !m_warnings.isEmpty())
        m_windows->statusWarnings(m_warnings);
    if (ok) {
        // Kept before delivery, so the document is still there if writing the file then fails.
        m_lastDocument = document;
        try {
            // Errors thrown while writing a file or rendering are recorded as OutputNotWritten.
            ok = deliver(document);
        } catch (const WerdanaError &e) {
            ok = fail(PrintFailure::OutputNotWritten, QString::fromUtf8(e.what()));
        }
    }
    // statusEnd pairs with statusBegin on every path that returns normally.
    if (status)
        m_windows->statusEnd();
    return ok;
}

bool TRvSystem::deliver(const std::shared_ptr<ReportDocument> &document)
{
    switch (destination) {
    case ReportDestination::Preview:
        // Without windows a preview counts as done and shows nothing; the document stays in
        // m_lastDocument.
        if (m_windows)
            m_windows->preview(*this, document);
        return true;
    case ReportDestination::Printer: {
        if (!m_printer || !m_printer->hasPrinter())
            return fail(PrintFailure::NoPrinter, QStringLiteral("no printer installed"));
        const bool status = m_windows && showStatus;
        const bool printed = PrintDocument(*m_printer, *document, printer, [&](int page) {
            if (status) {
                m_windows->statusText(statusText(statusPrinting, page));
                QCoreApplication::processEvents();
            }
            return !m_aborted;
        });
        if (!printed) {
            const QString detail = m_printer->failureDetail();
            // A stop during printing is recorded as Stopped rather than a refusal; otherwise the
            // printer's own detail is used when it has one.
            return m_aborted ? fail(PrintFailure::Stopped, QString())
                             : fail(PrintFailure::PrinterRefused,
                                   detail.isEmpty() ? QStringLiteral("the printer did not take the job") : detail);
        }
        return true;
    }
    case ReportDestination::File: {
        const QString path = outputPath();
        if (path.isEmpty())
            return fail(PrintFailure::NoOutputFile, QStringLiteral("no output file"));
        // Write errors are thrown on to execute.
        writeOutputFile(*document, path);
        return true;
    }
    }
    // Reached only for a value outside the enum's three destinations.
    return false;
}

} // namespace werdana
