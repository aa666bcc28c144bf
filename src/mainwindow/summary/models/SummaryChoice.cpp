/*
 * Holds the caption tables of the two check lists and the queries on a choice. Each table's order
 * matches its enum, so a caption's index is its item's value.
 */
#include "mainwindow/summary/models/SummaryChoice.h"

#include <algorithm>

namespace werdana {

const std::array<QString, SchemeItemCount> &SchemeItemCaptions()
{
    // Built once on first use; the order must stay Requirements, Expressions, ParentsAdvice,
    // StudentAdvice.
    static const std::array<QString, SchemeItemCount> captions = {
        QStringLiteral("Wymagania-oczekiwania"),
        QStringLiteral("Wyrażenia oceniające"),
        QStringLiteral("Zalecenia dla rodziców"),
        QStringLiteral("Zalecenia dla ucznia"),
    };
    return captions;
}

const std::array<QString, CertificateItemCount> &CertificateItemCaptions()
{
    static const std::array<QString, CertificateItemCount> captions = {
        QStringLiteral("Zachowanie"),
        QStringLiteral("Obowiązkowe zajęcia edukacyjne"),
        QStringLiteral("Dodatkowe zajęcia edukacyjne"),
        QStringLiteral("Indywidualny program lub tok nauki"),
        QStringLiteral("Szczególne osiągnięcia"),
    };
    return captions;
}

bool SummaryChoice::anyScheme() const
{
    // True when at least one scheme flag is set; an all-false array gives false.
    return std::find(scheme.begin(), scheme.end(), true) != scheme.end();
}

bool SummaryChoice::any() const
{
    return anyScheme() || std::find(certificate.begin(), certificate.end(), true) != certificate.end();
}

SummaryChoice SummaryChoice::all()
{
    SummaryChoice choice;
    // A default SummaryChoice starts with every flag false; all() sets every one.
    choice.scheme.fill(true);
    choice.certificate.fill(true);
    return choice;
}

// Parses the captions one by one. Duplicates just set the same flag again, and a list of only
// empty entries gives a choice with nothing set. Parsing stops at the first unknown caption.
std::optional<SummaryChoice> SummaryChoice::fromCaptions(const QStringList &captions, QString *unknown)
{
    SummaryChoice choice;
    for (const QString &raw : captions) {
        const QString caption = raw.trimmed();
        if (caption.isEmpty())
            continue;
        const auto &scheme = SchemeItemCaptions();
        const auto &certificate = CertificateItemCaptions();
        // The scheme table is searched first, then the certificate table; the match position
        // becomes the enum index.
        if (auto it = std::find(scheme.begin(), scheme.end(), caption); it != scheme.end()) {
            choice.scheme[std::size_t(it - scheme.begin())] = true;
        } else if (auto jt = std::find(certificate.begin(), certificate.end(), caption); jt != certificate.end()) {
            choice.certificate[std::size_t(jt - certificate.begin())] = true;
        } else {
            // unknown receives the trimmed caption, not the raw entry.
            if (unknown)
                *unknown = caption;
            return std::nullopt;
        }
    }
    return choice;
}

} // namespace werdana
