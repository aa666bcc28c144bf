#pragma once

// Writing the scheme held in an assessment out as a scheme file.

#include "group/Group.h"
#include "interchange/InterchangeResult.h"

#include <QString>

namespace werdana {

// The scheme's name for a file: the file name without folder and without its
// last extension; a leading dot does not start an extension (".smt" stays).
QString NazwaSchematuDlaPliku(const QString &sciezka);

// Writes the scheme rebuilt from the assessment to the file, setting an
// existing file aside first. Failed, with nothing to tell, when the
// assessment has no grading scales; failed with the write-error message when
// the file cannot be written. Success has no message.
InterchangeResult EksportujSchemat(const QString &sciezka, const TOcena &ocena);

} // namespace werdana
