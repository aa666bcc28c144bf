#pragma once

// What the assessments of a group looked like before an import added to it,
// so that the document can announce exactly what the import changed.

#include "group/Group.h"

#include <string>
#include <utility>
#include <vector>

namespace werdana {

class GroupDocument;

class AssessmentSnapshot
{
public:
    explicit AssessmentSnapshot(const TWerdana &group);

    // Tells the document about assessments that were appended since, and
    // about earlier ones whose name, stage or class-level values changed.
    void announceChanges(GroupDocument &document) const;

private:
    struct Entry
    {
        TOcena *assessment;
        std::string name;
        std::int32_t stage;
        std::string stageName;
        std::vector<std::pair<std::string, std::string>> values;
    };
    static Entry take(TOcena &assessment);

    const TWerdana &m_group;
    std::vector<Entry> m_entries;
};

} // namespace werdana
