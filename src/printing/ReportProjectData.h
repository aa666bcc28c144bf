#pragma once

// What a report project file holds: its reports, and global pages whose
// components (font holders) every report may refer to by full name.

#include "printing/ReportDefinition.h"
#include "printing/ReportPage.h"

#include <vector>

namespace werdana {

struct ReportProjectData
{
    std::vector<ReportDefinition> reports;
    std::vector<ReportPage> globalPages;
};

} // namespace werdana
