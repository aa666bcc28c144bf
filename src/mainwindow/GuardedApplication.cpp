/*
 * notify wraps every event delivery in a try block and turns any escaping exception into a class
 * name and a text. HandleException logs these and shows the generic message. g_handling makes a
 * second exception that arrives while one is being handled go only to standard error.
 */
#include "mainwindow/GuardedApplication.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"

#include <cstdio>
#include <exception>
#include <typeinfo>

namespace werdana {

namespace {

bool g_handling = false;

} // namespace

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

QString GuardedApplication::ExceptionText()
{
    return QStringLiteral("W programie wystąpiła sytuacja wyjątkowa.\r\nAby zobaczyć więcej szczegółów, otwórz "
                          "dziennik błędów.");
}

void GuardedApplication::HandleException(const QString &className, const QString &text)
{
    if (g_handling) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(className), qPrintable(text));
        return;
    }
    g_handling = true;
    try {
        Log(LogLevel::Error, className + QStringLiteral(": ") + text);
        ShowMessage(ExceptionText(), QString(), MessageKind::Warning);
    } catch (...) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(className), qPrintable(text));
    }
    g_handling = false;
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const WerdanaError &error) {
        HandleException(QString::fromLatin1(error.className()), QString::fromUtf8(error.what()));
    } catch (const std::exception &error) {
        // typeid names are implementation-defined and may be mangled.
        HandleException(QString::fromLatin1(typeid(error).name()), QString::fromUtf8(error.what()));
    } catch (...) {
        HandleException(QStringLiteral("Exception"), QStringLiteral("nieznany wyjątek"));
    }
    // After an exception, the event counts as not handled.
    return false;
}

} // namespace werdana
