/*
 * Runs a folder import step by step. start() builds a UczFolderImportRun from the scan, with
 * callbacks that write log lines and move the progress bar, and a zero-interval timer calls step()
 * on each turn of the event loop. The run ends when a step fails, when it reports finished, or
 * when stop() is called. end() then keeps the imported flag, destroys the run and emits finished.
 */
#include "interchange/ui/UczImportLogPage.h"

#include "interchange/UczFolderImportRun.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace werdana {

UczImportLogPage::UczImportLogPage(TWerdana &grupa, const TDokDokument *wzor, QWidget *parent)
    : QWidget(parent), m_grupa(grupa), m_wzor(wzor)
{
    m_progress = new QProgressBar;
    m_progress->setAccessibleName(QStringLiteral("Postęp importu"));
    m_progress->hide();
    m_log = new QPlainTextEdit;
    m_log->setReadOnly(true);
    m_log->setAccessibleName(QStringLiteral("Dziennik importu"));
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addWidget(m_log, 1);

    // A zero interval fires whenever the event loop is idle, so the window keeps handling input
    // between files.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &UczImportLogPage::step);
}

UczImportLogPage::~UczImportLogPage() = default;

void UczImportLogPage::start(const UczFolderScan &scan)
{
    m_log->clear();
    m_progress->setRange(0, scan.liczbaPlikow);
    m_progress->setValue(0);
    m_progress->show();
    UczImportReport report;
    report.linia = [this](const QString &line) { addLine(line); };
    report.postep = [this](int done, int) { m_progress->setValue(done); };
    m_run = std::make_unique<UczFolderImportRun>(m_grupa, m_wzor, scan, report);
    m_timer.start();
}

void UczImportLogPage::stop()
{
    if (running())
        end();
}

void UczImportLogPage::step()
{
    if (!m_run->step() || m_run->finished())
        end();
}

void UczImportLogPage::end()
{
    m_timer.stop();
    // The flag accumulates across runs: a later run that imports nothing does not clear it.
    m_imported = m_imported || (m_run && m_run->imported());
    m_run.reset();
    m_progress->hide();
    emit finished();
}

void UczImportLogPage::addLine(const QString &line)
{
    m_log->appendPlainText(line);
}

QStringList UczImportLogPage::logLines() const
{
    return m_log->toPlainText().split(QLatin1Char('\n'));
}

} // namespace werdana
