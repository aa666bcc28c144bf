#pragma once

// Taking students over from another group file into the open group.

#include "group/Group.h"

#include <QString>

#include <vector>

namespace werdana {

// Asks the user which students of another group to take. A window shows the
// group student chooser; a script answers from its arguments.
class TWyborUczniowGrupy
{
public:
    virtual ~TWyborUczniowGrupy() = default;
    // Fills chosen with the students to take; false when the user cancelled.
    virtual bool Wybierz(const TWerdana &inna, std::vector<const TUczen *> &wybrani) = 0;
};

// Reads the students of the group file and moves the chosen ones (all of
// them without a chooser) into the group, telling the user the outcome.
// Returns the number moved, 0 when the chooser was cancelled, -1 when the
// file does not read or holds no students. The file is not changed.
int DolaczUczniowZGrupy(const QString &sciezka, TWerdana &grupa, TWyborUczniowGrupy *wybor);

// "Zaimportowano dane jednego ucznia." or "Zaimportowano dane N uczniów."
QString KomunikatDolaczeniaUczniow(int liczba);

} // namespace werdana
