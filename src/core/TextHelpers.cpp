/*
 * Small text helpers on QString: trimming a file name, replacing every occurrence of a text, and
 * the voivodeship list.
 */
#include "Support.h"

namespace werdana {

QString NameWithoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The dot is searched in the whole string: "plan.v2.xml" gives "plan.v2", while "notes" and
    // ".profile" give an empty string, and a dot in a folder name counts too.
    return dot < 0 ? QString() : name.left(dot);
}

QString ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    // QString::replace scans left to right and resumes after each inserted text.
    result.replace(find, replacement);
    return result;
}

void FillVoivodeships(QStringList &list)
{
    // Appends without clearing, so a list that is already filled keeps its entries ahead of these.
    list << QString() << QStringLiteral("dolnośląskie") << QStringLiteral("kujawsko-pomorskie")
         << QStringLiteral("lubelskie") << QStringLiteral("lubuskie") << QStringLiteral("łódzkie")
         << QStringLiteral("małopolskie") << QStringLiteral("mazowieckie") << QStringLiteral("opolskie")
         << QStringLiteral("podkarpackie") << QStringLiteral("podlaskie") << QStringLiteral("pomorskie")
         << QStringLiteral("śląskie") << QStringLiteral("świętokrzyskie") << QStringLiteral("warmińsko-mazurskie")
         << QStringLiteral("wielkopolskie") << QStringLiteral("zachodniopomorskie");
}

} // namespace werdana
