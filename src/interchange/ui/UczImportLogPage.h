#pragma once

// The wizard page "WieleUCZImport": runs the folder import one file per turn
// of the event loop, with a progress bar and the import's log.

#include "interchange/UczFolderImport.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QProgressBar;

namespace werdana {

class TDokDokument;
class TWerdana;
class UczFolderImportRun;

class UczImportLogPage : public QWidget
{
    Q_OBJECT

public:
    UczImportLogPage(TWerdana &grupa, const TDokDokument *wzor, QWidget *parent = nullptr);
    ~UczImportLogPage() override;

    // Starts importing the scanned files; the scan must outlive the run.
    void start(const UczFolderScan &scan);
    // Stops after the file being imported; finished() follows.
    void stop();
    bool running() const { return m_timer.isActive(); }

    // Whether any run of this page imported a record.
    bool imported() const { return m_imported; }
    QStringList logLines() const;

signals:
    void finished();

private:
    void step();
    void end();
    void addLine(const QString &line);

    TWerdana &m_grupa;
    const TDokDokument *m_wzor;
    std::unique_ptr<UczFolderImportRun> m_run;
    QTimer m_timer;
    bool m_imported = false;
    QProgressBar *m_progress = nullptr;
    QPlainTextEdit *m_log = nullptr;
};

} // namespace werdana
