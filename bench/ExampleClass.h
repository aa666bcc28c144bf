#pragma once

// The example class beside the benchmark programs, grown to the size a
// benchmark wants, and the element where the teacher ticks most.

#include "group/Group.h"
#include "group/GroupOperations.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace werdana {

inline QString ExampleClassPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("examples/Przykładowa klasa 2b.wdn"));
}

// The element with the most expressions: the worst a tick gets.
inline TOcenaElementSch *Richest(const TList<TOcenaElementSch> &elements, TOcenaElementSch *best = nullptr)
{
    for (const auto &element : elements) {
        if (!best || element->expressions.size() > best->expressions.size())
            best = element.get();
        best = Richest(element->children, best);
    }
    return best;
}

// The extra children copy the data and the ticks of the group's own ones.
inline void GrowClass(TWerdana &group, std::size_t size)
{
    const std::size_t original = group.students.size();
    for (std::size_t i = original; i < size; ++i) {
        const TUczen &source = *group.students[i % original];
        std::unique_ptr<TUczen> copy = AddStudent(group);
        copy->personal = source.personal;
        copy->sex = source.sex;
        for (const auto &form : source.nameForms)
            copy->nameForms.push_back(std::make_unique<TSerialString>(form->Tekst));
        const std::int32_t from = source.Numer;
        const std::int32_t to = copy->Numer;
        group.students.push_back(std::move(copy));
        for (auto &assessment : group.assessments) {
            std::vector<TList<TOcenaElementSch> *> pending{&assessment->elements};
            while (!pending.empty()) {
                TList<TOcenaElementSch> *list = pending.back();
                pending.pop_back();
                for (auto &element : *list) {
                    if (const TPrzypisanieOcen *a = FindAssignment(*element, from)) {
                        auto made = std::make_unique<TPrzypisanieOcen>(*a);
                        made->student = to;
                        element->assignments.push_back(std::move(made));
                    }
                    pending.push_back(&element->children);
                }
            }
        }
    }
}

} // namespace werdana
