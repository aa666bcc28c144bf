/*
 * Maps the two shipped set numbers to their file and display names and picks the set to load.
 */
#include "certificate/TemplateSets.h"

#include <QFileInfo>

namespace werdana {

QString TemplateFileName(int set)
{
    switch (set) {
    case 0: return QStringLiteral("MENiS_I_1_2.xml");
    case 1: return QStringLiteral("wzór_szkolny.xml");
    default: return {};
    }
}

QString TemplateDisplayName(int set)
{
    switch (set) {
    case 0: return QStringLiteral("Wzór MENiS-I/1/2");
    case 1: return QStringLiteral("Wzór szkolny");
    default: return {};
    }
}

int ChooseTemplateSet(const QString &folder, int set)
{
    // Any other number, or a set whose file is missing, falls back to 0 without checking that set
    // 0's file exists.
    if (set >= 0 && set < TemplateSetCount && QFileInfo(folder + TemplateFileName(set)).isFile())
        return set;
    return 0;
}

} // namespace werdana
