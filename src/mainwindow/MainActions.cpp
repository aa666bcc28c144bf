/*
 * Creates the main window's commands as QActions owned by this object. All of them are made
 * through make, which sets a caption, a status-bar hint, a tool tip derived from the caption and
 * an optional shortcut. The window reads them back by member, puts them into its menus and tool
 * bar, and connects them. groupCommands names the ones whose enabling follows whether a group is
 * open. Each object name is the same word as its member's name, so a lookup by name and the code
 * use one spelling.
 */
#include "mainwindow/MainActions.h"

#include <QAction>
#include <QKeySequence>

namespace werdana {

MainActions::MainActions(QObject *parent) : QObject(parent)
{
    // Captions use & to mark the menu mnemonic. The status tip is the longer hint shown in the
    // status bar while the item is highlighted.
    PlikNowy = make("PlikNowy", QStringLiteral("&Nowy"), QStringLiteral("Tworzy nową grupę"),
        QKeySequence(Qt::CTRL | Qt::Key_N));
    PlikOtworz = make("PlikOtworz", QStringLiteral("&Otwórz..."), QStringLiteral("Otwiera plik grupy, plik UCZ lub plik SOU"),
        QKeySequence(Qt::CTRL | Qt::Key_O));
    OtworzZDyskietki = make("OtworzZDyskietki", QStringLiteral("Ko&piuj z dyskietki..."),
        QStringLiteral("Kopiuje plik grupy z nośnika wymiennego do folderu dokumentów i otwiera kopię"));
    PlikZapisz = make("PlikZapisz", QStringLiteral("&Zapisz"), QStringLiteral("Zapisuje grupę w pliku"),
        QKeySequence(Qt::CTRL | Qt::Key_S));
    PlikZapiszJako = make("PlikZapiszJako", QStringLiteral("Z&apisz jako..."),
        QStringLiteral("Zapisuje grupę w pliku o nowej nazwie"));
    ZapiszNaDyskietke = make("ZapiszNaDyskietke", QStringLiteral("Zapisz na d&yskietkę..."),
        QStringLiteral("Zapisuje kopię pliku grupy na nośniku wymiennym"));
    WyslijMailem = make("WyslijMailem", QStringLiteral("&Wyślij e-mailem..."),
        QStringLiteral("Wysyła zapisany plik grupy jako załącznik wiadomości e-mail"));
    PlikZamknij = make("PlikZamknij", QStringLiteral("Za&mknij grupę"), QStringLiteral("Zamyka otwartą grupę"),
        QKeySequence(Qt::CTRL | Qt::Key_F4));
    Koniec = make("Koniec", QStringLiteral("Za&kończ"), QStringLiteral("Kończy pracę programu"),
        QKeySequence(Qt::ALT | Qt::Key_F4));

    Cofnij = make("Cofnij", QStringLiteral("&Cofnij"), QStringLiteral("Cofa ostatnią zmianę grupy"),
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    // "&Przesuń w dół" has the P.
    Ponow = make("Ponow", QStringLiteral("P&onów"), QStringLiteral("Przywraca cofniętą zmianę grupy"),
        QKeySequence(Qt::CTRL | Qt::Key_Y));
    // setShortcuts replaces the single shortcut make set. Ctrl+Y stays first, so it is the one the
    // menu shows, and Ctrl+Shift+Z is added as a second key.
    Ponow->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The tool bar keeps the short caption; the menu names the step.
    Cofnij->setIconText(QStringLiteral("Cofnij"));
    Ponow->setIconText(QStringLiteral("Ponów"));

    Dodaj = make("Dodaj", QStringLiteral("&Dodaj"), QStringLiteral("Dodaje ucznia, ocenę, element schematu lub wyrażenie"),
        QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Edytuj = make("Edytuj", QStringLiteral("&Edytuj"), QStringLiteral("Zmienia zaznaczony element"),
        QKeySequence(Qt::CTRL | Qt::Key_Return));
    Usun = make("Usun", QStringLiteral("&Usuń"), QStringLiteral("Usuwa zaznaczony element"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PrzesunWGore = make("PrzesunWGore", QStringLiteral("Przesuń w &górę"),
        QStringLiteral("Przesuwa zaznaczony element schematu w górę"));
    PrzesunWDol = make("PrzesunWDol", QStringLiteral("&Przesuń w dół"),
        QStringLiteral("Przesuwa zaznaczony element schematu w dół"));

    actEdytujDaneGrupy = make("actEdytujDaneGrupy", QStringLiteral("&Dane grupy..."),
        QStringLiteral("Zmienia nazwę grupy i dane oceniającego"));

    OknoKonfiguracji = make("OknoKonfiguracji", QStringLiteral("&Konfiguracja"),
        QStringLiteral("Ustawienia programu: dane szkoły, wydruk, wyrazy, statystyka"));
    EdytorSchematow = make("EdytorSchematow", QStringLiteral("&Edytor schematów oceniania"),
        QStringLiteral("Uruchamia edytor schematów oceniania"));

    Pomoc = make("Pomoc", QStringLiteral("&Pomoc"), QStringLiteral("Otwiera pomoc programu"), QKeySequence(Qt::Key_F1));
    actPoradaDnia = make("actPoradaDnia", QStringLiteral("Porada &dnia"), QStringLiteral("Pokazuje poradę dnia"));
    PobierzAktualizacje = make("PobierzAktualizacje", QStringLiteral("Pobierz &aktualizację"),
        QStringLiteral("Sprawdza, czy jest nowsza wersja programu, i instaluje ją"));
    StronaWWW = make("StronaWWW", QStringLiteral("Strona &WWW"), QStringLiteral("Otwiera stronę internetową programu"));
    NapiszDoNas = make("NapiszDoNas", QStringLiteral("Napisz do &nas"),
        QStringLiteral("Przygotowuje wiadomość e-mail z uwagami do programu"));
    ShowLog = make("ShowLog", QStringLiteral("Po&każ dziennik błędów"), QStringLiteral("Pokazuje dziennik błędów programu"));
    O_Programie = make("O_Programie", QStringLiteral("&O programie..."), QStringLiteral("Informacje o programie i jego wersji"));

    // Return on the main keyboard and Enter on the keypad are different keys in Qt. Listing both
    // lets either one edit, with Ctrl+Return first and shown in the menu.
    Edytuj->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
}

// Every action has this object as its parent and is deleted with it. The tool tip is the caption
// with every & and every "..." removed, so "&Otwórz..." becomes "Otwórz". An empty key sequence,
// the default, leaves the action without a shortcut.
QAction *MainActions::make(const char *name, const QString &caption, const QString &hint, const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    action->setToolTip(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QList<QAction *> MainActions::groupCommands() const
{
    // Six commands, each needing an open group: saving, saving under a new name, closing, copying
    // to removable media, mailing and the group data. New, open and exit are left out, so they
    // stay usable with no group.
    return {PlikZapisz, PlikZapiszJako, PlikZamknij, ZapiszNaDyskietke, WyslijMailem, actEdytujDaneGrupy};
}

} // namespace werdana


