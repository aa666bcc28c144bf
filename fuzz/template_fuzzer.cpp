// Certificate template files: any bytes either build a template model or end
// in XmlError. There is no template writer, so no round trip.

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "certificate/TemplateReader.h"
#include "core/Errors.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::InitFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    fuzz::HeapMeter meter;
    try {
        const auto document = werdana::ReadTemplate(input);
    } catch (const werdana::XmlError &) {
    }
    meter.Check("template read", size, fuzz::XmlHeapFactor, fuzz::XmlHeapBase);
    return 0;
}
