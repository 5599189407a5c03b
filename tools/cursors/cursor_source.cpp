#include "cursors/cursor_source.h"

#include "documents/source_lines.h"
#include "platform/text/cp932.h"

#include <string>

namespace orvane::tools {
namespace {

std::string name(const source_line_t& line, std::size_t field, std::size_t capacity, const char* what)
{
    std::string narrow = platform::text::utf8_to_cp932(line.fields[field]);
    if (narrow.empty() || narrow.size() > capacity)
        line.fail(std::string(what) + " must have 1 to " + std::to_string(capacity) + " bytes");
    return narrow;
}

} // namespace

std::vector<app::cursor_entry_t> cursors_from_text(std::string_view text, std::string_view path)
{
    std::vector<app::cursor_entry_t> entries;
    for_each_source_line(text, path, field_separator::tab, [&](const source_line_t& line) {
        const auto& fields = line.fields;
        if (fields[0] == "cursor" && fields.size() == 5) {
            auto& entry = entries.emplace_back();
            entry.display_name = name(line, 1, 63, "the display name");
            entry.image_name = name(line, 2, 31, "the image name");
            entry.width = line.integer(3, 1, 4096);
            entry.height = line.integer(4, 1, 4096);
        } else if (fields[0] == "mode" && fields.size() == 6) {
            if (entries.empty())
                line.fail("a mode line needs a cursor line above it");
            const auto mode = line.integer(1, 0, app::cursor_mode_count - 1);
            auto& entry = entries.back();
            entry.hot_spots[mode] = {line.integer(2, -4096, 4096), line.integer(3, -4096, 4096)};
            entry.animations[mode] = {line.integer(4, 0, 1024), line.integer(5, 0, 3600000)};
        } else {
            line.fail("expected \"cursor\" with 4 fields or \"mode\" with 5 fields");
        }
    });
    return entries;
}

} // namespace orvane::tools
