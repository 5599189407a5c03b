#include "documents/source_lines.h"

#include "documents/source_error.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orvane::tools {

namespace {

std::vector<std::string_view> split_tabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

std::vector<std::string_view> split_blanks(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        start = line.find_first_not_of(" \t", start);
        if (start == std::string_view::npos)
            return fields;
        const auto end = std::min(line.find_first_of(" \t", start), line.size());
        fields.push_back(line.substr(start, end - start));
        start = end;
    }
}

std::string number_text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

void source_line_t::fail(const std::string& message) const
{
    source_error(path, number, message);
}

void source_line_t::fail_at(std::string_view part, const std::string& message) const
{
    source_error(path, number, std::size_t(part.data() - text.data()) + 1, message);
}

std::int32_t source_line_t::integer(std::size_t field, std::int32_t min, std::int32_t max) const
{
    const std::string_view text = fields.at(field);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        fail("\"" + std::string(text) + "\" is not a number from " + std::to_string(min) + " to " + std::to_string(max));
    return value;
}

double source_line_t::real(std::size_t field, double min, double max) const
{
    const std::string_view text = fields.at(field);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < min || value > max)
        fail("\"" + std::string(text) + "\" is not a number from " + number_text(min) + " to " + number_text(max));
    return value;
}

void for_each_source_line(std::string_view text, std::string_view path, field_separator separator,
                          const std::function<void(const source_line_t&)>& visit)
{
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        source_line_t source{path, number, separator == field_separator::tab ? split_tabs(line) : split_blanks(line), line};
        if (!source.fields.empty())
            visit(source);
    }
}

} // namespace orvane::tools
