#include "app/cursor/cursor_table.h"

#include "foundation/pak/little_endian.h"

#include <cstring>
#include <stdexcept>

namespace orvane::app {
namespace {

constexpr std::size_t display_name_size = 64;
constexpr std::size_t image_name_size = 32;
constexpr std::size_t width_offset = 96;
constexpr std::size_t hot_spot_offset = 104;
constexpr std::size_t animation_offset = 232;

// A NUL-terminated text field; one without a NUL ends at the field's end.
std::string read_text(const char* at, std::size_t size)
{
    return std::string(at, strnlen(at, size));
}

void write_text(char* at, std::size_t size, const std::string& text, const char* field)
{
    if (text.size() >= size || text.find('\0') != std::string::npos)
        throw std::invalid_argument(std::string("cursor record: ") + field + " \"" + text + "\" does not fit in " +
                                    std::to_string(size - 1) + " bytes");
    std::memcpy(at, text.data(), text.size());
}

} // namespace

std::vector<cursor_entry_t> parse_cursor_table(std::string_view bytes)
{
    std::vector<cursor_entry_t> entries;
    for (std::size_t at = 0; at + cursor_record_size <= bytes.size(); at += cursor_record_size) {
        const char* record = bytes.data() + at;
        cursor_entry_t& entry = entries.emplace_back();
        entry.display_name = read_text(record, display_name_size);
        entry.image_name = read_text(record + display_name_size, image_name_size);
        entry.width = load_le<std::int32_t>(record + width_offset);
        entry.height = load_le<std::int32_t>(record + width_offset + 4);
        for (int mode = 0; mode < cursor_mode_count; ++mode) {
            entry.hot_spots[mode] = {load_le<std::int32_t>(record + hot_spot_offset + 8 * mode),
                                     load_le<std::int32_t>(record + hot_spot_offset + 8 * mode + 4)};
            entry.animations[mode] = {load_le<std::int32_t>(record + animation_offset + 8 * mode),
                                      load_le<std::int32_t>(record + animation_offset + 8 * mode + 4)};
        }
    }
    return entries;
}

std::string write_cursor_table(const std::vector<cursor_entry_t>& entries)
{
    std::string bytes(entries.size() * cursor_record_size, '\0');
    char* record = bytes.data();
    for (const auto& entry : entries) {
        write_text(record, display_name_size, entry.display_name, "display name");
        write_text(record + display_name_size, image_name_size, entry.image_name, "image name");
        store_le<std::int32_t>(record + width_offset, entry.width);
        store_le<std::int32_t>(record + width_offset + 4, entry.height);
        for (int mode = 0; mode < cursor_mode_count; ++mode) {
            store_le<std::int32_t>(record + hot_spot_offset + 8 * mode, entry.hot_spots[mode].x);
            store_le<std::int32_t>(record + hot_spot_offset + 8 * mode + 4, entry.hot_spots[mode].y);
            store_le<std::int32_t>(record + animation_offset + 8 * mode, entry.animations[mode].frame_count);
            store_le<std::int32_t>(record + animation_offset + 8 * mode + 4, entry.animations[mode].frame_duration_ms);
        }
        record += cursor_record_size;
    }
    return bytes;
}

} // namespace orvane::app
