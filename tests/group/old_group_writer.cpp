/*
 * Writes a group in the byte layout of an older file version, given as a number, so readers can be
 * tested against old files. OldWriter walks group, students, assessments and elements in that
 * order into one output stream, and version checks decide which fields are written and where. The
 * extras supply per-assessment strings and eight bytes that the group objects do not carry.
 */
#include "old_group_writer.h"

using namespace werdana;

namespace {

class OldWriter
{
public:
    OldWriter(int version, const OldGroupExtras &extras) : v(version), extras(extras) {}

    void group(const TWerdana &g)
    {
        // The version goes first, written negated.
        out.writeInt32(-v);
        out.writeInt32(g.currentAssessment);
        out.writeInt32(g.reserved);
        out.writeString(g.name);
        out.writeString(g.schemeFileName);
        out.writeString(g.assessor);
        for (const auto &s : g.reservedStrings)
            out.writeString(s);
        if (v >= 5)
            out.writeFlag(g.reservedFlag);
        out.writeInt32(std::int32_t(g.students.size()));
        for (const auto &s : g.students)
            student(*s);
        out.writeInt32(std::int32_t(g.assessments.size()));
        for (const auto &a : g.assessments)
            assessment(*a);
    }

    TOutputStream out;

private:
    void student(const TUczen &s)
    {
        out.writeInt32(s.Numer);
        // Seven personal strings come before sex and voivodeship and the rest after; the total is
        // 15 up to version 2, 16 at version 3, 20 up to version 7 and 23 above.
        for (int i = 0; i < 7; ++i)
            out.writeString(s.personal[std::size_t(i)]);
        out.writeInt32(s.sex);
        out.writeInt32(s.voivodeship);
        const int count = v <= 2 ? 15 : v == 3 ? 16 : v <= 7 ? 20 : 23;
        for (int i = 7; i < count; ++i)
            out.writeString(s.personal[std::size_t(i)]);
        // The annotation flag goes before the name forms from version 5, after them at version 4,
        // and is absent below 4.
        if (v >= 5)
            out.writeFlag(s.annotation);
        if (v >= 2)
            WriteList(s.nameForms, out);
        if (v == 4)
            out.writeFlag(s.annotation);
        if (v >= 7) {
            WriteList(s.certificateData, out);
            WriteList(s.textFormats, out);
        }
    }

    void assessment(const TOcena &a)
    {
        out.writeInt32(a.Numer);
        out.writeString(a.name);
        out.writeInt32(a.stage);
        out.writeString(a.stageName);
        if (v >= 7) {
            WriteList(a.scales.get(), out);
            WriteList(a.values, out);
        }
        out.writeInt32(std::int32_t(a.elements.size()));
        for (const auto &e : a.elements)
            element(*e);
        // Versions 3 to 6 carry six strings per assessment, taken from the extras by assessment
        // number or empty when none are given; versions 4 to 6 also carry eight bytes.
        if (v >= 3 && v <= 6) {
            const auto found = extras.legacyDates.find(a.Numer);
            for (int i = 0; i < 6; ++i)
                out.writeString(found == extras.legacyDates.end() ? std::string() : found->second[std::size_t(i)]);
        }
        if (v >= 4 && v <= 6)
            out.writeBytes(extras.skippedBytes.data(), 8);
    }

    void element(const TOcenaElementSch &e)
    {
        out.writeInt32(e.Numer);
        out.writeString(e.name);
        out.writeInt32(e.scale);
        out.writeString(e.scaleName);
        out.writeInt32(std::int32_t(e.assignments.size()));
        for (const auto &a : e.assignments) {
            out.writeInt32(a->Numer);
            out.writeInt32(a->reserved);
            out.writeInt32(a->student);
            // The assessment state is written only from version 3.
            if (v >= 3)
                out.writeInt32(a->state);
            WriteNumberList(a->ticks, out);
        }
        WriteList(e.requirements, out);
        WriteList(e.expressions, out);
        out.writeBytes(e.reserved.data(), 8);
        // The section is written only from version 7.
        if (v >= 7)
            out.writeString(e.section);
        out.writeInt32(std::int32_t(e.children.size()));
        for (const auto &c : e.children)
            element(*c);
    }

    int v;
    const OldGroupExtras &extras;
};

} // namespace

std::string WriteOldGroup(const TWerdana &group, int version, const OldGroupExtras &extras)
{
    OldWriter writer(version, extras);
    writer.group(group);
    return writer.out.take();
}
