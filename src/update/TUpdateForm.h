#pragma once

// "Pobierz aktualizację": checks the update server on "Pobi&erz", shows each
// step in its log, downloads the package with a progress bar and "Anuluj",
// and hands the verified package to the software installer. The dialog's
// result is 1 when the package was handed over (the main window then closes).

#include "update/models/UpdateSession.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace werdana {

class InstallerLauncher;

class TUpdateForm : public QDialog
{
    Q_OBJECT

public:
    TUpdateForm(const UpdateSessionSettings &settings, InstallerLauncher &launcher, QWidget *owner = nullptr);
    ~TUpdateForm() override;

    // The dialog of the main program, with the desktop's installer; its result.
    static int Run(const UpdateSessionSettings &settings, QWidget *owner);

    QPushButton *downloadButton() const { return m_download; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPlainTextEdit *logMemo() const { return m_log; }
    QProgressBar *progressBar() const { return m_progress; }
    UpdateSession &session() { return m_session; }

public slots:
    void PobierzClick();
    void AnulujClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    UpdateSession m_session;
    QLabel *m_label = nullptr;
    QPushButton *m_download = nullptr;
    QPushButton *m_cancel = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QProgressBar *m_progress = nullptr;
    bool m_closeWhenDone = false;
};

} // namespace werdana
