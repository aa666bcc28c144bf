// UCZ files: damaged bytes end in StreamReadError; an accepted record is
// imported into a group as the program does (fonts through a template) and
// the group must then write and read back to the same bytes.

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "certificate/TemplateReader.h"
#include "core/Errors.h"
#include "group/Group.h"
#include "group/GroupOperations.h"
#include "interchange/Ucz.h"
#include "interchange/UczImport.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The formats a record's fonts are applied to.
const char *const FontTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<dokument><nazwa>fuzz</nazwa><rozmiar x="2100" y="2970"/>
<format nazwa="strona1"><czcionka rozmiar="12" pogrub="true">Times New Roman</czcionka><just>lewo</just></format>
<format nazwa="opis_memo"><czcionka rozmiar="11">Arial</czcionka><odstep>5</odstep><just>justuj</just></format>
<format nazwa="nazwisko"><czcionka rozmiar="14">Times New Roman</czcionka><kropki miejsce="pod"/><just>centruj</just></format>
</dokument>)";

// Parsed once in LLVMFuzzerInitialize and shared by every input; each import only reads its
// formats.
std::unique_ptr<werdana::TDokDokument> g_template;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::InitFuzzEnvironment();
    // Built from the constant text above, so every run applies fonts through the same formats.
    g_template = werdana::ReadTemplate(FontTemplate);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    std::unique_ptr<werdana::TUczUczen> record;
    {
        fuzz::HeapMeter meter;
        try {
            // Record read from the raw bytes; a StreamReadError leaves record null and the input
            // ends after the heap check.
            record = werdana::WczytajUczZBajtow(input);
        } catch (const werdana::StreamReadError &) {
        }
        // Only the read is measured; the import and the round trip after it are not limited.
        meter.Check("UCZ read", size, fuzz::BinaryHeapFactor, fuzz::BinaryHeapBase);
    }
    if (!record)
        return 0;

    // A new group with one student and one assessment numbered 1 with an empty scale list, as the
    // target for the import.
    std::unique_ptr<werdana::TWerdana> group = werdana::NewGroup();
    group->students.push_back(werdana::AddStudent(*group));
    auto assessment = std::make_unique<werdana::TOcena>();
    assessment->Numer = 1;
    assessment->scales = std::make_unique<werdana::TList<werdana::TSkalaOcen>>();
    group->assessments.push_back(std::move(assessment));
    // The record goes into the first student and the first assessment, which are the only ones
    // just added.
    werdana::ImportujUczDoOceny(*group->students.front(), *group->assessments.front(), g_template.get(), *record);

    // The group after the import, not the record, is the reference: its write must read back and
    // write the same bytes again.
    const std::string first = werdana::SaveGroupToBytes(*group);
    std::unique_ptr<werdana::TWerdana> again;
    try {
        again = werdana::LoadGroupFromBytes(first);
    } catch (const werdana::StreamReadError &e) {
        fuzz::Fail("a group holding an imported UCZ record reads again", e.what());
    }
    if (const std::string second = werdana::SaveGroupToBytes(*again); second != first)
        fuzz::Fail("a group holding an imported UCZ record writes the same bytes twice", fuzz::Difference(first, second));
    return 0;
}
