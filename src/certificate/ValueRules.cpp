/*
 * Rules shared by certificate value providers: which fields are annotations, strict decimal
 * parsing, and keeping the two school-year fields one apart.
 */
#include "certificate/ValueRules.h"

#include <charconv>

namespace werdana {

bool IsAnnotationField(const std::string &name)
{
    return name == "adnotacja_1" || name == "adnotacja_2";
}

std::optional<std::int64_t> WholeNumber(const std::string &text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Empty text, a lone '+', trailing characters such as spaces, or a value beyond 32 bits give
    // nullopt.
    if (begin == end || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

bool FollowSchoolYear(TValueList &values, const std::string &name, const std::string &text)
{
    const char *partner = nullptr;
    int step = 0;
    if (name == "rokuszkolnym") {
        partner = "rokuszkolnym2";
        step = 1;
    } else if (name == "rokuszkolnym2") {
        partner = "rokuszkolnym";
        step = -1;
    }
    if (!partner)
        return false;
    const std::optional<std::int64_t> value = WholeNumber(text);
    const std::string current = GetValue(values, partner);
    // The partner is overwritten only when it is empty or itself a number, so free text such as
    // "2004/05" stays; e.g. rokuszkolnym "2004" makes rokuszkolnym2 "2005".
    if (value && (current.empty() || WholeNumber(current)))
        return SetValue(values, partner, std::to_string(*value + step));
    return false;
}

} // namespace werdana
