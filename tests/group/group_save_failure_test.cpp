#include "group/Group.h"

#include "SaveFaults.h"
#include "TempEnv.h"
#include "group_fixture.h"

#include "core/Errors.h"
#include "core/FileIO.h"

#include <gtest/gtest.h>

using namespace werdana;
using group_fixture::richGroup;

namespace {

// The group as the teacher last saved it, and the same group after a good
// deal more work: well over the few pieces the writer hands over at a time.
std::unique_ptr<TWerdana> workedOnGroup()
{
    auto group = richGroup();
    for (std::int32_t numer = 10; numer < 250; ++numer)
        group->students.push_back(group_fixture::makeStudent(numer, "Wiśniewska", "Maria", SexFemale));
    return group;
}

class GroupSaveFaults : public ::testing::TestWithParam<SaveFaultCase>
{
protected:
    TempEnv env; // before the scene: the scene's mount must go first
};

} // namespace

TEST_P(GroupSaveFaults, ThePreviousVersionStaysOnDiskAndTheGroupInMemoryIsUntouched)
{
    const std::string previous = SaveGroupToBytes(*richGroup());
    const auto group = workedOnGroup();
    const std::string inMemory = SaveGroupToBytes(*group);
    SaveFaultScene scene(GetParam(), env.path(), "Klasa 2b.wdn", previous, qint64(inMemory.size()));
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();

    EXPECT_THROW(SaveGroupFile(*group, scene.path()), StreamWriteError);

    EXPECT_TRUE(scene.previousVersionKept());
    EXPECT_EQ(ReadWholeFile(scene.path()), previous);
    EXPECT_EQ(SaveGroupToBytes(*group), inMemory);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, GroupSaveFaults, ::testing::ValuesIn(AllSaveFaults), [](const auto &info) { return info.param.name; });

TEST(GroupSave, FailureIsToldInTheProgramsWords)
{
    EXPECT_EQ(GroupWriteErrorText(), QString::fromUtf8("Nie udało się zapisać pliku. Sprawdź, czy masz prawo zapisu "
                                                       "w podane miejsce oraz czy dysk nie jest przepełniony."));
    EXPECT_EQ(GroupWriteErrorCaption(), QString::fromUtf8("Błąd zapisu pliku"));
}
