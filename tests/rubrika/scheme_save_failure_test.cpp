#include "rubrika/SchemeDocument.h"

#include "RubrikaTestSupport.h"
#include "SaveFaults.h"
#include "TempEnv.h"

#include "core/FileIO.h"

#include <gtest/gtest.h>

using namespace werdana;

namespace {

class SchemeSaveFaults : public ::testing::TestWithParam<SaveFaultCase>
{
protected:
    TempEnv env; // before the scene: the scene's mount must go first
};

// Enough new requirements to take the file well past the writer's first pieces.
void addRequirements(TSchematOceniania &scheme)
{
    TElementSch &element = *scheme.elements[0];
    for (std::int32_t numer = 10; numer < 400; ++numer) {
        auto r = std::make_unique<TWymaganieOczek>();
        r->Numer = numer;
        r->stage = 1;
        r->text = W(u"Rozpoznaje i nazywa litery alfabetu");
        element.requirements.push_back(std::move(r));
    }
}

} // namespace

// The teacher opens a scheme, adds to it and saves over the file, and the
// save fails: she is told so, the file on disk is the one she opened, and
// her changes are still in the editor, still waiting to be saved.
TEST_P(SchemeSaveFaults, ThePreviousVersionStaysAndTheChangesWaitToBeSaved)
{
    const std::string previous = SaveSchemeToBytes(*SampleScheme());
    auto edited = SampleScheme();
    addRequirements(*edited);
    const std::string inMemory = SaveSchemeToBytes(*edited);
    SaveFaultScene scene(GetParam(), env.path(), "Kształcenie zintegrowane.smt", previous, qint64(inMemory.size()));
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();

    TSchemeDocument document;
    ASSERT_TRUE(document.open(scene.path()));
    addRequirements(*document.scheme());
    document.setModified();
    MessageRecorder messages;

    EXPECT_FALSE(document.saveAs(scene.path()));

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
        QString::fromUtf8("Nie udało się zapisać pliku. Sprawdź, czy masz prawo zapisu w podane miejsce."));
    EXPECT_EQ(messages.shown[0].caption, QString::fromUtf8("Błąd zapisu pliku"));
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(document.path(), scene.path());
    EXPECT_EQ(SaveSchemeToBytes(*document.scheme()), inMemory);
    EXPECT_TRUE(scene.previousVersionKept());
    EXPECT_EQ(ReadWholeFile(scene.path()), previous);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, SchemeSaveFaults, ::testing::ValuesIn(AllSaveFaults), [](const auto &info) { return info.param.name; });
