/*
 * Moves chosen students from another group file into the open group. The file is read into a
 * separate group first. The chooser, if any, is offered that group's students, and the picked ones
 * are collected by address and handed to TakeStudentsFromGroup, whose count becomes the result.
 */
#include "interchange/StudentTransfer.h"

#include "core/Errors.h"
#include "group/GroupOperations.h"
#include "group/StudentEntries.h"

#include <set>

namespace werdana {

QString KomunikatDolaczeniaUczniow(int liczba)
{
    if (liczba == 1)
        return QStringLiteral("Zaimportowano dane jednego ucznia.");
    return QStringLiteral("Zaimportowano dane %1 uczniów.").arg(liczba);
}

InterchangeResult DolaczUczniowZGrupy(const QString &sciezka, TWerdana &grupa, StudentChooser *wybor)
{
    std::unique_ptr<TWerdana> inna;
    try {
        inna = LoadGroupStudentsFile(sciezka);
    } catch (const WerdanaError &e) {
        return LoggedFailure(0, e, GroupReadErrorCaption(), GroupReadErrorText());
    }
    // A file with no students is reported as failed, before the chooser is shown.
    if (inna->students.empty()) {
        InterchangeResult none =
            InterchangeResult::Information(0, QStringLiteral("Grupa nie zawiera danych uczniów."));
        none.failed = true;
        return none;
    }

    std::set<const TUczen *> chosen;
    if (wybor && !wybor->choose(StudentChooserEntries(*inna)))
        return InterchangeResult::Cancelled();
    // Students are selected by address within the loaded group, so two students with identical
    // data are still told apart.
    for (std::size_t i = 0; i < inna->students.size(); ++i)
        if (!wybor || wybor->isChosen(int(i)))
            chosen.insert(inna->students[i].get());
    const int taken =
        TakeStudentsFromGroup(grupa, *inna, [&chosen](const TUczen &s) { return chosen.count(&s) > 0; });
    return InterchangeResult::Information(taken, KomunikatDolaczeniaUczniow(taken));
}

} // namespace werdana
