#pragma once

// Which controls of a window answer which Alt letter. Qt gives a window-wide
// Alt shortcut to the menu bar's titles, to buttons, group boxes and tabs
// with a mnemonic and to labels with a buddy, as long as they are visible;
// two of them on one letter make the letter only move the focus between
// them. SharedAltLetters walks every page of every tab widget, stacked
// widget and wizard of a shown window and names each letter taken twice.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <QWizard>

#include <algorithm>
#include <functional>

namespace alt_letters {

// The caption of each visible control of the window with a mnemonic, by the
// key sequence it answers (Alt+letter).
inline QMap<QKeySequence, QStringList> LettersShown(QWidget *window)
{
    QMap<QKeySequence, QStringList> letters;
    const auto add = [&letters](const QString &caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            letters[key].append(caption);
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text());
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            add(label->text());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            add(box->title());
        else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            // Hidden tabs too: they come back with other choices.
            for (int i = 0; i < bar->count(); ++i)
                add(bar->tabText(i));
        } else if (auto *menus = qobject_cast<QMenuBar *>(w)) {
            for (QAction *menu : menus->actions())
                if (menu->isVisible() && !menu->isSeparator())
                    add(menu->text());
        }
    }
    return letters;
}

// The page switchers of the window that are visible now.
inline QList<QWidget *> VisibleSwitchers(QWidget *window)
{
    QList<QWidget *> switchers;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->window() == window
            && (qobject_cast<QTabWidget *>(w)
                || (qobject_cast<QStackedWidget *>(w) && !qobject_cast<QTabWidget *>(w->parentWidget()))))
            switchers.append(w); // a tab widget's own stack turns with its tabs
    return switchers;
}

inline int PageCount(QWidget *switcher)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
        return tabs->count();
    return static_cast<QStackedWidget *>(switcher)->count();
}

inline int CurrentPage(QWidget *switcher)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
        return tabs->currentIndex();
    return static_cast<QStackedWidget *>(switcher)->currentIndex();
}

inline void ShowPage(QWidget *switcher, int page)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
        tabs->setCurrentIndex(page);
    else
        static_cast<QStackedWidget *>(switcher)->setCurrentIndex(page);
    QApplication::processEvents();
}

// The window's title and the tabs it shows, to say where a letter is shared.
inline QString PagesShown(QWidget *window, const QString &where)
{
    QStringList pages{where.isEmpty() ? window->windowTitle() : where};
    for (QWidget *w : window->findChildren<QTabWidget *>())
        if (w->isVisible() && w->window() == window)
            pages.append(static_cast<QTabWidget *>(w)->tabText(static_cast<QTabWidget *>(w)->currentIndex()));
    return pages.join(QStringLiteral(" / "));
}

// Every letter taken by two visible controls at once, as "Alt+D: &Drukuj |
// &Dodatkowe zajęcia edukacyjne", for every combination of pages the
// window's tab widgets and stacked widgets can show.
inline QStringList SharedAltLetters(QWidget *window, const QString &where = QString())
{
    QSet<QString> found;
    QSet<QWidget *> walking;
    std::function<void()> visit = [&] {
        const auto letters = LettersShown(window);
        if (qEnvironmentVariableIsSet("WERDANA_DUMP_ALT_LETTERS")) {
            QStringList all;
            for (auto it = letters.begin(); it != letters.end(); ++it)
                all.append(it.value().join(QLatin1Char('|')));
            qInfo("%s: %s", qPrintable(PagesShown(window, where)), qPrintable(all.join(QStringLiteral(", "))));
        }
        for (auto it = letters.begin(); it != letters.end(); ++it)
            if (it.value().size() > 1) {
                QStringList captions = it.value();
                captions.sort();
                found.insert(it.key().toString(QKeySequence::NativeText) + QStringLiteral(": ")
                    + captions.join(QStringLiteral(" | ")) + QStringLiteral(" (") + PagesShown(window, where)
                    + QStringLiteral(")"));
            }
        for (QWidget *switcher : VisibleSwitchers(window)) {
            if (walking.contains(switcher))
                continue;
            walking.insert(switcher);
            const int shown = CurrentPage(switcher);
            for (int page = 0; page < PageCount(switcher); ++page) {
                if (page == shown)
                    continue;
                ShowPage(switcher, page);
                visit();
            }
            ShowPage(switcher, shown);
            walking.remove(switcher);
        }
    };
    if (auto *wizard = qobject_cast<QWizard *>(window)) {
        // Each page of a wizard in turn, as Next shows them.
        QSet<int> seen;
        for (;;) {
            QApplication::processEvents();
            if (seen.contains(wizard->currentId()))
                break;
            seen.insert(wizard->currentId());
            visit();
            if (wizard->nextId() < 0 || !wizard->button(QWizard::NextButton)->isEnabled())
                break;
            wizard->next();
        }
    } else {
        visit();
    }
    QStringList list(found.begin(), found.end());
    list.sort();
    return list;
}

// Runs the command and walks each window it opens, then closes it: modal
// dialogs while they wait for an answer, other windows once the command is
// done. Qt's own file dialogs are only closed. The names of the windows
// walked go to opened.
inline QStringList SharedAltLettersOfWindowsOpenedBy(
    const std::function<void()> &command, QStringList *opened = nullptr)
{
    QStringList found;
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.insert(w);
    const auto walk = [&](QWidget *window) {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (opened)
            opened->append(name);
        found += SharedAltLetters(window, name);
    };
    QSet<QWidget *> walked;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || walked.contains(dialog) || !dialog->isVisible())
            return;
        walked.insert(dialog);
        if (!qobject_cast<QFileDialog *>(dialog))
            walk(dialog);
        dialog->reject();
    });
    poll.start();
    command();
    QApplication::processEvents();
    poll.stop();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || before.contains(w) || walked.contains(w) || (w->windowFlags() & Qt::Popup) == Qt::Popup)
            continue;
        QPointer<QWidget> window = w;
        walk(w);
        if (window)
            window->close();
    }
    return found;
}

} // namespace alt_letters
