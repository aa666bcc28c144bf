#pragma once

// Every command of the main window's menu bar, with its caption, shortcut,
// status-bar hint and object name (the command's name). The window puts
// them into the menus and the tool bar and connects them.

#include <QObject>

#include <QKeySequence>

class QAction;

namespace werdana {

class MainActions : public QObject
{
    Q_OBJECT

public:
    explicit MainActions(QObject *parent);

    // "&Plik"
    QAction *PlikNowy;
    QAction *PlikOtworz;
    QAction *OtworzZDyskietki;
    QAction *PlikZapisz;
    QAction *PlikZapiszJako;
    QAction *ZapiszNaDyskietke;
    QAction *WyslijMailem;
    QAction *PlikZamknij;
    // The "&Import" and "&Eksport" commands belong to the interchange
    // commands, the edit commands' enabling to the edit dispatch.
    QAction *Koniec;
    // "&Edycja"
    // "&Cofnij" and "P&onów": their captions follow what they would undo or
    // redo (the edit dispatch keeps them in step).
    QAction *Cofnij;
    QAction *Ponow;
    QAction *Dodaj;
    QAction *Edytuj;
    QAction *Usun;
    QAction *PrzesunWGore;
    QAction *PrzesunWDol;
    // "&Grupa"
    QAction *actEdytujDaneGrupy;
    // "&Narzędzia"
    QAction *OknoKonfiguracji;
    QAction *EdytorSchematow;
    // "Po&moc"
    QAction *Pomoc;
    QAction *actPoradaDnia;
    QAction *PobierzAktualizacje;
    QAction *StronaWWW;
    QAction *NapiszDoNas;
    QAction *ShowLog;
    QAction *O_Programie;

    // The commands enabled exactly while a group is open.
    QList<QAction *> groupCommands() const;

private:
    QAction *make(const char *name, const QString &caption, const QString &hint, const QKeySequence &shortcut = {});
};

} // namespace werdana
