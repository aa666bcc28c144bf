/*
 * Exports an assessment's scheme to a file, naming the scheme after the file.
 */
#include "interchange/SchemeExport.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/GroupOperations.h"
#include "schemes/Scheme.h"

#include <QFileInfo>

namespace werdana {

QString NazwaSchematuDlaPliku(const QString &sciezka)
{
    const QString name = QFileInfo(sciezka).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps a leading dot: "/x/Klasa 1.smt" gives "Klasa 1", "a.b.smt" gives "a.b", ".smt"
    // stays ".smt".
    return dot > 0 ? name.left(dot) : name;
}

InterchangeResult EksportujSchemat(const QString &sciezka, const TOcena &ocena)
{
    std::unique_ptr<TSchematOceniania> scheme = AssessmentToScheme(ocena, sciezka);
    if (!scheme) {
        InterchangeResult none;
        none.failed = true;
        return none;
    }
    WaitCursor wait;
    scheme->name = ToWin1250(NazwaSchematuDlaPliku(sciezka));
    try {
        SaveSchemeFile(*scheme, sciezka);
    } catch (const WerdanaError &e) {
        // Only WerdanaError becomes a result here; success returns a default result with no text,
        // count zero and failed false.
        return LoggedFailure(0, e, GroupWriteErrorCaption(), GroupWriteErrorText());
    }
    return {};
}

} // namespace werdana
