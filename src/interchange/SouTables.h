#pragma once

// The fixed vocabulary of SOU files (Standard Opisu Ucznia): sex words, the
// grade entries that become certificate values, class ordinals and month
// names.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace werdana {

// "żeńska" for female (0), "męska" for every other value, not given included.
QString SouSexWord(std::int32_t sex);
// 1 for "męska", 0 for "żeńska" (exact comparison); nothing otherwise.
std::optional<std::int32_t> SouSexFromWord(const QString &word);

// One row of TabelaOcenSou: an OCENA entry whose category and way of
// classification match fills that certificate field.
struct SouGradeRow
{
    const char *category;       // ktg_zaj
    const char *classification; // sposob_klas
    const char *field;
};
const std::array<SouGradeRow, 3> &TabelaOcenSou();

// Genitive class ordinals used in the certificate's class phrases: 1 to 3,
// and 4 for the promotion after class 3; empty outside that range.
QString ClassOrdinal(int classLevel);
// Genitive month name of month 1 to 12; empty outside that range.
QString GenitiveMonthName(int month);

} // namespace werdana
