#pragma once
// How fast a show or hide request takes effect or lets go: the default (an empty timing or a
// false flag), at once (a true flag, or a duration of 0 or less), or over a positive duration.
#include <optional>
#include <variant>

namespace orvane::Interface {

using fade_timing_t = std::variant<std::monostate, bool, double>;

inline bool is_immediate(const fade_timing_t& timing)
{
    if (const bool* flag = std::get_if<bool>(&timing))
        return *flag;
    if (const double* seconds = std::get_if<double>(&timing))
        return *seconds <= 0.0;
    return false;
}

// The transition's length when the timing gives one (a NaN gives none).
inline std::optional<double> transition_length(const fade_timing_t& timing)
{
    if (const double* seconds = std::get_if<double>(&timing); seconds && *seconds > 0.0)
        return *seconds;
    return std::nullopt;
}

} // namespace orvane::Interface
