#include "cursors/cursor_source.h"

#include "documents/source_error.h"
#include "platform/text/cp932.h"

#include <charconv>
#include <string>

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

struct line_reader_t {
    std::string_view path;
    std::size_t number;

    std::int32_t integer(std::string_view field, std::int32_t min, std::int32_t max) const
    {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc{} || end != field.data() + field.size() || value < min || value > max)
            source_error(path, number, "\"" + std::string(field) + "\" is not a number from " + std::to_string(min) +
                                           " to " + std::to_string(max));
        return value;
    }

    std::string name(std::string_view field, std::size_t capacity, const char* what) const
    {
        std::string narrow = platform::text::utf8_to_cp932(field);
        if (narrow.empty() || narrow.size() > capacity)
            source_error(path, number, std::string(what) + " must have 1 to " + std::to_string(capacity) + " bytes");
        return narrow;
    }
};

} // namespace

std::vector<app::cursor_entry_t> cursors_from_text(std::string_view text, std::string_view path)
{
    std::vector<app::cursor_entry_t> entries;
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

        const line_reader_t reader{path, number};
        const auto fields = split_tabs(line);
        if (fields[0] == "cursor" && fields.size() == 5) {
            auto& entry = entries.emplace_back();
            entry.display_name = reader.name(fields[1], 63, "the display name");
            entry.image_name = reader.name(fields[2], 31, "the image name");
            entry.width = reader.integer(fields[3], 1, 4096);
            entry.height = reader.integer(fields[4], 1, 4096);
        } else if (fields[0] == "mode" && fields.size() == 6) {
            if (entries.empty())
                source_error(path, number, "a mode line needs a cursor line above it");
            const auto mode = reader.integer(fields[1], 0, app::cursor_mode_count - 1);
            auto& entry = entries.back();
            entry.hot_spots[mode] = {reader.integer(fields[2], -4096, 4096), reader.integer(fields[3], -4096, 4096)};
            entry.animations[mode] = {reader.integer(fields[4], 0, 1024), reader.integer(fields[5], 0, 3600000)};
        } else {
            source_error(path, number, "expected \"cursor\" with 4 fields or \"mode\" with 5 fields");
        }
    }
    return entries;
}

} // namespace orvane::tools
