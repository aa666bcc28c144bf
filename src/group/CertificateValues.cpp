/*
 * Each TValueList is used as a map from name to value through a linear search in which the first
 * entry with that name wins; entries are only ever appended, never removed or reordered.
 * StudentCertificateData finds or creates the per-assessment record of a student and seeds a new
 * one through SetStudentDefaults, which also pulls the annotation texts from the settings. Every
 * setting is converted to Windows-1250 before it is stored.
 */
#include "CertificateValues.h"

#include "core/Config.h"
#include "core/Win1250.h"

namespace werdana {

TOcenaWypPola *FindValue(TValueList &list, const std::string &name, bool create)
{
    for (const auto &entry : list)
        if (entry->name == name)
            return entry.get();
    if (!create)
        return nullptr;
    // The entry is owned through make_unique, so appending more entries later does not move it and
    // the returned pointer stays usable.
    list.push_back(std::make_unique<TOcenaWypPola>(name, std::string()));
    return list.back().get();
}

const TOcenaWypPola *FindValue(const TValueList &list, const std::string &name)
{
    for (const auto &entry : list)
        if (entry->name == name)
            return entry.get();
    return nullptr;
}

bool SetValue(TValueList &list, const std::string &name, const std::string &value)
{
    TOcenaWypPola *entry = FindValue(list, name, true);
    // Comparing first lets the return value tell the caller whether the stored value actually
    // changed.
    if (entry->value == value)
        return false;
    entry->value = value;
    return true;
}

std::string GetValue(const TValueList &list, const std::string &name)
{
    const TOcenaWypPola *entry = FindValue(list, name);
    return entry ? entry->value : std::string();
}

void SetAnnotationDefaults(TValueList &list)
{
    // Existing values are overwritten with the current settings.
    SetValue(list, "adnotacja_1", ToWin1250(Cfg().adnotacja1));
    SetValue(list, "adnotacja_2", ToWin1250(Cfg().adnotacja2));
}

void SetStudentDefaults(TValueList &list)
{
    SetValue(list, "promocje", ToWin1250(QStringLiteral("ę")));
    SetAnnotationDefaults(list);
}

void SetSchoolDefaults(TValueList &list)
{
    const ConfigVariables &cfg = Cfg();
    // Pairs name i with setting i, so daneSzkoly must hold at least as many items as
    // SchoolDataNames.
    for (std::size_t i = 0; i < SchoolDataNames.size(); ++i)
        SetValue(list, SchoolDataNames[i], ToWin1250(cfg.daneSzkoly[i]));
}

TUczenWypDok *StudentCertificateData(TUczen &student, std::int32_t assessmentNumer, bool create)
{
    // The first record for that assessment number is used; a new one is made only when none
    // matches.
    for (const auto &data : student.certificateData)
        if (data->assessment == assessmentNumer)
            return data.get();
    if (!create)
        return nullptr;
    auto data = std::make_unique<TUczenWypDok>();
    data->assessment = assessmentNumer;
    SetStudentDefaults(data->values);
    student.certificateData.push_back(std::move(data));
    return student.certificateData.back().get();
}

const TUczenWypDok *StudentCertificateData(const TUczen &student, std::int32_t assessmentNumer)
{
    for (const auto &data : student.certificateData)
        if (data->assessment == assessmentNumer)
            return data.get();
    return nullptr;
}

} // namespace werdana
