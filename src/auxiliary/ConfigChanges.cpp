/*
 * Compares two configuration snapshots group by group and records which groups differ, so the
 * caller can refresh only what they affect.
 */
#include "ConfigChanges.h"

#include "core/Config.h"

namespace werdana {

ConfigChanges ConfigChanges::Between(const ConfigVariables &before, const ConfigVariables &after)
{
    ConfigChanges c;
    c.odmieniajImie = before.odmieniajImie != after.odmieniajImie;
    c.drukNaGiloszu = before.drukNaGiloszu != after.drukNaGiloszu;
    // A change in any of the three view settings sets the one flag.
    c.viewOptions = before.pokazujGilosz != after.pokazujGilosz || before.kreskowanie != after.kreskowanie ||
        before.kreskowanieCzesciowe != after.kreskowanieCzesciowe;
    c.certificateTemplate = before.zestawWzorow != after.zestawWzorow ||
        before.numerNaSwiadectwie != after.numerNaSwiadectwie || before.drugieImie != after.drugieImie;
    c.wordList = before.listaWyrazow != after.listaWyrazow;
    c.schoolData = before.daneSzkoly != after.daneSzkoly;
    c.statisticsColours = before.kolorStat != after.kolorStat;

    // Everything else: compare the rest with the named parts made equal.
    ConfigVariables rest = after;
    rest.odmieniajImie = before.odmieniajImie;
    rest.drukNaGiloszu = before.drukNaGiloszu;
    rest.pokazujGilosz = before.pokazujGilosz;
    rest.kreskowanie = before.kreskowanie;
    rest.kreskowanieCzesciowe = before.kreskowanieCzesciowe;
    rest.zestawWzorow = before.zestawWzorow;
    rest.numerNaSwiadectwie = before.numerNaSwiadectwie;
    rest.drugieImie = before.drugieImie;
    rest.listaWyrazow = before.listaWyrazow;
    rest.daneSzkoly = before.daneSzkoly;
    rest.kolorStat = before.kolorStat;
    c.anyOther = !(rest == before);
    return c;
}

} // namespace werdana
