/*
 * Builds a tool-window dialog with the engine's status text, a red warnings label, a progress bar
 * and a Cancel button. Closing it through the close event or through reject stops the running
 * report. Both paths go through stopReport, which aborts the bound TRvSystem only while it reports
 * running. After release there is no engine, so closing stops nothing.
 */
#include "printing/ui/TProgressForm.h"

#include "printing/TRvSystem.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

TProgressForm::TProgressForm(TRvSystem *system, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_system(system)
{
    setWindowTitle(QStringLiteral("Postęp operacji"));
    setObjectName(QStringLiteral("TProgressForm"));
    m_label = new QLabel(QStringLiteral("Postęp operacji:"), this);
    m_label->setAccessibleName(QStringLiteral("Postęp operacji:"));
    m_label->setMinimumWidth(280);
    m_warnings = new QLabel(this);
    m_warnings->setObjectName(QStringLiteral("Ostrzezenia"));
    m_warnings->setAccessibleName(QStringLiteral("Ostrzeżenia"));
    m_warnings->setWordWrap(true);
    m_warnings->setStyleSheet(QStringLiteral("color: #b00000"));
    // Warnings start hidden; setWarnings shows the label only while it has texts.
    m_warnings->hide();
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(QStringLiteral("Postęp"));
    m_progress->setTextVisible(false);
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setAccessibleName(QStringLiteral("Anuluj"));
    m_cancel->setToolTip(QStringLiteral("Przerywa wykonywanie bieżącej operacji"));
    // Cancel starts hidden and is reachable through cancelButton().
    m_cancel->hide();
    // Clicking Cancel closes the window, which passes through closeEvent and so aborts the report.
    connect(m_cancel, &QPushButton::clicked, this, &TProgressForm::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_warnings);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
}

void TProgressForm::setStatusText(const QString &text)
{
    m_label->setText(text);
}

void TProgressForm::setWarnings(const QStringList &texts)
{
    m_warnings->setText(texts.join(QLatin1Char('\n')));
    // An empty list clears the text and hides the label, so it takes no room in the layout.
    m_warnings->setVisible(!texts.isEmpty());
}

QString TProgressForm::statusText() const
{
    return m_label->text();
}

void TProgressForm::stopReport()
{
    // Aborts only while an engine is bound and reports running, so closing after release or after
    // the job ends calls nothing on it.
    if (m_system && m_system->running())
        m_system->abort();
}

void TProgressForm::closeEvent(QCloseEvent *event)
{
    stopReport();
    QDialog::closeEvent(event);
}

void TProgressForm::reject()
{
    stopReport();
    // Escape calls reject, which hides the dialog without a close event, so it needs its own
    // stopReport.
    QDialog::reject();
}

} // namespace werdana
