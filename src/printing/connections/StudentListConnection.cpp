/*
 * Serves the RvUczniowie connection: a running-number column followed by one text column per
 * personal datum 1 to 20, filled from the current student of the shared StudentRows cursor.
 */
#include "printing/connections/StudentListConnection.h"

#include "core/Win1250.h"
#include "group/Group.h"

namespace werdana {

namespace {

// Column names of the personal data 1 to 20, in order.
const char *const DataColumns[] = {"nazwisko", "imie", "imie2", "miejsce_ur_msc", "data_ur", "nr_ewid", "nr_dzien",
    "ulica", "nr_domu", "nr_lok", "miejscowosc", "kod_pocz", "telefon", "imie_ojca", "imie_matki", "pesel",
    "telefon2", "nr_polisy", "nr_legity", "nazwa_poradni"};

} // namespace

QVector<ConnectionColumn> StudentListConnection::columns() const
{
    QVector<ConnectionColumn> result{{QStringLiteral("Lp"), ColumnType::Integer, 4}};
    // Columns are emitted in DataColumns order, and row() reads field i as PersonalField(i). Names
    // and values therefore line up only while the array follows the personal-data order.
    for (const char *name : DataColumns)
        result.append({QString::fromLatin1(name), ColumnType::Text, 50});
    return result;
}

QVariantList StudentListConnection::row(int)
{
    QVariantList values{m_rows.runningNumber()};
    const TUczen *student = m_rows.current();
    // With no current student each of the 20 data columns gets an empty string, so the row keeps
    // its 21 values.
    for (int field = 0; field < int(std::size(DataColumns)); ++field)
        values.append(student ? FromWin1250(student->pd(PersonalField(field))) : QString());
    return values;
}

} // namespace werdana
