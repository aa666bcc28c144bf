#pragma once

#include <QStringList>

namespace werdana {

// spellcheck GROUP --assessment N: the unknown words of every student's
// descriptive certificate texts as JSON.
int RunSpellcheck(const QStringList &arguments);
// export-texts GROUP --assessment N [--students N,N,...] --out FILE.odt|.txt|.csv
int RunExportTexts(const QStringList &arguments);

} // namespace werdana
