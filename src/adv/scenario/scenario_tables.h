#pragma once
// The scenario engine's small data files: plain little-endian records without a header, declared
// once here for the engine that reads them and the data tool that writes them.
#include <cstddef>
#include <cstdint>

namespace orvane::adv {

// "mainName.dat": how a speaker's name plate shows the name. Record 0 is the default for every
// name without a record of its own; its key is not compared ("*" by convention).
struct NAME_RECORD {
    char key[32];         // the speaker's name, code page 932, NUL-terminated
    char format[32];      // code page 932, NUL-terminated; one "%s" receives the name
    std::int32_t indent;  // the plate's shift in character cells
    std::uint32_t colour; // ARGB of the name text
};
static_assert(sizeof(NAME_RECORD) == 72 && offsetof(NAME_RECORD, indent) == 64 && offsetof(NAME_RECORD, colour) == 68);

// "mainFrame.dat": the frame layout of the scenario menus, taken only when the file is exactly
// this size.
struct frame_layout_t {
    std::int32_t margin[2];            // horizontal, vertical; 0: half the edge image's width or height
    std::int32_t background_insets[4]; // left, top, right, bottom
    std::int32_t thumb_offset[2];      // of the scroll thumb, x and y
    std::int32_t up_arrow_offset[2];
    std::int32_t down_arrow_offset[2];
    std::int32_t reserved[4];
};
static_assert(sizeof(frame_layout_t) == 64);

} // namespace orvane::adv
