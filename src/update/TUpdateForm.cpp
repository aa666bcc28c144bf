/*
 * A modal dialog that drives an UpdateSession. "Pobierz" starts the session, and the session's
 * signals fill the log and progress bar and swap "Pobierz" for "Anuluj" while a package downloads.
 * Its three callbacks show questions and messages. Closing the dialog or pressing Esc during a run
 * cancels the session instead of closing at once. The dialog ends with 1 when run() reports true.
 */
#include "update/TUpdateForm.h"

#include "update/models/InstallerLauncher.h"
#include "core/Messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTextBlock>

#include <optional>

namespace werdana {

TUpdateForm::TUpdateForm(const UpdateSessionSettings &settings, InstallerLauncher &launcher, QWidget *owner)
    : QDialog(owner), m_session(settings, launcher)
{
    setObjectName(QStringLiteral("TUpdateForm"));
    setWindowTitle(QStringLiteral("Pobierz aktualizację"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_label = new QLabel(
        QStringLiteral("Naciśnij przycisk 'Pobierz', aby sprawdzić, czy są dostępne aktualizacje dla programu."), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);

    m_download = new QPushButton(QStringLiteral("Pobi&erz"), this);
    m_download->setObjectName(QStringLiteral("Pobierz"));
    m_download->setAccessibleName(QStringLiteral("Pobierz"));
    m_download->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("Anuluj"));
    m_cancel->setAccessibleName(QStringLiteral("Anuluj"));
    m_cancel->setVisible(false);
    m_label->setBuddy(m_download);

    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("Log"));
    m_log->setAccessibleName(QStringLiteral("Przebieg sprawdzania aktualizacji"));
    m_log->setReadOnly(true);
    m_log->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setAccessibleName(QStringLiteral("Postęp"));
    m_progress->setTextVisible(false);
    m_progress->setVisible(false);

    // "Anuluj" takes the place of "Pobi&erz" while the package downloads.
    auto *buttons = new QWidget(this);
    auto *stack = new QStackedLayout(buttons);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_download);
    stack->addWidget(m_cancel);
    // StackAll keeps both buttons in one cell, each shown by its own visibility. Fixing the holder
    // to the wider of the two, and at least 110 px, keeps the layout from shifting when they swap.
    buttons->setFixedSize(m_download->sizeHint().expandedTo(m_cancel->sizeHint()).expandedTo(QSize(110, 0)));

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(buttons, 0, 1, Qt::AlignTop);
    grid->addWidget(m_log, 1, 0, 1, 2);
    grid->addWidget(m_progress, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // Fixed at 560×330 unless the layout needs more room.
    setFixedSize(QSize(560, 330).expandedTo(grid->totalMinimumSize()));
    // Without an owner, the dialog is placed at the centre of the primary screen's available area.
    if (!owner) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }

    connect(m_download, &QPushButton::clicked, this, &TUpdateForm::PobierzClick);
    connect(m_cancel, &QPushButton::clicked, this, &TUpdateForm::AnulujClick);

    // The question's default button is Yes, and the callback returns true only for Yes.
    m_session.askDownload = [this](const QString &question) {
        return ShowMessage(question, QStringLiteral("Pytanie"), MessageKind::Question, MessageButtons::YesNo,
                   MessageResult::Yes)
            == MessageResult::Yes;
    };
    m_session.showInformation = [](const QString &text) {
        ShowMessage(text, QStringLiteral("Informacja"), MessageKind::Information);
    };
    m_session.showWarning = [](const QString &text) {
        ShowMessage(text, QStringLiteral("Błąd"), MessageKind::Warning);
    };
    connect(&m_session, &UpdateSession::started, this, [this] {
        m_download->setEnabled(false);
        m_log->clear();
        // The range is 0 to 3 until the session sends progressRangeChanged with its own maximum.
        m_progress->setRange(0, 3);
        m_progress->setValue(0);
        m_progress->setVisible(true);
    });
    connect(&m_session, &UpdateSession::lineAdded, m_log, &QPlainTextEdit::appendPlainText);
    connect(&m_session, &UpdateSession::copyableLineShown, this, [this] {
        // Selects the last log line up to its end so it can be copied at once; the log is
        // read-only but selectable.
        QTextCursor cursor(m_log->document()->lastBlock());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        m_log->setTextCursor(cursor);
    });
    connect(&m_session, &UpdateSession::progressRangeChanged, m_progress, [this](int maximum) {
        m_progress->setRange(0, maximum);
    });
    connect(&m_session, &UpdateSession::progressChanged, m_progress, &QProgressBar::setValue);
    connect(&m_session, &UpdateSession::downloadingChanged, this, [this](bool downloading) {
        m_cancel->setVisible(downloading);
        m_download->setVisible(!downloading);
        // Focus moves to "Anuluj" so the keyboard reaches it without tabbing.
        if (downloading)
            m_cancel->setFocus();
    });
    // Returns the buttons and the progress bar to their idle state.
    connect(&m_session, &UpdateSession::finished, this, [this] {
        m_progress->setVisible(false);
        m_download->setEnabled(true);
        m_download->setVisible(true);
        m_cancel->setVisible(false);
    });
}

TUpdateForm::~TUpdateForm() = default;

int TUpdateForm::Run(const UpdateSessionSettings &settings, QWidget *owner)
{
    // The launcher and the form live on this frame. exec() blocks until the dialog closes, so the
    // session's reference to the launcher stays valid for the whole run.
    XdgOpenLauncher launcher;
    TUpdateForm form(settings, launcher, owner);
    return form.exec();
}

void TUpdateForm::PobierzClick()
{
    // A second click while a run is in progress is ignored.
    if (m_session.isRunning())
        return;
    bool handedOver = false;
    {
        // The wait cursor ends with this block, before the dialog may close.
        const WaitCursor wait;
        handedOver = m_session.run();
    }
    // A reject() during run() only set m_closeWhenDone; the dialog is closed here once run() has
    // returned.
    if (handedOver)
        done(1);
    else if (m_closeWhenDone)
        QDialog::reject();
}

void TUpdateForm::AnulujClick()
{
    m_session.cancel();
}

void TUpdateForm::keyPressEvent(QKeyEvent *event)
{
    // Esc is "Anuluj" while the package downloads; the dialog stays open.
    if (event->key() == Qt::Key_Escape && m_cancel->isVisible()) {
        AnulujClick();
        event->accept();
        return;
    }
    // Otherwise Esc reaches QDialog, which calls reject() below.
    QDialog::keyPressEvent(event);
}

void TUpdateForm::reject()
{
    // Closed while a check runs: the transfer ends first, then the dialog.
    if (m_session.isRunning()) {
        m_closeWhenDone = true;
        m_session.cancel();
        return;
    }
    QDialog::reject();
}

} // namespace werdana
