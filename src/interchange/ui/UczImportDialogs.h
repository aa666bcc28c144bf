#pragma once

// Starting the UCZ import wizard: attended from the command, unattended when
// a group file of an old format is opened.

#include "core/Support.h"

class QWidget;

namespace werdana {

class FilePicker;
class TDokDokument;
class TWerdana;

// Shows the wizard modally; true when at least one record was imported.
bool PokazImportUcz(QWidget *parent, const TDokDokument *wzor, TWerdana &grupa, FilePicker &picker);

// For a group read from a file older than version 7 whose name is a folder
// in the program's folder: imports every UCZ file there without asking,
// showing the wizard's progress meanwhile. True when a record was imported.
bool ImportujUczAutomatycznie(QWidget *parent, const TDokDokument *wzor, TWerdana &grupa,
    const QString &katalogProgramu = ProgramFolder());

} // namespace werdana
