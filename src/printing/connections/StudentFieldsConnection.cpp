/*
 * Builds the text of the RvUczniowiePola connection. StudentAddress joins the address parts into
 * one line. OtherStudentData gathers the chosen fields into "label value" lines separated by
 * "\r\n". row() combines these with the running number and name taken from the shared StudentRows
 * cursor. The cursor's position, not the row index, decides which student a row shows.
 */
#include "printing/connections/StudentFieldsConnection.h"

#include "core/Win1250.h"
#include "group/Group.h"

namespace werdana {

namespace {

bool Chosen(const StudentDataChoices &choices, StudentDataChoice choice)
{
    // The choice's enum value indexes the array of ticks.
    return choices[std::size_t(choice)];
}

} // namespace

QString StudentAddress(const TUczen &student)
{
    const auto pd = [&](PersonalField field) { return FromWin1250(student.pd(field)); };
    // Each later part adds its separator only when something comes before it, so missing leading
    // parts leave no leading separator.
    QString address = pd(PdUlica);
    // The space after the street is written even without a house number.
    address = address.isEmpty() ? pd(PdNrDomu) : address + QLatin1Char(' ') + pd(PdNrDomu);
    const QString flat = pd(PdNrLokalu);
    // A flat number is joined with "/" and, with no street or house number, stands alone.
    if (!flat.isEmpty())
        address = address.isEmpty() ? flat : address + QLatin1Char('/') + flat;
    // A code starting with a space or '_' is the blank mask of the entry field.
    const QString code = pd(PdKodPocztowy);
    if (!code.isEmpty() && !code.startsWith(QLatin1Char(' ')) && !code.startsWith(QLatin1Char('_')))
        address = address.isEmpty() ? code : address + QStringLiteral(", ") + code;
    const QString town = pd(PdMiejscowosc);
    if (!town.isEmpty())
        address = address.isEmpty() ? town : address + QLatin1Char(' ') + town;
    // For example, street "Polna", house "5", flat "3", code "00-950" and town "Lublin" give
    // "Polna 5/3, 00-950 Lublin"; with only the town set, the result is just "Lublin".
    return address;
}

QString OtherStudentData(const TUczen &student, const StudentDataChoices &choices)
{
    const auto pd = [&](PersonalField field) { return FromWin1250(student.pd(field)); };
    QString text;
    // A chosen item is added even when its value is empty, so a chosen but blank field still
    // prints its label.
    const auto item = [&](StudentDataChoice choice, const QString &label, const QString &value) {
        if (Chosen(choices, choice))
            text += QStringLiteral("\r\n") + label + value;
    };
    item(StudentDataChoice::Adres, QStringLiteral("Adres: "), StudentAddress(student));
    item(StudentDataChoice::Tel1, QStringLiteral("Telefon: "), pd(PdTelefon));
    item(StudentDataChoice::Tel2, QStringLiteral("Telefon: "), pd(PdTelefon2));
    item(StudentDataChoice::NrEw, QStringLiteral("Nr ewidencyjny: "), pd(PdNrEwidencyjny));
    item(StudentDataChoice::NrDz, QStringLiteral("Nr w dzienniku: "), pd(PdNrWDzienniku));
    item(StudentDataChoice::ImieOjca, QStringLiteral("Imię ojca: "), pd(PdImieOjca));
    item(StudentDataChoice::ImieMatki, QStringLiteral("Imię matki: "), pd(PdImieMatki));
    item(StudentDataChoice::Pesel, QStringLiteral("PESEL: "), pd(PdPesel));
    item(StudentDataChoice::NrPolisy, QStringLiteral("Nr polisy: "), pd(PdNrPolisy));
    item(StudentDataChoice::NrLegit, QStringLiteral("Nr legitymacji: "), pd(PdNrLegitymacji));
    // mid(2) drops the first item's leading "\r\n"; with nothing chosen the text is empty.
    return text.mid(2);
}

QVector<ConnectionColumn> StudentFieldsConnection::columns() const
{
    return {{QStringLiteral("Lp"), ColumnType::Integer, 4}, {QStringLiteral("Nazwisko"), ColumnType::Text, 50},
        {QStringLiteral("Imie"), ColumnType::Text, 50}, {QStringLiteral("DataUr"), ColumnType::Text, 50},
        {QStringLiteral("InneDane"), ColumnType::Text, 100}};
}

// The index is ignored: the row comes from the student at the shared cursor, which the cursor
// events move.
QVariantList StudentFieldsConnection::row(int)
{
    const TUczen *student = m_rows.current();
    // Before first() or past the end, the row still has five values: the running number and four
    // empty texts.
    if (!student)
        return {m_rows.runningNumber(), QString(), QString(), QString(), QString()};
    return {m_rows.runningNumber(), FromWin1250(student->pd(PdNazwisko)), FromWin1250(student->pd(PdImie)),
        Chosen(m_choices, StudentDataChoice::DataUr) ? FromWin1250(student->pd(PdDataUrodzenia)) : QString(),
        OtherStudentData(*student, m_choices)};
}

} // namespace werdana
