#pragma once

// Which fields a group file of a given format version holds. Every version
// condition of the group file is decided here, so the readers never compare
// version numbers themselves.
//
//   2  students' name forms
//   3  personal data 16 (PESEL); assignment state; six legacy date strings
//      after each assessment's elements
//   4  personal data 17-20; annotation flag after the name forms; 8 skipped
//      bytes after each assessment
//   5  root's reserved flag; annotation flag moves before the name forms
//   6  reads like 5
//   7  assessments: grading scales and class-level values (legacy strings and
//      skipped bytes gone); elements: certificate section; students:
//      certificate data and text formats
//   8  personal data 21-23

#include <cstdint>

namespace werdana {

class GroupLayout
{
public:
    // The version every group file is written with.
    static constexpr int Current = 8;

    // The version recorded by the root's first word (its negation). Never
    // overflows; a value above Current is kept as read (the layout clamps it).
    static int VersionFromMarker(std::int32_t marker);
    static constexpr std::int32_t MarkerForCurrent() { return -Current; }

    // Versions above Current read with the newest layout; 0 or less with
    // the oldest.
    explicit constexpr GroupLayout(int version) : m_version(version > Current ? Current : version) {}

    // The layout of the file being read (FormatVersion).
    static GroupLayout OfFileBeingRead();
    static constexpr GroupLayout Newest() { return GroupLayout(Current); }

    constexpr int version() const { return m_version; }

    // TWerdana
    constexpr bool hasRootReservedFlag() const { return m_version >= 5; }

    // TUczen
    // How many personal data strings are stored: 15, 16, 20 or 23.
    constexpr int personalDataCount() const
    {
        return m_version <= 2 ? 15 : m_version == 3 ? 16 : m_version <= 7 ? 20 : 23;
    }
    constexpr bool hasNameForms() const { return m_version >= 2; }
    constexpr bool annotationBeforeNameForms() const { return m_version >= 5; }
    constexpr bool annotationAfterNameForms() const { return m_version == 4; }
    constexpr bool hasStudentCertificateData() const { return m_version >= 7; }

    // TPrzypisanieOcen
    constexpr bool hasAssignmentState() const { return m_version >= 3; }

    // TOcena
    constexpr bool hasScalesAndClassValues() const { return m_version >= 7; }
    constexpr bool hasLegacyCertificateDates() const { return m_version >= 3 && m_version <= 6; }
    constexpr bool hasSkippedAssessmentBytes() const { return m_version >= 4 && m_version <= 6; }

    // TOcenaElementSch
    constexpr bool hasElementSection() const { return m_version >= 7; }

private:
    int m_version;
};

} // namespace werdana
