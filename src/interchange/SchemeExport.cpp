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
    return dot > 0 ? name.left(dot) : name;
}

bool EksportujSchemat(const QString &sciezka, const TOcena &ocena)
{
    std::unique_ptr<TSchematOceniania> scheme = AssessmentToScheme(ocena, sciezka);
    if (!scheme)
        return false;
    WaitCursor wait;
    scheme->name = ToWin1250(NazwaSchematuDlaPliku(sciezka));
    try {
        SaveSchemeFile(*scheme, sciezka);
    } catch (const WerdanaError &e) {
        Log(LogLevel::Error, QStringLiteral("%1: %2: %3")
                                 .arg(sciezka, QString::fromLatin1(e.className()), QString::fromUtf8(e.what())));
        ShowMessage(GroupWriteErrorText(), GroupWriteErrorCaption(), MessageKind::Warning);
        return false;
    }
    return true;
}

} // namespace werdana
