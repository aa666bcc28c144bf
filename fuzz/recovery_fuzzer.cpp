// Recovery copies (.wdr) as the start reads them: the head, then the group
// it carries read as a group file. A head that decodes is written again and
// decodes to the same head and group bytes.

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "core/Errors.h"
#include "group/Group.h"
#include "group/RecoveryFile.h"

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
    std::optional<werdana::DecodedRecoveryFile> file;
    {
        fuzz::HeapMeter meter;
        file = werdana::DecodeRecoveryFile(input);
        if (file) {
            try {
                werdana::LoadGroupFromBytes(file->groupBytes);
            } catch (const werdana::StreamReadError &) {
            }
        }
        meter.Check("recovery copy read", size, fuzz::BinaryHeapFactor, fuzz::BinaryHeapBase);
    }
    if (!file)
        return 0;
    const auto again = werdana::DecodeRecoveryFile(werdana::EncodeRecoveryFile(file->head, file->groupBytes));
    if (!again)
        fuzz::Fail("a written recovery copy decodes again");
    if (again->groupBytes != file->groupBytes || again->head.groupPath != file->head.groupPath
        || again->head.groupModifiedMs != file->head.groupModifiedMs || again->head.groupSize != file->head.groupSize
        || again->head.written != file->head.written)
        fuzz::Fail("a recovery copy written again decodes to the same head and group");
    return 0;
}
