#include "interchange/StudentTransfer.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "group/GroupOperations.h"

#include <algorithm>

namespace werdana {

QString KomunikatDolaczeniaUczniow(int liczba)
{
    if (liczba == 1)
        return QStringLiteral("Zaimportowano dane jednego ucznia.");
    return QStringLiteral("Zaimportowano dane %1 uczniów.").arg(liczba);
}

int DolaczUczniowZGrupy(const QString &sciezka, TWerdana &grupa, TWyborUczniowGrupy *wybor)
{
    std::unique_ptr<TWerdana> inna;
    try {
        inna = LoadGroupStudentsFile(sciezka);
    } catch (const WerdanaError &e) {
        Log(LogLevel::Error, QStringLiteral("%1: %2: %3")
                                 .arg(sciezka, QString::fromLatin1(e.className()), QString::fromUtf8(e.what())));
        ShowMessage(GroupReadErrorText(), GroupReadErrorCaption(), MessageKind::Warning);
        return -1;
    }
    if (inna->students.empty()) {
        ShowMessage(QStringLiteral("Grupa nie zawiera danych uczniów."), QStringLiteral("Informacja"),
            MessageKind::Information);
        return -1;
    }

    int taken = 0;
    if (wybor) {
        std::vector<const TUczen *> chosen;
        if (!wybor->Wybierz(*inna, chosen))
            return 0;
        taken = TakeStudentsFromGroup(grupa, *inna, [&chosen](const TUczen &s) {
            return std::find(chosen.begin(), chosen.end(), &s) != chosen.end();
        });
    } else {
        taken = TakeStudentsFromGroup(grupa, *inna, [](const TUczen &) { return true; });
    }
    ShowMessage(KomunikatDolaczeniaUczniow(taken), QStringLiteral("Informacja"), MessageKind::Information);
    return taken;
}

} // namespace werdana
