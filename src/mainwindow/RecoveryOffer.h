#pragma once

// Offers, once the main window is up, the recovery copies that sessions
// ending badly left behind: "&Przywróć" opens the recovered group as
// modified (its file untouched until the teacher saves), "&Odrzuć" keeps the
// copy aside under its time and says where, "Później" leaves it for the next
// start. At most one group is restored; the others wait.

#include "group/RecoveryStore.h"
#include "mainwindow/models/RecoveryQuestion.h"

#include <functional>

namespace werdana {

class MainWindow;
class RecoveryCopy;

class RecoveryOffer
{
public:
    enum class Answer { Restore, Discard, Later };

    // `copy` (may be null) is the running program's copy, written before the
    // restored copy is removed so that the changes are never on no disk.
    RecoveryOffer(MainWindow &window, RecoveryStore store, RecoveryCopy *copy);

    // Asks the question; a message box over the window unless replaced.
    std::function<Answer(const RecoveryQuestion &)> ask;

    // True when a group was restored.
    bool run();

private:
    Answer askWithBox(const RecoveryQuestion &question);
    bool restore(RecoveryEntry &entry, const RecoveryQuestion &question);

    MainWindow &m_window;
    RecoveryStore m_store;
    RecoveryCopy *m_copy;
};

} // namespace werdana
