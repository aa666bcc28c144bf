#pragma once

// The application object of werdana: every exception that escapes a command
// (an event handler) ends here, is logged and told to the user, and the
// program goes on with the open group as the command left it.

#include <QApplication>

namespace werdana {

class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // "W programie wystąpiła sytuacja wyjątkowa.\r\n..."
    static QString ExceptionText();
    // Logs "class: text" at level "Błąd" and shows ExceptionText. An
    // exception while this runs is only written to standard error.
    static void HandleException(const QString &className, const QString &text);
};

} // namespace werdana
