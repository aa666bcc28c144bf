// Group files (.wdn) of every version, read whole (opening a group, with the
// upgrades of old files) and up to the students (taking students from
// another group): damaged bytes end in StreamReadError; a group the reader
// accepts is written and read again to the same bytes.

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "core/Errors.h"
#include "core/SerialStream.h"
#include "group/Group.h"
#include "group/GroupOperations.h"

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
    {
        fuzz::HeapMeter meter;
        try {
            werdana::TInputStream stream(input);
            werdana::LoadGroupStudents(stream);
        } catch (const werdana::StreamReadError &) {
        }
        meter.Check("group students read", size, fuzz::BinaryHeapFactor, fuzz::BinaryHeapBase);
    }
    if (!group)
        return 0;
    werdana::ApplyLoadUpgrades(*group, nullptr);

    const std::string first = werdana::SaveGroupToBytes(*group);
    std::unique_ptr<werdana::TWerdana> again;
    try {
        again = werdana::LoadGroupFromBytes(first);
    } catch (const werdana::StreamReadError &e) {
        fuzz::Fail("a written group reads again", e.what());
    }
    if (const std::string second = werdana::SaveGroupToBytes(*again); second != first)
        fuzz::Fail("a group read back from its own file writes the same bytes", fuzz::Difference(first, second));
    return 0;
}
