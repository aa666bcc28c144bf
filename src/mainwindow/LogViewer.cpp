/*
 * Builds a read-only dialog for the error log and fills it from a file. The constructor lays out a
 * fixed-width, unwrapped text view above a single close button. showFile reads at most the last
 * MaxBytes of the file, converts them from Windows-1250 and scrolls to the end.
 */
#include "mainwindow/LogViewer.h"

#include "core/Win1250.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace werdana {

LogViewer::LogViewer(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dziennik błędów"));
    resize(760, 480);
    auto *layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setAccessibleName(QStringLiteral("Dziennik błędów"));
    layout->addWidget(m_text);
    auto *buttons = new QDialogButtonBox(this);
    // The button has the reject role, so it closes the dialog the same way Escape does.
    QPushButton *close = buttons->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole);
    close->setAccessibleName(QStringLiteral("Zamknij"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool LogViewer::showFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A log grows for years: only its end is worth reading.
    if (file.size() > MaxBytes)
        file.seek(file.size() - MaxBytes);
    // After the seek, readAll takes only the bytes that remain. For a 5 MiB file the first 1 MiB
    // is skipped, so the text may begin partway through a line.
    const QByteArray bytes = file.readAll();
    m_text->setPlainText(FromWin1250(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    // The newest entries are at the file's end, so the view opens at the bottom of the scroll
    // range.
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
    setWindowTitle(QStringLiteral("Dziennik błędów - ") + path);
    return true;
}

} // namespace werdana
