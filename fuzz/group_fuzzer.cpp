// Group files (.wdn) of every version: the reader must turn damaged bytes
// into StreamReadError; whatever it accepts is written and read again to
// the same bytes.

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "core/Errors.h"
#include "group/Group.h"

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
    std::unique_ptr<werdana::TWerdana> group;
    {
        fuzz::HeapMeter meter;
        try {
            group = werdana::LoadGroupFromBytes(input);
        } catch (const werdana::StreamReadError &) {
        }
        meter.Check("group read", size, fuzz::BinaryHeapFactor, fuzz::BinaryHeapBase);
    }
    if (!group)
        return 0;

    const std::string first = werdana::SaveGroupToBytes(*group);
    std::unique_ptr<werdana::TWerdana> again;
    try {
        again = werdana::LoadGroupFromBytes(first);
    } catch (const werdana::StreamReadError &e) {
        fuzz::Fail("a written group reads again", e.what());
    }
    if (werdana::SaveGroupToBytes(*again) != first)
        fuzz::Fail("a group read back from its own file writes the same bytes");
    return 0;
}
