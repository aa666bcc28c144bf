/*
 * Tests for the certificate value lists and the defaults taken from the settings. The value lists
 * behave as ordered, case-sensitive maps, and student certificate data is found or created per
 * assessment Numer.
 */
#include "group/CertificateValues.h"

#include "core/Config.h"
#include "group_fixture.h"

#include <gtest/gtest.h>

using namespace werdana;
using namespace group_fixture;

TEST(CertificateValues, ListsBehaveAsOrderedCaseSensitiveMaps)
{
    TValueList list;
    EXPECT_EQ(FindValue(list, "dnia", false), nullptr);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(GetValue(list, "dnia"), "");

    // SetValue returns true only when the stored value changes. The second, identical call returns
    // false.
    EXPECT_TRUE(SetValue(list, "dnia", "1 lipca"));
    EXPECT_FALSE(SetValue(list, "dnia", "1 lipca"));
    EXPECT_TRUE(SetValue(list, "Dnia", "2 lipca"));
    // The entry is still added, which is why the list size is 3.
    EXPECT_FALSE(SetValue(list, "pusta", "")) << "a new entry with an empty value is no change";
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name, "dnia");
    EXPECT_EQ(list[1]->name, "Dnia");
    EXPECT_EQ(GetValue(list, "dnia"), "1 lipca");

    // With create set to true, a missing name is appended at the end. A second call finds that
    // same entry.
    TOcenaWypPola *created = FindValue(list, "nowa", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->value, "");
    EXPECT_EQ(list.back().get(), created);
    EXPECT_EQ(FindValue(list, "nowa", true), created);
}

TEST(CertificateValues, DefaultsComeFromTheSettings)
{
    ScopedConfig config;
    Cfg().adnotacja2 = QStringLiteral("zespół w Gdańsku");
    Cfg().daneSzkoly[0] = QStringLiteral("Szkoła Podstawowa");
    Cfg().daneSzkoly[6] = QStringLiteral("pomorskie");

    TUczen student;
    // Without create, a missing entry gives null and the student's list stays empty.
    EXPECT_EQ(StudentCertificateData(student, 3, false), nullptr);
    TUczenWypDok *data = StudentCertificateData(student, 3, true);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->assessment, 3);
    EXPECT_EQ(GetValue(data->values, "promocje"), w("ę"));
    EXPECT_EQ(GetValue(data->values, "adnotacja_1"), ToWin1250(Cfg().adnotacja1));
    EXPECT_EQ(GetValue(data->values, "adnotacja_2"), w("zespół w Gdańsku"));
    // A second call with create returns the existing entry instead of adding one.
    EXPECT_EQ(StudentCertificateData(student, 3, true), data);
    EXPECT_EQ(student.certificateData.size(), 1u);

    TValueList school;
    // SetSchoolDefaults writes the seven daneSzkoly slots in order under fixed names. An unset
    // slot gives an empty value.
    SetSchoolDefaults(school);
    ASSERT_EQ(school.size(), 7u);
    EXPECT_EQ(school[0]->name, "sp_przed");
    EXPECT_EQ(school[0]->value, w("Szkoła Podstawowa"));
    EXPECT_EQ(school[6]->name, "szkola_woj");
    EXPECT_EQ(school[6]->value, "pomorskie");
    EXPECT_EQ(school[3]->value, "");
}
