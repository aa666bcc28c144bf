/*
 * Carries out the main window's commands that open something outside it: the help page, the error
 * log, the web page, a mail message and the separate scheme editor program. Each command checks
 * its own failure case and reports it to the user with ShowMessage. The help window is kept
 * between calls through a guarded pointer, while every log request builds a new viewer that
 * deletes itself on close.
 */
#include "mainwindow/ToolCommands.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "mainwindow/LogViewer.h"
#include "widgets/HelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

namespace werdana {

namespace {

const QString InformationCaption = QStringLiteral("Informacja");

} // namespace

ToolCommands::ToolCommands(QWidget *window) : QObject(window), m_window(window) {}

QString ToolCommands::helpFile()
{
    // The file name is appended directly to ProgramDataFolder, so that folder string has to end
    // with a separator.
    return ProgramDataFolder() + QStringLiteral("werdana.html");
}

QString ToolCommands::feedbackLink()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Cfg().adresEmail);
    QUrlQuery query;
    // The subject is percent-encoded before it is added to the query, and the whole link is
    // written out FullyEncoded.
    query.addQueryItem(QStringLiteral("subject"),
        QString::fromUtf8(QUrl::toPercentEncoding(QStringLiteral("Uwagi do programu Werdana wersja dla nauczycieli"))));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void ToolCommands::showHelp()
{
    // m_help is a QPointer, so it turns null once the window closes and deletes itself
    // (WA_DeleteOnClose), and the next call builds a fresh window.
    if (!m_help) {
        m_help = new THelpWindow(QStringLiteral("Pomoc - Werdana"), m_window);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    // On failure the window is deleted at once, which also nulls m_help, so a later call starts
    // again with a new window.
    if (!m_help->showFile(helpFile())) {
        delete m_help;
        ShowMessage(QStringLiteral("Nie można otworzyć pliku pomocy:\r\n") + helpFile()
                + QStringLiteral("\r\nZainstaluj program ponownie."),
            QStringLiteral("Błąd otwarcia pliku"), MessageKind::Error);
        return;
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void ToolCommands::showLog()
{
    // A new viewer on each call. Any failure of showFile is reported to the user as an empty log,
    // and the viewer is deleted unseen.
    auto *viewer = new LogViewer(m_window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (!viewer->showFile(LogFileName())) {
        delete viewer;
        ShowMessage(QStringLiteral("Dziennik błędów jest pusty: program nie zapisał w nim jeszcze żadnego zdarzenia."),
            InformationCaption, MessageKind::Information);
        return;
    }
    viewer->show();
}

void ToolCommands::openWebPage()
{
    const QUrl url(Cfg().stronaWww);
    // Only http and https addresses from the configuration are passed to the desktop. An invalid
    // address, another scheme or a failed open all give the same warning.
    if (!url.isValid() || !(url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http"))
        || !QDesktopServices::openUrl(url))
        ShowMessage(QStringLiteral("Nie udało się otworzyć strony ") + Cfg().stronaWww
                + QStringLiteral(" w przeglądarce internetowej."),
            InformationCaption, MessageKind::Warning);
}

void ToolCommands::writeToUs()
{
    if (!QDesktopServices::openUrl(QUrl(feedbackLink(), QUrl::StrictMode)))
        ShowMessage(QStringLiteral("Nie udało się uruchomić programu pocztowego.\r\nNapisz do nas na adres ")
                + Cfg().adresEmail + QLatin1Char('.'),
            InformationCaption, MessageKind::Warning);
}

void ToolCommands::startSchemeEditor()
{
    const QString editor = ProgramFolder() + QStringLiteral("rubrika");
    // The editor must exist as an executable file in the program folder. It is started detached,
    // so it runs on its own, apart from this process.
    if (!QFileInfo(editor).isExecutable() || !QProcess::startDetached(editor, {}))
        ShowMessage(QStringLiteral("Nie udało się uruchomić edytora schematów oceniania:\r\n") + editor,
            QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
}

} // namespace werdana
