#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::tools {

// One line of a text source with its fields; faults are reported with the source's path and
// the line's number.
struct source_line_t {
    std::string_view path;
    std::size_t number = 0;
    std::vector<std::string_view> fields;
    std::string_view text; // the whole line, which the fields lie in

    [[noreturn]] void fail(const std::string& message) const;
    // A fault at `part` of the line (a view into `text`), named with its column.
    [[noreturn]] void fail_at(std::string_view part, const std::string& message) const;
    // The field as a whole number from min to max.
    std::int32_t integer(std::size_t field, std::int32_t min, std::int32_t max) const;
    // The field as a real number from min to max.
    double real(std::size_t field, double min, double max) const;
};

enum class field_separator { tab, blanks };

// Calls `visit` with every line that is neither empty nor a comment ('#' first), without its
// CR. Fields are separated by single tabs (so names may hold blanks) or by runs of blanks and tabs.
void for_each_source_line(std::string_view text, std::string_view path, field_separator separator,
                          const std::function<void(const source_line_t&)>& visit);

} // namespace orvane::tools
