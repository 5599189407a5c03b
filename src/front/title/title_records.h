#pragma once
// The title screen's data files: plain little-endian records without a header, declared once
// here for the title that reads them and the data tool that writes them.
#include <cstddef>
#include <cstdint>

namespace orvane::front {

// One record of an item-definition file: a grid of cells, each a clickable picture item.
// Names are NUL-terminated within their field; "*" means none.
struct title_item_def_t {
    std::int32_t id;           // animation records with this id belong to its items
    char pictures[3][32];      // normal, hovered, pressed, below the images' "title\"
    std::int32_t layer;        // 0..15, drawing order
    std::int32_t flags;        // title_item_flags
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t cell_limit;   // at most this many cells are walked
    std::int32_t order;        // 1 row by row, 2 column by column, 3 diagonal, else all at (0, 0)
    std::int32_t width;        // of a cell, on the screen and in the pictures
    std::int32_t height;
    std::int32_t step_x;       // screen distance between columns and rows
    std::int32_t step_y;
    std::int32_t x;            // the first cell's top left in the 1280 × 720 layout
    std::int32_t y;
    std::int32_t sources[3][2]; // the first cell's top left in each picture
    char script[32];           // "*": the script "title"
    char label[32];            // "*": none
    std::int32_t result_id;    // the first cell's, +1 per cell; -1 none
    std::int32_t right_result_id;
    std::int32_t condition;    // -1 always; 1 while the entry is unseen (not clickable); 2 once seen
    std::int32_t page;         // 0 every page; N only page N; -N every page but N
};
static_assert(sizeof(title_item_def_t) == 252 && offsetof(title_item_def_t, layer) == 100 &&
              offsetof(title_item_def_t, sources) == 148 && offsetof(title_item_def_t, script) == 172 &&
              offsetof(title_item_def_t, result_id) == 236 && offsetof(title_item_def_t, page) == 248);

// The most cells one record may walk.
inline constexpr int title_cells_per_record = 4096;

// Items are drawn layer by layer, 0 first.
inline constexpr int title_layer_count = 16;

enum title_item_flags : std::int32_t { title_shadow = 1, title_glow = 2, title_dimmed = 4 };

// One record of an animation file: a keyframe run of the items of definition record `id`.
struct title_anim_t {
    std::int32_t id;
    std::int32_t states;  // bit 0: the normal and hovered states; bit 1: the pressed state
    float start;          // seconds
    float duration;       // seconds; 0 finished
    float time;           // advanced by the frame time
    std::int32_t type;    // title_anim_type
    std::int32_t curve;   // easing curve, 0..22
    std::int32_t reverse; // non-zero: the curve runs backwards
    float params[4];
};
static_assert(sizeof(title_anim_t) == 48 && offsetof(title_anim_t, type) == 20 && offsetof(title_anim_t, params) == 32);

enum title_anim_type : std::int32_t { anim_move = 1, anim_scale = 2, anim_rotate = 3, anim_colour = 4, anim_timing = 5 };

// The name and balloon files: one NUL-terminated text per record of this size.
inline constexpr std::size_t title_name_record_size = 64;

} // namespace orvane::front
