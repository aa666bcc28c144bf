#pragma once

// Composes the five descriptive certificate fields of a student from the
// expressions ticked in an assessment. Each top-level element of the
// assessment may be linked (its `section`) to one field; the ticks of that
// element and of every element below it feed the field. New assessments get
// their default links from AddAssessment (DefaultSectionForElement).

#include "group/Group.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace werdana {

constexpr int CertificateSectionCount = int(CertificateSections.size());

// What the link dialog shows for each section, in the order of
// CertificateSections (UTF-8).
const std::array<QString, CertificateSectionCount> &CertificateSectionDisplayNames();

// Index of a section key in CertificateSections, or -1 (exact comparison).
int CertificateSectionIndex(std::string_view key);

// The number of top-level elements linked to one of the five sections.
int CountLinkedElements(const TOcena &assessment);

// The composed texts, in the order of CertificateSections, as they are
// stored: sentences each followed by one blank; empty for a section with no
// linked element or no ticks.
struct CertificateFieldTexts
{
    std::array<std::string, CertificateSectionCount> texts;
    int sentences = 0; // ticked expressions formatted, empty ones included
};

// Builds the five texts without changing anything. Throws WerdanaError when a
// tick points outside its element's expression list.
CertificateFieldTexts ComposeCertificateFields(const TUczen &student, const TOcena &assessment, bool useNameForms);

// Stores the texts under their section keys in the student's certificate
// data for the assessment (created when missing), replacing the old texts.
void StoreCertificateFields(TUczen &student, std::int32_t assessmentNumer, CertificateFieldTexts fields);

enum class FillMode { Count, Write };

// Count: the number of linked top-level elements. Write: composes and stores
// the five texts and returns the number of sentences; nothing is stored when
// composing fails. -1 when the student or the assessment is missing.
// useNameForms is the setting "Odmieniaj imię" at the time of the call.
int FillFields(TUczen *student, TOcena *assessment, FillMode mode, bool useNameForms);

} // namespace werdana
