// SOU files, imported as the program imports them: validated against the
// shipped sou1_00.xsd, students appended to a group. The reader takes a file
// name, so each input is written to the private temporary folder first.
// Whatever imports is exported, imported again and exported again: the two
// exports must be the same (their time stamps aside).

#include "FuzzSupport.h"
#include "FuzzLimits.h"

#include "core/Xml.h"
#include "group/Group.h"
#include "interchange/SouExport.h"
#include "interchange/SouImport.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

QString g_schemaFolder;

// The export with the source's date and time blanked, for comparing.
QByteArray exportWithoutTime(const werdana::TWerdana &group)
{
    const werdana::XmlDocument document = werdana::BuildSouDocument(group, {});
    xercesc::DOMElement *source = werdana::FirstChildElement(document.Root(), QStringLiteral("ZRODLO_DANYCH"));
    if (!source)
        fuzz::Fail("an SOU export names its source");
    werdana::SetAttribute(source, QStringLiteral("data"), QString());
    werdana::SetAttribute(source, QStringLiteral("czas"), QString());
    return werdana::SaveXmlToMemory(document);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::InitFuzzEnvironment();
    g_schemaFolder = fuzz::ProgramDataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = fuzz::WriteTempFile(QStringLiteral("input.sou"),
        std::string(reinterpret_cast<const char *>(data), size));
    std::unique_ptr<werdana::TWerdana> group = werdana::NewGroup();
    int count = 0;
    {
        fuzz::HeapMeter meter;
        count = werdana::ImportujSou(path, *group, nullptr, g_schemaFolder).count;
        meter.Check("SOU import", size, fuzz::XmlHeapFactor, fuzz::XmlHeapBase);
    }
    if (count <= 0)
        return 0;

    const werdana::XmlDocument exported = werdana::BuildSouDocument(*group, {});
    const QByteArray exportedBytes = werdana::SaveXmlToMemory(exported);
    const QString exportPath = fuzz::WriteTempFile(QStringLiteral("export.sou"),
        std::string(exportedBytes.constData(), std::size_t(exportedBytes.size())));
    std::unique_ptr<werdana::TWerdana> again = werdana::NewGroup();
    const int countAgain = werdana::ImportujSou(exportPath, *again, nullptr, g_schemaFolder).count;
    if (countAgain != count)
        fuzz::Fail("an exported SOU file imports all its students again",
            std::to_string(count) + " imported, " + std::to_string(countAgain) + " after export");
    if (exportWithoutTime(*group) != exportWithoutTime(*again))
        fuzz::Fail("students imported from an SOU export export the same");
    return 0;
}
