#pragma once
// The cursor records of "mainCursor.dat": one 360-byte record per cursor image the settings
// offer. The image is a grid of frames: the column is the frame number, the row the cursor mode.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::app {

inline constexpr std::size_t cursor_record_size = 360;
inline constexpr int cursor_mode_count = 16;

struct cursor_entry_t {
    struct point_t {
        std::int32_t x = 0, y = 0;
    };
    struct animation_t {
        std::int32_t frame_count = 0;
        std::int32_t frame_duration_ms = 0;
    };

    std::string display_name; // code page 932, at most 63 bytes
    std::string image_name;   // at most 31 bytes; "*..." selects the system cursor
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<point_t, cursor_mode_count> hot_spots{};
    std::array<animation_t, cursor_mode_count> animations{};

    bool is_system_cursor() const { return !image_name.empty() && image_name[0] == '*'; }
};

// Every whole record of the file; a trailing partial record is ignored.
std::vector<cursor_entry_t> parse_cursor_table(std::string_view bytes);

// The file image of the records. Throws std::invalid_argument for a name that does not fit.
std::string write_cursor_table(const std::vector<cursor_entry_t>& entries);

} // namespace orvane::app
