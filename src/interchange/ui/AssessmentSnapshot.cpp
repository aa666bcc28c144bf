/*
 * Records each assessment's address, name, stage and class-level values at construction.
 * announceChanges later compares the group's current assessments against that record and tells the
 * document which were appended or edited. Assessments removed since then are not reported.
 */
#include "interchange/ui/AssessmentSnapshot.h"

#include "group/GroupDocument.h"

#include <algorithm>

namespace werdana {

AssessmentSnapshot::AssessmentSnapshot(const TWerdana &group) : m_group(group)
{
    for (const auto &assessment : group.assessments)
        m_entries.push_back(take(*assessment));
}

AssessmentSnapshot::Entry AssessmentSnapshot::take(TOcena &assessment)
{
    // The values are copied as name/value pairs, so later edits to the assessment do not reach the
    // snapshot.
    Entry entry{&assessment, assessment.name, assessment.stage, assessment.stageName, {}};
    for (const auto &value : assessment.values)
        entry.values.emplace_back(value->name, value->value);
    return entry;
}

void AssessmentSnapshot::announceChanges(GroupDocument &document) const
{
    for (const auto &assessment : m_group.assessments) {
        // Matched by address, so an assessment replaced by a new object counts as appended.
        const auto before = std::find_if(m_entries.begin(), m_entries.end(),
            [&](const Entry &e) { return e.assessment == assessment.get(); });
        if (before == m_entries.end()) {
            document.assessmentAppended(assessment.get());
            continue;
        }
        const Entry now = take(*assessment);
        if (now.name != before->name || now.stage != before->stage || now.stageName != before->stageName)
            document.assessmentEdited(assessment.get());
        if (now.values != before->values)
            document.certificateValuesEdited(nullptr, assessment.get());
    }
}

} // namespace werdana
