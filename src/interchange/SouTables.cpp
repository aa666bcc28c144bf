/*
 * Fixed SOU vocabulary, held in function-local statics that are built on first use. It maps the
 * sex words both ways, lists the grade rows that become certificate fields, and gives genitive
 * class ordinals and month names by 1-based index.
 */
#include "SouTables.h"

namespace werdana {

namespace {

const QString &femaleWord()
{
    static const QString word = QStringLiteral("żeńska");
    return word;
}

const QString &maleWord()
{
    static const QString word = QStringLiteral("męska");
    return word;
}

} // namespace

QString SouSexWord(std::int32_t sex)
{
    // Every value other than 0 gives the male word.
    return sex == 0 ? femaleWord() : maleWord();
}

std::optional<std::int32_t> SouSexFromWord(const QString &word)
{
    // The comparison is exact: a different case or extra spaces give nullopt.
    if (word == maleWord())
        return 1;
    if (word == femaleWord())
        return 0;
    return std::nullopt;
}

const std::array<SouGradeRow, 3> &TabelaOcenSou()
{
    static const std::array<SouGradeRow, 3> rows = {{
        {"przedmiot ogólnokształcący", "werdana", "obow_edukacyjne"},
        {"zachowanie", "werdana", "zachowanie"},
        {"religia/etyka", "ocena ze skali", "religia"},
    }};
    return rows;
}

QString ClassOrdinal(int classLevel)
{
    static const QString words[] = {QStringLiteral("pierwszej"), QStringLiteral("drugiej"),
        QStringLiteral("trzeciej"), QStringLiteral("czwartej")};
    // Example: 4 gives "czwartej", while 0 or 5 give an empty string.
    return classLevel >= 1 && classLevel <= 4 ? words[classLevel - 1] : QString();
}

QString GenitiveMonthName(int month)
{
    static const QString names[] = {QStringLiteral("stycznia"), QStringLiteral("lutego"), QStringLiteral("marca"),
        QStringLiteral("kwietnia"), QStringLiteral("maja"), QStringLiteral("czerwca"), QStringLiteral("lipca"),
        QStringLiteral("sierpnia"), QStringLiteral("września"), QStringLiteral("października"),
        QStringLiteral("listopada"), QStringLiteral("grudnia")};
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

} // namespace werdana
