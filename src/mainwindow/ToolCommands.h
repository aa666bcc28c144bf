#pragma once

// The main window's commands that reach outside the program: help, the
// error log, the maker's web page and mail address, the scheme editor.

#include <QObject>
#include <QPointer>

class QWidget;

namespace werdana {

class THelpWindow;

class ToolCommands : public QObject
{
    Q_OBJECT

public:
    explicit ToolCommands(QWidget *window);

    void showHelp();        // Pomoc
    void showLog();         // ShowLog
    void openWebPage();     // StronaWWW
    void writeToUs();       // NapiszDoNas
    void startSchemeEditor(); // EdytorSchematow

    // The help page beside the program.
    static QString helpFile();
    // The "mailto:" link of "Napisz do &nas".
    static QString feedbackLink();

private:
    QWidget *m_window;
    QPointer<THelpWindow> m_help;
};

} // namespace werdana
