// A second yardstick beside the bare window: a program linked with Qt
// Widgets alone whose first screen carries about as much text as werdana's
// (a menu bar, a tool bar with captions, a list of thirty pupils, tabs, a
// tree of sentences, a text box and a status line). What it costs over the
// bare window is what any Qt Widgets program pays here for drawing text: the
// font configuration, the fonts and the shaping of every caption. It ends
// after its first paint.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1100, 760);
    for (const char *menu : {"&Plik", "&Edycja", "&Widok", "&Uczeń", "&Ocena", "&Narzędzia", "Pomo&c"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("Otwórz..."));
    QToolBar *tools = window.addToolBar(QStringLiteral("Narzędzia"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char *action : {"Nowy", "Otwórz", "Zapisz", "Drukuj", "Dodaj", "Edytuj", "Usuń", "W górę", "W dół",
             "Wypełnij", "Pomoc"})
        tools->addAction(QString::fromUtf8(action));

    auto *split = new QSplitter(&window);
    auto *pupils = new QTreeWidget(split);
    pupils->setHeaderLabel(QStringLiteral("Klasa 2b"));
    const char *names[] = {"Zofia", "Łucja", "Michał", "Żaneta", "Jędrzej", "Ścibor"};
    const char *surnames[] = {"Kowalska", "Wiśniewska", "Dąbrowski", "Zając", "Kaczmarek"};
    for (int i = 0; i < 30; ++i)
        new QTreeWidgetItem(pupils,
            {QString::fromUtf8(surnames[i % 5]) + QLatin1Char(' ') + QString::fromUtf8(names[i % 6])});

    auto *tabs = new QTabWidget(split);
    auto *grading = new QSplitter(Qt::Vertical);
    auto *scheme = new QTreeWidget(grading);
    scheme->setHeaderHidden(true);
    for (int i = 0; i < 40; ++i)
        new QTreeWidgetItem(scheme, {QString::fromUtf8("Uczeń %1. czyta płynnie, ze zrozumieniem i poprawną "
                                                       "intonacją krótkie teksty")
                                         .arg(i + 1)});
    auto *memo = new QPlainTextEdit(grading);
    memo->setPlainText(QString::fromUtf8("Wymagania: uczeń pisze starannie, łączy litery, przepisuje zdania, "
                                         "układa i zapisuje krótkie wypowiedzi."));
    tabs->addTab(grading, QStringLiteral("&Oceny"));
    for (const char *tab : {"&Świadectwo", "&Arkusz ocen", "&Zestawienie", "&Statystyka"})
        tabs->addTab(new QWidget, QString::fromUtf8(tab));
    window.setCentralWidget(split);
    window.statusBar()->showMessage(QStringLiteral("Gotowy"));

    FirstPaintExit watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}
