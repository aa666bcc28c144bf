#pragma once

#include <QStringList>

namespace werdana {

class JsonWriter;
struct TUczUczen;

// The JSON of a UCZ record, as dump prints it.
void DumpUczJson(const TUczUczen &record, JsonWriter &json);

// import-ucz GROUP.wdn FILE.ucz --student N --assessment N --out OUT.wdn
// import-ucz GROUP.wdn --folder DIR --out OUT.wdn
int RunImportUcz(const QStringList &args);

} // namespace werdana
