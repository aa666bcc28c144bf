#pragma once

// The print status window: "Postęp operacji:" with the engine's status
// text, a progress bar the engine leaves hidden, and "Anuluj", which (like
// closing the window) stops the running report.

#include <QDialog>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;

namespace werdana {

class TRvSystem;

class TProgressForm : public QDialog
{
    Q_OBJECT

public:
    // system may be null (then closing stops nothing).
    explicit TProgressForm(TRvSystem *system, QWidget *parent = nullptr);

    void setStatusText(const QString &text);
    QString statusText() const;
    // Texts that did not fit, under the status (hidden while there are none).
    void setWarnings(const QStringList &texts);
    QLabel *warningsLabel() const { return m_warnings; }

    QLabel *label() const { return m_label; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Unbinds the engine (the job is over); closing then stops nothing.
    void release() { m_system = nullptr; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void stopReport();

    TRvSystem *m_system;
    QLabel *m_label;
    QLabel *m_warnings;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
};

} // namespace werdana
