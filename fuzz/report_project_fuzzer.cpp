// Report project files (.rav): any bytes either build a project or end in
// XmlError. A project that reads is also laid out with no data, so that
// whatever the reader lets through is shown to the layout too.

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "core/Errors.h"
#include "printing/ReportLayout.h"
#include "printing/ReportReader.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::InitFuzzEnvironment();
    static int argc = 1;
    static char name[] = "report_project_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    fuzz::HeapMeter meter;
    werdana::ReportProjectData project;
    try {
        project = werdana::ReadReportProject(input);
    } catch (const werdana::XmlError &) {
        meter.Check("report project read", size, fuzz::XmlHeapFactor, fuzz::XmlHeapBase);
        return 0;
    }
    meter.Check("report project read", size, fuzz::XmlHeapFactor, fuzz::XmlHeapBase);
    // A few sheets are enough to reach every kind of component and band.
    for (const werdana::ReportDefinition &report : project.reports) {
        werdana::ReportDocument document;
        werdana::ReportLayout layout(report, project, {});
        layout.run(document, [](int sheet) { return sheet <= 3; });
    }
    return 0;
}
