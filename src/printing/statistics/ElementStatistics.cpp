/*
 * Builds the flat, pre-order list of element statistics for a whole assessment and turns each
 * entry into its printed text. BuildElementStats first counts every element to size the list, then
 * Collect appends one entry per element and recurses into its children, so each entry's position
 * and depth follow the tree. ElementStatRow reads only the fields of the entry it is given, so it
 * can run on any entry after the build.
 */
#include "printing/statistics/ElementStatistics.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <QStringList>

namespace werdana {

namespace {

// The entry is appended before the children are visited, so a parent always comes before its
// subtree. Its histogram counts the grade of every ticked expression in each assignment within
// scope.
void Collect(const TOcena &assessment, const TOcenaElementSch &element, int depth, std::int32_t scope,
    std::vector<TElementStat> &list)
{
    TElementStat &stat = list.emplace_back();
    stat.depth = depth;
    stat.element = &element;
    // An element without assignments, or with a scale below 1, gets no scale lookup, so its entry
    // has neither a scale nor a histogram.
    if (!element.assignments.empty() && element.scale >= 1)
        stat.scale = assessment.findScale(element.scale);
    if (stat.scale) {
        TLicznoscOcen histogram(int(stat.scale->grades.size()));
        const std::int32_t expressions = std::int32_t(element.expressions.size());
        for (const auto &assignment : element.assignments) {
            // Scope 0 counts every student's assignment; any other value counts only the
            // assignments of that student.
            if (scope != 0 && assignment->student != scope)
                continue;
            // Tick positions outside the element's expression list are skipped rather than used as
            // indexes.
            for (const std::int32_t position : assignment->ticks)
                if (position >= 0 && position < expressions)
                    histogram.add(element.expressions[std::size_t(position)]->grade);
        }
        // A histogram with nothing counted is dropped, so ElementStatRow prints only the indented
        // name for that entry.
        if (histogram.total() > 0)
            stat.histogram = std::move(histogram);
    }
    // stat may move as the list grows: nothing of it is touched below.
    for (const auto &child : element.children)
        Collect(assessment, *child, depth + 1, scope, list);
}

// Counts the elements at every depth, which matches the one entry per element that Collect
// appends.
std::size_t CountElements(const TList<TOcenaElementSch> &elements)
{
    std::size_t count = elements.size();
    for (const auto &element : elements)
        count += CountElements(element->children);
    return count;
}

} // namespace

std::vector<TElementStat> BuildElementStats(const TOcena &assessment, std::int32_t scope)
{
    std::vector<TElementStat> list;
    list.reserve(CountElements(assessment.elements));
    for (const auto &element : assessment.elements)
        Collect(assessment, *element, 0, scope, list);
    return list;
}

ElementStatText ElementStatRow(const TElementStat &stat)
{
    ElementStatText text;
    // Two blanks per depth level: an element at depth 2 gets four leading blanks, on its name and
    // on each of its grade lines.
    const QString indent(stat.depth * 2, QLatin1Char(' '));
    text.element = indent + FromWin1250(stat.element->name);
    if (!stat.histogram || !stat.scale)
        return text;
    text.element += QStringLiteral(" - ") + FromWin1250(stat.element->scaleName);
    QStringList lines;
    for (int level = 1; level <= stat.histogram->levels(); ++level) {
        // A level that has no name in the scale is printed with an empty name.
        const std::string *gradeName = stat.scale->gradeName(level);
        lines.append(QStringLiteral("%1 - %2: %3 (%4 %)")
                         .arg(indent, gradeName ? FromWin1250(*gradeName) : QString())
                         .arg(stat.histogram->count(level))
                         .arg(stat.histogram->percent(level)));
    }
    text.grades = lines.join(QStringLiteral("\r\n"));
    return text;
}

} // namespace werdana
