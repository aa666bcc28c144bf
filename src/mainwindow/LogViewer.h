#pragma once

// A read-only window over the program's error log ("Po&każ dziennik
// błędów"). The log is written in Windows-1250, which a desktop text editor
// would show garbled, so the program shows it itself.

#include <QDialog>

class QPlainTextEdit;

namespace werdana {

class LogViewer : public QDialog
{
    Q_OBJECT

public:
    explicit LogViewer(QWidget *parent = nullptr);

    // Reads the file's last part (at most MaxBytes), scrolled to its end;
    // false when the file cannot be read.
    bool showFile(const QString &path);

    QPlainTextEdit *text() const { return m_text; }

    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;

private:
    QPlainTextEdit *m_text;
};

} // namespace werdana
