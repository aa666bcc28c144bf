// Scheme files (.smt): damaged bytes end in StreamReadError; whatever the
// reader accepts is written and read again to the same bytes.

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "core/Errors.h"
#include "schemes/Scheme.h"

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
    std::unique_ptr<werdana::TSchematOceniania> scheme;
    {
        // The meter's block covers only the read, so the round trip below does not count against
        // the limit.
        fuzz::HeapMeter meter;
        try {
            scheme = werdana::LoadSchemeFromBytes(input);
        } catch (const werdana::StreamReadError &) {
        }
        // Checked whether the read succeeded or threw, so damaged input that takes much heap
        // before failing is caught too.
        meter.Check("scheme read", size, fuzz::BinaryHeapFactor, fuzz::BinaryHeapBase);
    }
    if (!scheme)
        return 0;

    // The first write, not the input, is the reference: the reader may accept bytes that it would
    // never write, but a file it wrote must read back to the same bytes.
    const std::string first = werdana::SaveSchemeToBytes(*scheme);
    std::unique_ptr<werdana::TSchematOceniania> again;
    try {
        again = werdana::LoadSchemeFromBytes(first);
    } catch (const werdana::StreamReadError &e) {
        fuzz::Fail("a written scheme reads again", e.what());
    }
    if (const std::string second = werdana::SaveSchemeToBytes(*again); second != first)
        fuzz::Fail("a scheme read back from its own file writes the same bytes", fuzz::Difference(first, second));
    return 0;
}
