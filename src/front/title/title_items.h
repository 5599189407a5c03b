#pragma once
// The title screen's items: clickable pictures laid out in grids by definition records, shown
// or hidden by the title entries' unlock marks and the current page, and moved by keyframe
// records.
#include "front/title/title_records.h"
#include "platform/sys/win_types.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class D3DTexture;

namespace orvane::front {

// The states an item is drawn in.
enum title_item_state : int { item_normal = 0, item_hovered = 1, item_pressed = 2 };

struct title_item_t {
    title_item_t() = default;
    title_item_t(const title_item_t&) = delete;
    title_item_t& operator=(const title_item_t&) = delete;
    ~title_item_t();

    std::int32_t id = 0;
    std::array<D3DTexture*, 3> textures{};  // per state; a missing one falls back to the state below
    std::array<std::string, 3> pictures;    // below "title\"; empty for none
    int layer = 0;
    int flags = 0;                          // title_item_flags
    RECT rect{};                            // on the screen
    std::array<RECT, 3> texture_rects{};    // per state, in the picture's pixels
    std::string script, label;
    int result_id = -1;                     // -1: not clickable
    int right_result_id = -1;
    int entry = -1;                         // the title entry that chose the cell; its balloon
    std::vector<title_anim_t> animations;
};
using title_items_t = std::vector<std::unique_ptr<title_item_t>>;

// The whole records of a definition or animation file; a short tail and damaged records (a
// layer outside 0..15, a negative grid, more cells than a title holds, a cell whose rectangles
// or ids do not fit in 32 bits; a curve that is not one of the 23) are refused with a log line
// each.
std::vector<title_item_def_t> read_title_item_defs(std::span<const std::uint8_t> bytes, std::string_view file);
std::vector<title_anim_t> read_title_anims(std::span<const std::uint8_t> bytes, std::string_view file);

// A shown cell of a record's grid, with the ids it was given.
struct title_cell_t {
    int column = 0, row = 0;
    int result_id = -1, right_result_id = -1, entry = -1;
};
// The cells of the record that show on `page` (-1: no page), in walking order. Hidden cells
// still use up their ids and entries.
std::vector<title_cell_t> title_cells(const title_item_def_t& record, int page);
// Whether a record of `record_page` shows on `page`.
bool title_page_shows(int record_page, int page);

// Items' screen rectangles stop at this distance from the origin (a scaled far-off layout).
inline constexpr long title_screen_limit = 1L << 29;

// Appends the items of the definition file `definitions` with their animation records from
// `animations` (null, empty or missing: none). False when the definition file is missing or
// empty, the animation file is empty, or a picture fails to load; items before stay.
bool add_title_items(title_items_t& items, const char* definitions, const char* animations);
// The same from the files' bytes.
bool add_title_items_from(title_items_t& items, std::span<const std::uint8_t> definitions,
                          std::span<const std::uint8_t> animations, std::string_view file);

// Where the animations put an item in `state` now: an offset, a scale about its centre, a
// rotation (radians) and colour factors (red, green, blue, alpha).
struct title_pose_t {
    float dx = 0, dy = 0;
    float sx = 1, sy = 1;
    float angle = 0;
    std::array<float, 4> colour{1, 1, 1, 1};
};
title_pose_t title_item_pose(const title_item_t& item, int state);
// Advances every running animation; one whose end has come is marked finished.
void advance_title_animations(title_item_t& item, double seconds);

} // namespace orvane::front
