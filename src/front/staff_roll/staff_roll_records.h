#pragma once
// The staff roll's data file: records of 265 bytes without a header, little-endian, declared
// once here for the roll that reads them and the data tool that writes them.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orvane::front {

#pragma pack(push, 1)
struct staff_record_t {
    std::int32_t type;
    std::int32_t value; // see the record types
    char alignment;     // of a text line: 'C', 'L' or 'R'
    char text[256];     // a text line or a picture's file name, NUL-terminated, code page 932
};
#pragma pack(pop)
static_assert(sizeof(staff_record_t) == 265);

// What a record's type means and what its value gives.
enum staff_record_type : std::int32_t {
    staff_section_start = 0,    // value: music time in ms
    staff_section_duration = 1, // value: ms
    staff_text_first = 10,      // 10-14: a text line in font (type - 10)
    staff_text_last = 14,
    staff_scroll_centre = 20, // scrolling pictures
    staff_scroll_left = 21,
    staff_scroll_right = 22,
    staff_fixed_centre = 23, // fixed pictures that fade in and out; value: fade-in ms
    staff_fixed_left = 24,
    staff_fixed_right = 25,
    staff_fixed_fade_out = 26, // names a fixed picture; value: fade-out ms
    staff_gap = 100,           // value: pixels at scale 1
    staff_final_gap = 101,     // value: pixels at scale 1; ends the sheet
};

inline constexpr int staff_font_count = 5;

// The text within its field, also when the field holds no terminator.
inline std::string_view staff_record_text(const staff_record_t& record)
{
    const void* end = std::memchr(record.text, 0, sizeof record.text);
    return {record.text, end ? std::size_t(static_cast<const char*>(end) - record.text) : sizeof record.text};
}

} // namespace orvane::front
