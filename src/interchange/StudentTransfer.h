#pragma once

// Taking students over from another group file into the open group.

#include "group/Group.h"
#include "group/StudentChooser.h"
#include "interchange/InterchangeResult.h"

#include <QString>

namespace werdana {

// Reads the students of the group file and moves the ones ticked in the
// chooser (all of them without one) into the group. The chooser is filled
// with the other group's students (StudentChooserEntries order). The result
// holds the number moved and the message for the user; cancelled when the
// chooser was; failed, with nothing added, when the file does not read or
// holds no students. The file itself is never changed.
InterchangeResult DolaczUczniowZGrupy(const QString &sciezka, TWerdana &grupa, StudentChooser *wybor);

// "Zaimportowano dane jednego ucznia." or "Zaimportowano dane N uczniów."
QString KomunikatDolaczeniaUczniow(int liczba);

} // namespace werdana
