#pragma once

// What the summary report is generated from: the items of the two check
// lists of the "&Zestawienie" tab, by their captions.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace werdana {

// "Ocena (sc&hemat):"
enum SchemeItem { Requirements = 0, Expressions, ParentsAdvice, StudentAdvice, SchemeItemCount };
// "Treść św&iadectwa:"
enum CertificateItem { Behaviour = 0, Compulsory, Additional, Individual, Achievements, CertificateItemCount };

const std::array<QString, SchemeItemCount> &SchemeItemCaptions();
const std::array<QString, CertificateItemCount> &CertificateItemCaptions();

struct SummaryChoice
{
    std::array<bool, SchemeItemCount> scheme{};
    std::array<bool, CertificateItemCount> certificate{};

    bool anyScheme() const;
    bool any() const;
    // Every item ticked.
    static SummaryChoice all();
    // Items by their captions ("Zachowanie,Wyrażenia oceniające"), compared
    // exactly after trimming; empty entries are skipped. Nothing when a
    // caption is unknown (it goes to unknown).
    static std::optional<SummaryChoice> fromCaptions(const QStringList &captions, QString *unknown = nullptr);
};

} // namespace werdana
