#pragma once

// Importing UCZ records into the certificate data of an open group.

#include "group/Group.h"
#include "interchange/Ucz.h"

#include <QString>

#include <cstdint>

namespace werdana {

class TDokDokument;

// Copies the record into the student's certificate data for the assessment
// and the assessment's common values; with a template, also the record's
// fonts into the student's text formats. Files without fonts leave the
// formats alone.
void ImportujUczDoOceny(TUczen &uczen, TOcena &ocena, const TDokDokument *wzor, const TUczUczen &rekord);

// Sets fonts 0-2 of the record on the overrides "strona1", "opis_memo" and
// "nazwisko" of the assessment, creating each from the template's format of
// that name when missing.
void UstawCzcionkiUcz(TList<TDokFormatWrapper> &nadpisania, const TUczUczen &rekord, std::int32_t numerOceny,
    const TDokDokument &wzor);

// The first student of the group with exactly the record's first name and
// surname, or null.
TUczen *ZnajdzUczniaUcz(const TWerdana &grupa, const TUczUczen &rekord);

// The first assessment named exactly like the folder holding the file, or null.
TOcena *ZnajdzOceneDlaPliku(const TWerdana &grupa, const QString &sciezkaPliku);

} // namespace werdana
